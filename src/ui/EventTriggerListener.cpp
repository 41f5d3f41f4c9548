/*
 * Keeps one handler slot per touch event type and routes registration, calls and removal through
 * it. The constructor fills the slots, slotOf maps a type to its member, and the other methods
 * reach the slots by that mapping, so a new event type needs a case there as well as wider loops.
 */
#include "ui/EventTriggerListener.h"

#include "foundation/MethodExtension.h"

void TouchHandle::SetHandle(OnTouchEventHandle handle, TouchParams params) {
    if (HasHandler()) DestoryHandle();
    current_ = std::move(handle);
    eventHandle.add(current_);
    handleParams = std::move(params);
}

void TouchHandle::CallEventHandle(engine::GameObject* listener, const std::any& args) {
    if (HasHandler()) eventHandle(listener, args, handleParams);
}

// Clears the whole event, including handlers added directly to the public eventHandle. The stored
// parameters stay until the next SetHandle, but with the event empty CallEventHandle does not pass
// them on.
void TouchHandle::DestoryHandle() {
    eventHandle.remove(current_);
    eventHandle.clear();
    current_ = {};
}

EventTriggerListener::EventTriggerListener() {
    for (int t = 0; t <= 13; ++t)
        *slotOf(static_cast<EnumTouchEventType>(t)) = std::make_unique<TouchHandle>();
}

EventTriggerListener* EventTriggerListener::Get(engine::GameObject& go) {
    return MethodExtension::GetOrAddComponent<EventTriggerListener>(go);
}

std::unique_ptr<TouchHandle>* EventTriggerListener::slotOf(EnumTouchEventType type) {
    switch (type) {
        case EnumTouchEventType::OnClick:
            return &onClick;
        case EnumTouchEventType::OnDoubleClick:
            return &onDoubleClick;
        case EnumTouchEventType::OnDown:
            return &onDown;
        case EnumTouchEventType::OnUp:
            return &onUp;
        case EnumTouchEventType::OnEnter:
            return &onEnter;
        case EnumTouchEventType::OnExit:
            return &onExit;
        case EnumTouchEventType::OnSelect:
            return &onSelect;
        case EnumTouchEventType::OnUpdateSelect:
            return &onUpdateSelect;
        case EnumTouchEventType::OnDeSelect:
            return &onDeSelect;
        case EnumTouchEventType::OnDrag:
            return &onDrag;
        case EnumTouchEventType::OnDragEnd:
            return &onDragEnd;
        case EnumTouchEventType::OnDrop:
            return &onDrop;
        case EnumTouchEventType::OnScroll:
            return &onScroll;
        case EnumTouchEventType::OnMove:
            return &onMove;
    }
    // Reached only by a value cast from outside the enum; callers must check for null.
    return nullptr;
}

TouchHandle* EventTriggerListener::Slot(EnumTouchEventType type) {
    auto* s = slotOf(type);
    return s ? s->get() : nullptr;
}

void EventTriggerListener::SetEventHandle(EnumTouchEventType type, OnTouchEventHandle handle,
                                          TouchParams params) {
    auto* s = slotOf(type);
    if (!s) return;
    // The slots are public pointers, so one may have been reset from outside since construction.
    if (!*s) *s = std::make_unique<TouchHandle>();
    (*s)->SetHandle(std::move(handle), std::move(params));
}

void EventTriggerListener::RemoveAllHandle() {
    // Empties the slots but keeps the TouchHandle objects, so pointers obtained from Slot stay
    // valid.
    for (int t = 0; t <= 13; ++t)
        if (auto* s = slotOf(static_cast<EnumTouchEventType>(t)); s && *s) (*s)->DestoryHandle();
}

void EventTriggerListener::RemoveHandle(TouchHandle* handle) {
    if (handle) handle->DestoryHandle();
}
