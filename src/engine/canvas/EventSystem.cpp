/*
 * Turns touches, the wheel and keys into events for UI objects. Each frame the first enabled
 * system serves the selected object, then takes every touch through raycast, press, hover, drag
 * and release, in that order. What must last between frames is kept per finger in pointers_, from
 * the finger's first sighting until it lifts or vanishes. Handlers may change the selection or the
 * scene while they run, so objects are held by reference and looked up again between steps.
 */
#include "engine/canvas/EventSystem.h"

#include "engine/canvas/ExecuteEvents.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
std::vector<EventSystem*> g_systems;  // enabled ones, the first runs
}

EventSystem* EventSystem::current() {
    return g_systems.empty() ? nullptr : g_systems.front();
}

EventSystem::~EventSystem() {
    // Repeats the removal in onDisable() so that the list cannot keep a pointer to a destroyed
    // system.
    std::erase(g_systems, this);
}

void EventSystem::onEnable() {
    // The check keeps a system from being listed twice; a later one waits its turn behind the
    // first.
    if (std::find(g_systems.begin(), g_systems.end(), this) == g_systems.end()) g_systems.push_back(this);
}

void EventSystem::onDisable() {
    std::erase(g_systems, this);
    // Hovered objects are told of the exit before the pointers are forgotten, or they would stay
    // in their hovered state.
    for (auto& [id, d] : pointers_) exitAll(d);
    pointers_.clear();
}

std::vector<RaycastResult> EventSystem::raycastAll(Vec2 screenPosition) {
    // Takes a raw input position and converts it here, so a position already in logical screen
    // pixels must not be passed in.
    return GraphicRaycaster::raycastAll(Screen::fromInput(screenPosition));
}

bool EventSystem::isPointOverUI(Vec2 screenPosition) {
    return !raycastAll(screenPosition).empty();
}

bool EventSystem::isPointerOverUI() const {
    Runtime* rt = Runtime::tryGet();
    if (!rt) return false;
    for (const Touch& t : rt->input().touches())
        if (isPointOverUI(t.position)) return true;
    return false;
}

bool EventSystem::isPointerOverUI(int fingerId) const {
    Runtime* rt = Runtime::tryGet();
    if (!rt) return false;
    for (const Touch& t : rt->input().touches())
        if (t.fingerId == fingerId) return isPointOverUI(t.position);
    return false;
}

const PointerEventData* EventSystem::pointer(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// Tests the centre of the rectangle, the mean of two opposite corners. The frontmost hit must lead
// up to this very object as its nearest select handler, so a control covered at its centre is not
// reachable. Objects without a rectangle count as reachable.
bool EventSystem::reachable(const GameObject& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    if (!rect) return true;
    const auto c = rect->worldCorners();
    const auto hits = GraphicRaycaster::raycastAll(uiWorldToScreen((c[0] + c[2]) * 0.5f));
    return !hits.empty() && events::handlerInParents<ISelectHandler>(hits.front().object.get()) == &object;
}

void EventSystem::setSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    BaseEventData e;
    e.selectedObject = object;
    // Stored before the handlers run, so they see the new selection. If the deselect handler
    // selects something else, the check below drops the select event that is now out of date.
    selected_ = object;
    if (old) events::execute<IDeselectHandler>(old, [&e](IDeselectHandler& h) { h.onDeselect(e); });
    if (object && selected_.get() == object)
        events::execute<ISelectHandler>(object, [&e](ISelectHandler& h) { h.onSelectEvent(e); });
}

void EventSystem::update() {
    if (current() != this) return;
    Input& in = Runtime::get().input();
    // Keys go to the object selected before this frame's touches, which may move the selection.
    sendToSelected(in);
    for (const Touch& t : in.touches()) {
        // The entry is fresh on a finger's first sighting. That also starts a press when its Began
        // phase was never seen.
        auto [it, fresh] = pointers_.try_emplace(t.fingerId);
        PointerEventData& d = it->second;
        d.pointerId = t.fingerId;
        const Vec2 position = Screen::fromInput(t.position);
        // A fresh entry has no earlier position, so a difference would show up as a false jump.
        d.delta = fresh ? Vec2(0) : position - d.position;
        d.position = position;
        const auto hits = GraphicRaycaster::raycastAll(position);
        d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        GameObject* hit = d.pointerCurrentRaycast.object.get();
        if (t.phase == TouchPhase::Began || fresh) press(d, hit);
        const bool lifting = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        hover(d, hit);
        drag(d);
        if (lifting) {
            release(d, hit);
            exitAll(d);
            // The finger is forgotten once lifted, so the same id starts over with a fresh entry.
            pointers_.erase(it);
        }
    }
    // Fingers the input no longer reports were lost without an end.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const bool present = std::any_of(in.touches().begin(), in.touches().end(),
                                         [&](const Touch& t) { return t.fingerId == it->first; });
        if (present) {
            ++it;
            continue;
        }
        // Ended with nothing under it: the pressed object still gets its pointer up and a running
        // drag its end, but no click follows.
        release(it->second, nullptr);
        exitAll(it->second);
        it = pointers_.erase(it);
    }
    if (const float wheel = in.pinchDelta(); wheel != 0) {
        // The wheel uses event data of its own, leaving the state kept for the fingers alone.
        PointerEventData d;
        d.position = Screen::fromInput(in.pointerPosition());
        d.scrollDelta = Vec2(0, wheel * kWheelStep);
        const auto hits = GraphicRaycaster::raycastAll(d.position);
        if (!hits.empty()) {
            d.pointerCurrentRaycast = hits.front();
            events::executeHierarchy<IScrollHandler>(hits.front().object.get(),
                                                     [&d](IScrollHandler& h) { h.onScrollEvent(d); });
        }
    }
}

