// A blocking overlay shown for as long as any loading step asks for it: requests nest, and a
// forced hide ends them all. The count of open requests is shared by all instances.
#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "ui/SelfRotate.h"

namespace ZUP {

// The object spinner of the kit is the one the UI framework has.
using SelfRotate = ::SelfRotate;

class LoadingBlocker : public engine::Component {
    RF_COMPONENT(LoadingBlocker, Component)
public:
    static void describe(engine::Fields<LoadingBlocker>& f) { f("_blocker", &LoadingBlocker::_blocker); }

    static LoadingBlocker* Instance();
    static int Flag();
    void Show();
    void Hide(bool force);

    engine::ObjectRef _blocker;

protected:
    void awake() override;
};

// An empty class of the kit.
class Expection {};

}  // namespace ZUP
