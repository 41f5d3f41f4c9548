// The callback types of the older UI layer. Each takes the control's object name first, so
// one handler serves a whole panel and tells the controls apart by name. A callback field
// holds several callbacks, called in the order added.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Trackable.h"

#include <string>

namespace engine {
class GameObject;
}

namespace TarnFramework {

using UIEventHandler = engine::Event<const std::string&>;
using UIDragEventHandlerDetail = engine::Event<const std::string&, engine::Vec2, engine::Vec2>;
using StrValueChangeAction = engine::Event<const std::string&, const std::string&>;
using IntValueChangeAction = engine::Event<const std::string&, int>;
using FloatValueChangeAction = engine::Event<const std::string&, float>;
using BoolValueChangeAction = engine::Event<const std::string&, bool>;
using RectValueChangeAction = engine::Event<const std::string&, engine::Vec2>;
using EventNameHandler = engine::Event<const std::string&>;

// What binds the listeners under an object to its handlers: a view or a message binder.
class IVuxiEventHandler {
public:
    virtual ~IVuxiEventHandler() = default;
    virtual void AttachListener(engine::GameObject* obj) = 0;
    virtual void UnAttachListener(engine::GameObject* obj) = 0;
    virtual void RemoveEventHandler(engine::GameObject* obj) = 0;
    // Expired once the handler is gone, so a listener never calls into a dead binder.
    virtual engine::LifeToken HandlerLife() const = 0;
};

}  // namespace TarnFramework
