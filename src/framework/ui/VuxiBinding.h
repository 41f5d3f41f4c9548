// The one binding mechanism of the older UI layer, shared by the view base and the message
// binder: which listener a control gets, how a binder takes a listener over from another, and
// the table of callbacks that a binder adds to the listeners and removes again.
#pragma once

#include "framework/ui/OtherEventListenner.h"
#include "framework/ui/VuxiEventListener.h"

namespace engine::ui {
class Selectable;
}

namespace TarnFramework {

// A binder's handlers, as delegates that compare by receiver and method, so that the same
// set removes what it added.
struct VuxiTargets {
    using Named = engine::Action<const std::string&>;
    using Detail = engine::Action<const std::string&, engine::Vec2, engine::Vec2>;
    Named onClick, onDown, onUp, onEnter, onExit, onDrop, onSelect, onDeSelect, onScroll, onCancel, onSubmit,
        onMove, onUpdateSelected, onInitializePotentialDrag;
    Detail onDownDetail, onUpDetail, onBeginDrag, onDrag, onEndDrag;
    Named onEvent;
    engine::Action<const std::string&, const std::string&> onStrValueChange, onEditEnd;
    engine::Action<const std::string&, bool> onBoolValueChange;
    engine::Action<const std::string&, float> onFloatValueChange;
};

class VuxiBinding {
public:
    // The control's listener, added when it has none: the drag listener for scroll bars, text
    // input fields and sliders; for buttons the plain one under a scroll view (so that drags
    // reach it) and the drag one elsewhere; the plain one for any other control.
    static VuxiEventListener* ListenerFor(engine::ui::Selectable& control);

    // Binds a control to `binder`: a listener already bound to it only gets its current
    // selectable refreshed (false); one bound to another binder is first released by that
    // binder; then the listener is bound, the targets added to it and to the object's
    // OtherEventListenner (true).
    static bool Bind(engine::ui::Selectable& control, IVuxiEventHandler& binder, const VuxiTargets& targets);

    // Removes what Bind added, when the object's listener is bound to `binder`, and unbinds it.
    static void Release(engine::GameObject* obj, const IVuxiEventHandler& binder, const VuxiTargets& targets);
};

}  // namespace TarnFramework
