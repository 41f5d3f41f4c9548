// What the event system tells the UI, and the interfaces that receive it.
//
// A component takes an event by implementing the interface; the event goes to the nearest
// object, from the one hit up through its parents, that has such a component, and to every
// such component there.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Handles.h"

#include <vector>

namespace engine::ui {

class Graphic;

struct RaycastResult {
    ObjectRef object;
    Graphic* graphic = nullptr;  // valid during the call that returned it
    int sortingOrder = 0;
    int depth = 0;  // drawing order inside its canvas layer; higher is drawn later
    Vec2 screenPosition{0};
    Vec3 worldPosition{0};
};

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0};       // logical screen pixels, origin bottom left
    Vec2 delta{0};          // since the last event
    Vec2 pressPosition{0};  // where it went down
    Vec2 scrollDelta{0};
    float clickTime = 0;  // real time of the last click
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    ObjectRef pointerEnter;     // the object under the pointer that took the enter
    ObjectRef pointerPress;     // the object that took the down
    ObjectRef rawPointerPress;  // the object hit at the down, whether or not it took it
    ObjectRef pointerDrag;      // the object that takes the drag
    ObjectRef lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<ObjectRef> hovered;
    bool used = false;  // a handler may mark the event as dealt with
};

struct BaseEventData {
    ObjectRef selectedObject;
    bool used = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };

// A navigation step (arrow keys) for the selected object.
struct AxisEventData : BaseEventData {
    Vec2 moveVector{0};
    MoveDirection moveDir = MoveDirection::None;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void onDragEvent(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void onDropEvent(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void onScrollEvent(PointerEventData& e) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void onSelectEvent(BaseEventData& e) = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void onDeselect(BaseEventData& e) = 0;
};
// The events below go to the selected object only.
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void onUpdateSelectedEvent(BaseEventData& e) = 0;  // each frame while selected
};
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void onMoveEvent(AxisEventData& e) = 0;
};
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void onSubmitEvent(BaseEventData& e) = 0;
};
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void onCancelEvent(BaseEventData& e) = 0;
};

}  // namespace engine::ui
