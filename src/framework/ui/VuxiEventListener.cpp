/*
 * The toolkit calls the handler overrides, most of which go through one of the two Raise
 * overloads, while press and release carry out the same steps by hand for their two callbacks
 * each. The order is the same throughout: the hidden check, a copy of the object's name, onEvent
 * with the event's name, then the named callback. The listener also keeps its binder as a plain
 * pointer beside a life token, and the two are set together.
 */
#include "framework/ui/VuxiEventListener.h"

#include "engine/scene/GameObject.h"

namespace TarnFramework {

// Tests the token before giving out the pointer, which may dangle once the binder is gone.
IVuxiEventHandler* VuxiEventListener::Handler() const {
    return handlerLife_.expired() ? nullptr : uiHandler;
}

void VuxiEventListener::SetHandler(IVuxiEventHandler* h) {
    uiHandler = h;
    handlerLife_ = h ? h->HandlerLife() : engine::LifeToken{};
}

// With isNeedCheckHideEvent off, events pass even when no selectable is set. With it on, an unset
// selectable counts as hidden, so SetCurSelectable has to come before the first event.
bool VuxiEventListener::HiddenCheck() const {
    if (!isNeedCheckHideEvent) return false;
    engine::ui::Selectable* s = CurSelectable();
    return !s || !s->isInteractable() || !s->enabled();
}

void VuxiEventListener::Raise(const char* eventName, UIEventHandler& callback) {
    if (HiddenCheck()) return;
    const std::string name = gameObject().name();  // a callback may rename or destroy it
    onEvent(eventName);
    callback(name);
}

void VuxiEventListener::Raise(const char* eventName, UIDragEventHandlerDetail& callback,
                              const engine::ui::PointerEventData& e) {
    if (HiddenCheck()) return;
    const std::string name = gameObject().name();
    onEvent(eventName);
    callback(name, e.delta, e.position);
}

void VuxiEventListener::onPointerClick(engine::ui::PointerEventData&) {
    Raise("onClick", onClick);
}

// A press raises both event names before either press callback runs.
void VuxiEventListener::onPointerDown(engine::ui::PointerEventData& e) {
    // One check covers the whole press: if onDown disables the control, onDownDetail still runs.
    if (HiddenCheck()) return;
    const std::string name = gameObject().name();
    onEvent("onDown");
    onEvent("onDownDetail");
    onDown(name);
    onDownDetail(name, e.delta, e.position);
}

void VuxiEventListener::onPointerUp(engine::ui::PointerEventData& e) {
    if (HiddenCheck()) return;
    const std::string name = gameObject().name();
    onEvent("onUp");
    onEvent("onUpDetail");
    onUp(name);
    onUpDetail(name, e.delta, e.position);
}

void VuxiEventListener::onPointerExit(engine::ui::PointerEventData&) {
    Raise("onExit", onExit);
}
void VuxiEventListener::OnSelectEvent(engine::ui::BaseEventData&) {
    Raise("onSelect", onSelect);
}
void VuxiEventListener::OnMove(engine::ui::BaseEventData&) {
    Raise("onMove", onMove);
}
void VuxiEventListener::onPointerEnter(engine::ui::PointerEventData&) {
    Raise("onEnter", onEnter);
}
void VuxiEventListener::OnSubmit(engine::ui::BaseEventData&) {
    Raise("onSubmit", onSubmit);
}
void VuxiEventListener::OnCancel(engine::ui::BaseEventData&) {
    Raise("onCancel", onCancel);
}
void VuxiEventListener::onDeselect(engine::ui::BaseEventData&) {
    Raise("onDeSelect", onDeSelect);
}

// Empties the callback fields, in two loops because the detail events have another type. A newly
// added field has to be listed here too.
void VuxiEventListener::onApplicationQuit() {
    for (UIEventHandler* e :
         {&onClick, &onDown, &onUp, &onExit, &onDrop, &onSelect, &onDeSelect, &onMove, &onEnter, &onSubmit,
          &onScroll, &onCancel, &onUpdateSelected, &onInitializePotentialDrag})
        e->clear();
    for (UIDragEventHandlerDetail* e : {&onDownDetail, &onUpDetail, &onDrag, &onBeginDrag, &onEndDrag})
        e->clear();
    onEvent.clear();
}

void VuxiDragEventListenner::OnBeginDragEvent(engine::ui::PointerEventData& e) {
    Raise("onBeginDrag", onBeginDrag, e);
}
void VuxiDragEventListenner::OnDragEvent(engine::ui::PointerEventData& e) {
    Raise("onDrag", onDrag, e);
}
void VuxiDragEventListenner::OnEndDragEvent(engine::ui::PointerEventData& e) {
    Raise("onEndDrag", onEndDrag, e);
}
// Drop and scroll pass on no pointer data; their callbacks get the object's name alone.
void VuxiDragEventListenner::OnDropEvent(engine::ui::PointerEventData&) {
    Raise("OnDrop", onDrop);
}
void VuxiDragEventListenner::OnScrollEvent(engine::ui::PointerEventData&) {
    Raise("onScroll", onScroll);
}
void VuxiDragEventListenner::OnUpdateSelected(engine::ui::BaseEventData&) {
    Raise("onUpdateSelected", onUpdateSelected);
}
void VuxiDragEventListenner::OnInitializePotentialDragEvent(engine::ui::PointerEventData&) {
    Raise("onInitializePotentialDrag", onInitializePotentialDrag);
}

}  // namespace TarnFramework
