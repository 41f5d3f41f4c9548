// Pointer, selection and drag callbacks for any screen object, without a button.
//
// Each event type has one slot that holds the last handler given to it, called with the
// listener's object, the event's data (a PointerEventData*, BaseEventData* or, for a move, an
// AxisEventData* in the any) and the parameters stored with the handler.
#pragma once

#include "engine/canvas/EventData.h"
#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"

#include <any>
#include <memory>
#include <vector>

enum class EnumTouchEventType : std::int32_t {
    OnClick = 0,
    OnDoubleClick = 1,
    OnDown = 2,
    OnUp = 3,
    OnEnter = 4,
    OnExit = 5,
    OnSelect = 6,
    OnUpdateSelect = 7,
    OnDeSelect = 8,
    OnDrag = 9,
    OnDragEnd = 10,
    OnDrop = 11,
    OnScroll = 12,
    OnMove = 13,
};

using TouchParams = std::vector<std::any>;
using OnTouchEventHandle = engine::Action<engine::GameObject*, const std::any&, const TouchParams&>;

// One slot: a handler and the parameters passed back with every call.
class TouchHandle {
public:
    TouchHandle() = default;
    TouchHandle(OnTouchEventHandle handle, TouchParams params) {
        SetHandle(std::move(handle), std::move(params));
    }

    // Replaces whatever handler the slot held.
    void SetHandle(OnTouchEventHandle handle, TouchParams params);
    void CallEventHandle(engine::GameObject* listener, const std::any& args);
    void DestoryHandle();
    bool HasHandler() const { return !eventHandle.empty(); }

    engine::Event<engine::GameObject*, const std::any&, const TouchParams&> eventHandle;
    TouchParams handleParams;

private:
    OnTouchEventHandle current_;
};

class EventTriggerListener : public engine::Component,
                             public engine::ui::IPointerClickHandler,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler,
                             public engine::ui::IPointerEnterHandler,
                             public engine::ui::IPointerExitHandler,
                             public engine::ui::ISelectHandler,
                             public engine::ui::IDeselectHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler,
                             public engine::ui::IDropHandler,
                             public engine::ui::IScrollHandler,
                             public engine::ui::IUpdateSelectedHandler,
                             public engine::ui::IMoveHandler {
    RF_COMPONENT(EventTriggerListener, engine::Component)
public:
    EventTriggerListener();

    // The object's listener, added when it has none.
    static EventTriggerListener* Get(engine::GameObject& go);
    // For a type from 0 to 13; any other value does nothing.
    void SetEventHandle(EnumTouchEventType type, OnTouchEventHandle handle, TouchParams params = {});
    void RemoveAllHandle();
    void RemoveHandle(TouchHandle* handle);
    void OnDestory() { RemoveAllHandle(); }
    TouchHandle* Slot(EnumTouchEventType type);

    void onPointerClick(engine::ui::PointerEventData& e) override { call(onClick, &e); }
    void onPointerDown(engine::ui::PointerEventData& e) override { call(onDown, &e); }
    void onPointerUp(engine::ui::PointerEventData& e) override { call(onUp, &e); }
    void onPointerEnter(engine::ui::PointerEventData& e) override { call(onEnter, &e); }
    void onPointerExit(engine::ui::PointerEventData& e) override { call(onExit, &e); }
    void onSelectEvent(engine::ui::BaseEventData& e) override { call(onSelect, &e); }
    void onDeselect(engine::ui::BaseEventData& e) override { call(onDeSelect, &e); }
    void onDragEvent(engine::ui::PointerEventData& e) override { call(onDrag, &e); }
    void onEndDrag(engine::ui::PointerEventData& e) override { call(onDragEnd, &e); }
    void onDropEvent(engine::ui::PointerEventData& e) override { call(onDrop, &e); }
    void onScrollEvent(engine::ui::PointerEventData& e) override { call(onScroll, &e); }
    void onUpdateSelectedEvent(engine::ui::BaseEventData& e) override { call(onUpdateSelect, &e); }
    void onMoveEvent(engine::ui::AxisEventData& e) override { call(onMove, &e); }

    std::unique_ptr<TouchHandle> onClick, onDoubleClick, onDown, onEnter, onExit, onUp, onSelect,
        onUpdateSelect, onDeSelect, onDrag, onDragEnd, onDrop, onScroll, onMove;

private:
    template <class D>
    void call(std::unique_ptr<TouchHandle>& slot, D* data) {
        if (slot) slot->CallEventHandle(&gameObject(), std::any(data));
    }
    std::unique_ptr<TouchHandle>* slotOf(EnumTouchEventType type);
};
