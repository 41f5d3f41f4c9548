/*
 * Connects a control's event listeners to a binder's callbacks and disconnects them again. Bind
 * finds or adds the listener, makes the binder its handler and adds each target; Release undoes
 * this for the same binder. A listener has one handler at a time, and that handler decides whether
 * a call adds, takes over or does nothing.
 */
#include "framework/ui/VuxiBinding.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/extra/InputField.h"
#include "engine/extra/Scrollbar.h"
#include "engine/scene/GameObject.h"

namespace TarnFramework {

namespace {
// The search starts at the object itself and climbs to the root.
bool UnderScrollView(const engine::GameObject& go) {
    for (engine::Transform* t = &go.transform(); t; t = t->parent())
        if (t->gameObject().getComponent<engine::ui::ScrollRect>()) return true;
    return false;
}

// One routine serves both directions, so what Bind adds and what Release removes cannot drift
// apart. Release therefore needs targets equal to those that were bound.
template <class E, class D>
void Both(bool add, E& event, const D& d) {
    if (add) {
        event.add(d);
    } else {
        event.remove(d);
    }
}

void Apply(bool add, VuxiEventListener& l, const VuxiTargets& t) {
    Both(add, l.onClick, t.onClick);
    Both(add, l.onDown, t.onDown);
    Both(add, l.onUp, t.onUp);
    Both(add, l.onDownDetail, t.onDownDetail);
    Both(add, l.onUpDetail, t.onUpDetail);
    Both(add, l.onEnter, t.onEnter);
    Both(add, l.onExit, t.onExit);
    Both(add, l.onDrop, t.onDrop);
    Both(add, l.onBeginDrag, t.onBeginDrag);
    Both(add, l.onDrag, t.onDrag);
    Both(add, l.onEndDrag, t.onEndDrag);
    Both(add, l.onSelect, t.onSelect);
    Both(add, l.onDeSelect, t.onDeSelect);
    Both(add, l.onScroll, t.onScroll);
    Both(add, l.onCancel, t.onCancel);
    Both(add, l.onSubmit, t.onSubmit);
    Both(add, l.onMove, t.onMove);
    Both(add, l.onUpdateSelected, t.onUpdateSelected);
    Both(add, l.onInitializePotentialDrag, t.onInitializePotentialDrag);
    Both(add, l.onEvent, t.onEvent);
}

void Apply(bool add, OtherEventListenner& o, const VuxiTargets& t) {
    Both(add, o.inputvalueChangeAction, t.onStrValueChange);
    Both(add, o.inputeditEndAction, t.onEditEnd);
    Both(add, o.togglevalueChangeAction, t.onBoolValueChange);
    // Sliders and scrollbars share one target, so the callback gets a float from either.
    Both(add, o.slidervalueChangeAction, t.onFloatValueChange);
    Both(add, o.scrollbarvalueChangeAction, t.onFloatValueChange);
    Both(add, o.onEvent, t.onEvent);
}
}  // namespace

VuxiEventListener* VuxiBinding::ListenerFor(engine::ui::Selectable& control) {
    engine::GameObject& go = control.gameObject();
    // An existing listener is kept whichever kind it is; the choice below is made just once per
    // object.
    if (auto* l = go.getComponent<VuxiEventListener>()) return l;
    // Scrollbars, input fields and sliders get the drag listener wherever they are, a button only
    // outside a scroll view. A toggle, for example, gets the plain one.
    const bool drag = go.getComponent<engine::ui::Scrollbar>() || go.getComponent<engine::ui::InputField>() ||
                      go.getComponent<engine::ui::Slider>() ||
                      (go.getComponent<engine::ui::Button>() && !UnderScrollView(go));
    if (drag) return go.addComponent<VuxiDragEventListenner>();
    return go.addComponent<VuxiEventListener>();
}

bool VuxiBinding::Bind(engine::ui::Selectable& control, IVuxiEventHandler& binder,
                       const VuxiTargets& targets) {
    VuxiEventListener* l = ListenerFor(control);
    IVuxiEventHandler* owner = l->Handler();
    // Binding twice to the same binder must not add the callbacks again, or one click would run
    // them twice. Only the current control is refreshed, and false says nothing was added.
    if (owner == &binder) {
        l->SetCurSelectable(&control);
        return false;
    }
    // The former owner is told while it is still the handler, because Release ignores a binder
    // that is not.
    if (owner) owner->RemoveEventHandler(&l->gameObject());
    l->SetHandler(&binder);
    l->SetCurSelectable(&control);
    Apply(true, *l, targets);
    Apply(true, *control.gameObject().getOrAddComponent<OtherEventListenner>(), targets);
    return true;
}

void VuxiBinding::Release(engine::GameObject* obj, const IVuxiEventHandler& binder,
                          const VuxiTargets& targets) {
    if (!obj) return;
    auto* l = obj->getComponent<VuxiEventListener>();
    // A binder that has lost the control to another leaves the new owner's callbacks alone.
    if (!l || l->Handler() != &binder) return;
    Apply(false, *l, targets);
    if (auto* o = obj->getComponent<OtherEventListenner>()) Apply(false, *o, targets);
    // Released for good, so that binding it again (a reopened view) adds the callbacks anew.
    l->SetHandler(nullptr);
}

}  // namespace TarnFramework