void EventSystem::sendToSelected(const Input& in) {
    GameObject* selected = selected_.get();
    if (!selected) {
        moves_ = 0;
        return;
    }
    BaseEventData e;
    e.selectedObject = selected;
    events::execute<IUpdateSelectedHandler>(selected,
                                            [&e](IUpdateSelectedHandler& h) { h.onUpdateSelectedEvent(e); });
    // A handler may have changed the selection.
    if (GameObject* s = selected_.get()) move(in, s);
    const bool submitted = std::any_of(submitKeys_.begin(), submitKeys_.end(),
                                       [&in](const std::string& key) { return in.getKeyDown(key); });
    // Submit acts like a click, so it is held back while something covers the selected object.
    // Cancel below has no such condition.
    if (GameObject* s = selected_.get(); s && submitted && reachable(*s)) {
        BaseEventData submit;
        submit.selectedObject = s;
        events::execute<ISubmitHandler>(s, [&submit](ISubmitHandler& h) { h.onSubmitEvent(submit); });
    }
    if (GameObject* s = selected_.get(); s && in.getKeyDown("Escape")) {
        BaseEventData cancel;
        cancel.selectedObject = s;
        events::execute<ICancelHandler>(s, [&cancel](ICancelHandler& h) { h.onCancelEvent(cancel); });
    }
}

void EventSystem::move(const Input& in, GameObject* selected) {
    struct Key {
        const char* name;
        Vec2 step;
    };
    static const Key kKeys[] = {{"Left", {-1, 0}}, {"Right", {1, 0}}, {"Up", {0, 1}}, {"Down", {0, -1}}};
    Vec2 v(0);
    bool pressed = false;
    for (const Key& k : kKeys) {
        // Steps add up, so Left and Right held together cancel out and count as no movement.
        if (in.getKey(k.name)) v += k.step;
        pressed = pressed || in.getKeyDown(k.name);
    }
    if (v == Vec2(0)) {
        moves_ = 0;
        return;
    }
    const float now = Time::unscaledTime();
    // A new key press moves at once. While held, the second step waits kRepeatDelay and later ones
    // kRepeatInterval; moves_ counts the steps since the press to tell them apart.
    if (!pressed && now < nextMove_) return;
    if (pressed) moves_ = 0;
    nextMove_ = now + (moves_ == 0 ? kRepeatDelay : kRepeatInterval);
    ++moves_;
    AxisEventData e;
    e.selectedObject = selected;
    e.moveVector = v;
    // An equal diagonal goes to the vertical: Right and Up together give (1, 1) and the direction
    // Up.
    if (std::abs(v.x) > std::abs(v.y))
        e.moveDir = v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    else
        e.moveDir = v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
    events::execute<IMoveHandler>(selected, [&e](IMoveHandler& h) { h.onMoveEvent(e); });
}

void EventSystem::press(PointerEventData& d, GameObject* hit) {
    d.eligibleForClick = true;
    d.delta = Vec2(0);
    d.dragging = false;
    d.used = false;
    // Reset before the potential drag is announced below, where a handler may turn the threshold
    // off for this press.
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    // Pressing away from the selection lets go of it.
    GameObject* selectTarget = events::handlerInParents<ISelectHandler>(hit);
    if (selectTarget != selected_.get()) setSelectedGameObject(nullptr);

    GameObject* target = events::executeHierarchy<IPointerDownHandler>(
        hit, [&d](IPointerDownHandler& h) { h.onPointerDown(d); });
    // An object that takes clicks but not downs still becomes the pressed one; otherwise release()
    // would have nothing to match its click against.
    if (!target) target = events::handlerInParents<IPointerClickHandler>(hit);
    const float now = Time::unscaledTime();
    if (target && target == d.lastPress.get() && now - d.clickTime < 0.3f)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = target;
    d.rawPointerPress = hit;
    d.pointerDrag = events::handlerInParents<IDragHandler>(hit);
    if (GameObject* dragTarget = d.pointerDrag.get())
        events::execute<IInitializePotentialDragHandler>(
            dragTarget, [&d](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(d); });
    // Selected after the down handlers, which may have deactivated the object in the meantime.
    if (selectTarget && selectTarget->activeInHierarchy()) setSelectedGameObject(selectTarget);
}

