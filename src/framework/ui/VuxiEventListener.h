// Listener components that turn the UI toolkit's pointer and selection events on a control
// into named callbacks: VuxiEventListener for taps, presses and selection, its subclass
// VuxiDragEventListenner adding drags, drops and scrolling. Each event first raises the
// event-name callback, then the named callbacks with the object's name.
#pragma once

#include "engine/canvas/EventData.h"
#include "engine/canvas/Selectable.h"
#include "framework/ui/VuxiCallbacks.h"

namespace TarnFramework {

namespace detail {
// The toolkit's handlers whose names the listeners' callback fields take: each relays to a
// handler of another name.
struct SelectRelay : engine::ui::ISelectHandler {
    void onSelectEvent(engine::ui::BaseEventData& e) final { OnSelectEvent(e); }
    virtual void OnSelectEvent(engine::ui::BaseEventData& e) = 0;
};
struct DragRelays : engine::ui::IBeginDragHandler,
                    engine::ui::IDragHandler,
                    engine::ui::IEndDragHandler,
                    engine::ui::IDropHandler,
                    engine::ui::IScrollHandler,
                    engine::ui::IInitializePotentialDragHandler {
    void onBeginDrag(engine::ui::PointerEventData& e) final { OnBeginDragEvent(e); }
    void onDragEvent(engine::ui::PointerEventData& e) final { OnDragEvent(e); }
    void onEndDrag(engine::ui::PointerEventData& e) final { OnEndDragEvent(e); }
    void onDropEvent(engine::ui::PointerEventData& e) final { OnDropEvent(e); }
    void onScrollEvent(engine::ui::PointerEventData& e) final { OnScrollEvent(e); }
    void onInitializePotentialDrag(engine::ui::PointerEventData& e) final {
        OnInitializePotentialDragEvent(e);
    }
    virtual void OnBeginDragEvent(engine::ui::PointerEventData& e) = 0;
    virtual void OnDragEvent(engine::ui::PointerEventData& e) = 0;
    virtual void OnEndDragEvent(engine::ui::PointerEventData& e) = 0;
    virtual void OnDropEvent(engine::ui::PointerEventData& e) = 0;
    virtual void OnScrollEvent(engine::ui::PointerEventData& e) = 0;
    virtual void OnInitializePotentialDragEvent(engine::ui::PointerEventData& e) = 0;
};
}  // namespace detail

class VuxiEventListener : public engine::Component,
                          public engine::ui::IPointerClickHandler,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler,
                          public engine::ui::IPointerExitHandler,
                          public detail::SelectRelay,
                          public engine::ui::IPointerEnterHandler,
                          public engine::ui::IDeselectHandler,
                          public engine::ui::IMoveHandler,
                          public engine::ui::ISubmitHandler,
                          public engine::ui::ICancelHandler {
    RF_COMPONENT(VuxiEventListener, Component)
public:
    engine::ui::Selectable* CurSelectable() const { return mCurSelectableComponent.get(); }
    void SetCurSelectable(engine::ui::Selectable* s) { mCurSelectableComponent = s; }
    IVuxiEventHandler* Handler() const;
    void SetHandler(IVuxiEventHandler* h);

    engine::Ref<engine::ui::Selectable> mCurSelectableComponent;
    bool isNeedCheckHideEvent = true;

    UIEventHandler onClick, onDown, onUp;
    UIDragEventHandlerDetail onDownDetail, onUpDetail, onDrag;
    UIEventHandler onExit, onDrop, onSelect, onDeSelect, onMove;
    UIDragEventHandlerDetail onBeginDrag, onEndDrag;
    UIEventHandler onEnter, onSubmit, onScroll, onCancel, onUpdateSelected, onInitializePotentialDrag;
    EventNameHandler onEvent;

    void onPointerClick(engine::ui::PointerEventData& e) override;
    void onPointerDown(engine::ui::PointerEventData& e) override;
    void onPointerUp(engine::ui::PointerEventData& e) override;
    void onPointerExit(engine::ui::PointerEventData& e) override;
    void OnSelectEvent(engine::ui::BaseEventData& e) override;
    virtual void OnMove(engine::ui::BaseEventData& e);
    void onPointerEnter(engine::ui::PointerEventData& e) override;
    void onApplicationQuit() override;
    // Submit, cancel and deselect are not meant to be changed by subclasses.
    void OnSubmit(engine::ui::BaseEventData& e);
    void OnCancel(engine::ui::BaseEventData& e);
    void onDeselect(engine::ui::BaseEventData& e) final;
    void onMoveEvent(engine::ui::AxisEventData& e) final { OnMove(e); }
    void onSubmitEvent(engine::ui::BaseEventData& e) final { OnSubmit(e); }
    void onCancelEvent(engine::ui::BaseEventData& e) final { OnCancel(e); }

protected:
    // True when the event must be dropped: the control is gone, disabled or not interactable.
    bool HiddenCheck() const;
    void Raise(const char* eventName, UIEventHandler& callback);
    void Raise(const char* eventName, UIDragEventHandlerDetail& callback,
               const engine::ui::PointerEventData& e);

private:
    IVuxiEventHandler* uiHandler = nullptr;
    engine::LifeToken handlerLife_;
};

class VuxiDragEventListenner : public VuxiEventListener,
                               public detail::DragRelays,
                               public engine::ui::IUpdateSelectedHandler {
    RF_COMPONENT(VuxiDragEventListenner, VuxiEventListener)
public:
    // The names are the callback fields; the toolkit reaches the handlers through the relays.
    using VuxiEventListener::onBeginDrag;
    using VuxiEventListener::onDrag;
    using VuxiEventListener::onDrop;
    using VuxiEventListener::onEndDrag;
    using VuxiEventListener::onInitializePotentialDrag;
    using VuxiEventListener::onScroll;
    void OnBeginDragEvent(engine::ui::PointerEventData& e) final;
    void OnDragEvent(engine::ui::PointerEventData& e) override;
    void OnEndDragEvent(engine::ui::PointerEventData& e) final;
    void OnDropEvent(engine::ui::PointerEventData& e) final;
    void OnScrollEvent(engine::ui::PointerEventData& e) override;
    void OnUpdateSelected(engine::ui::BaseEventData& e);
    void onUpdateSelectedEvent(engine::ui::BaseEventData& e) final { OnUpdateSelected(e); }
    void OnInitializePotentialDragEvent(engine::ui::PointerEventData& e) final;
};

}  // namespace TarnFramework
