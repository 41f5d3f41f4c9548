// The base of components that start and stop acting on something of type T, such as a zone
// that works on whatever enters it. Both hooks do nothing here.
#pragma once

#include "engine/scene/Component.h"

namespace ViredoVodededod {

template <class T>
class FuncTriggerBase : public engine::Component {
public:
    using Base = engine::Component;
    static constexpr std::string_view kTypeName = "FuncTriggerBase";

    virtual void TriggerFunc(T& /*other*/) {}
    virtual void EndFunc(T& /*other*/) {}
};

}  // namespace ViredoVodededod