void EventSystem::drag(PointerEventData& d) {
    GameObject* target = d.pointerDrag.get();
    if (!target) return;
    if (!d.dragging) {
        const float moved = glm::length(d.position - d.pressPosition);
        // Until the pointer has moved this far from where it went down, the press may still become
        // a plain click.
        if (d.useDragThreshold && moved < static_cast<float>(dragThreshold_)) return;
        events::execute<IBeginDragHandler>(target, [&d](IBeginDragHandler& h) { h.onBeginDrag(d); });
        d.dragging = true;
    }
    // When the drag belongs to another object, such as a scrolling parent of a pressed button, the
    // pressed one gets its pointer up now and loses its click. If both are the same object, the
    // click remains possible.
    if (GameObject* pressed = d.pointerPress.get(); pressed && pressed != target) {
        events::execute<IPointerUpHandler>(pressed, [&d](IPointerUpHandler& h) { h.onPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress.reset();
        d.rawPointerPress.reset();
    }
    // Nothing is sent while the pointer rests on the spot where it went down. Away from it, the
    // event comes every frame even when the finger is still.
    if (d.delta != Vec2(0) || d.position != d.pressPosition)
        events::execute<IDragHandler>(target, [&d](IDragHandler& h) { h.onDragEvent(d); });
}

// The order is pointer up, then click or drop, then end of drag. The press and drag references are
// cleared last because these steps read them.
void EventSystem::release(PointerEventData& d, GameObject* hit) {
    GameObject* pressed = d.pointerPress.get();
    if (pressed)
        events::execute<IPointerUpHandler>(pressed, [&d](IPointerUpHandler& h) { h.onPointerUp(d); });
    GameObject* clickTarget = events::handlerInParents<IPointerClickHandler>(hit);
    // A click needs the release to land on the object that was pressed or on something beneath it
    // with no nearer click handler.
    if (pressed && pressed == clickTarget && d.eligibleForClick) {
        events::execute<IPointerClickHandler>(pressed,
                                              [&d](IPointerClickHandler& h) { h.onPointerClick(d); });
    } else if (d.dragging && d.pointerDrag) {
        events::executeHierarchy<IDropHandler>(hit, [&d](IDropHandler& h) { h.onDropEvent(d); });
    }
    if (d.dragging)
        if (GameObject* target = d.pointerDrag.get())
            events::execute<IEndDragHandler>(target, [&d](IEndDragHandler& h) { h.onEndDrag(d); });
    d.lastPress = pressed;
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    d.pointerDrag.reset();
    d.dragging = false;
}

void EventSystem::exitAll(PointerEventData& d) {
    // The list is taken out first, so a handler that changes d.hovered cannot upset the loop. The
    // last to be entered is the first to be told.
    auto hovered = std::exchange(d.hovered, {});
    for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
        if (GameObject* o = it->get())
            events::execute<IPointerExitHandler>(o, [&d](IPointerExitHandler& h) { h.onPointerExit(d); });
    d.pointerEnter.reset();
}

void EventSystem::hover(PointerEventData& d, GameObject* hit) {
    if (!hit) {
        exitAll(d);
        return;
    }
    GameObject* old = d.pointerEnter.get();
    if (old == hit) return;
    // The nearest object that both the old and the new are under keeps the pointer.
    GameObject* common = nullptr;
    // Moving from Panel/A to Panel/B finds Panel: A gets an exit, B an enter, and Panel hears
    // nothing.
    for (Transform* a = old ? &old->transform() : nullptr; a && !common; a = a->parent())
        for (Transform* b = &hit->transform(); b; b = b->parent())
            if (a == b) {
                common = &a->gameObject();
                break;
            }
    for (Transform* t = old ? &old->transform() : nullptr; t && &t->gameObject() != common; t = t->parent()) {
        GameObject* o = &t->gameObject();
        events::execute<IPointerExitHandler>(o, [&d](IPointerExitHandler& h) { h.onPointerExit(d); });
        std::erase(d.hovered, ObjectRef(o));
    }
    // Objects that still hold an enter without being above the new one lose it too.
    std::erase_if(d.hovered, [](const ObjectRef& r) { return !r; });
    d.pointerEnter = hit;
    // The chain is gathered before any enter handler runs, so one that changes parents cannot
    // alter the walk.
    std::vector<GameObject*> entering;
    for (Transform* t = &hit->transform(); t && &t->gameObject() != common; t = t->parent())
        entering.push_back(&t->gameObject());
    for (GameObject* o : entering) {
        // If the old object was destroyed, no common parent is found and the chain runs to the
        // root. This check keeps parents that are still hovered from getting a second enter.
        if (std::find(d.hovered.begin(), d.hovered.end(), ObjectRef(o)) != d.hovered.end()) continue;
        events::execute<IPointerEnterHandler>(o, [&d](IPointerEnterHandler& h) { h.onPointerEnter(d); });
        d.hovered.emplace_back(o);
    }
}

}  // namespace engine::ui
