// Turns touches into UI events: what is under each finger, presses, clicks, drags, the
// wheel, and which object is selected.
//
// A press goes to the nearest handler of downs above the object hit; a click follows when
// the finger lifts over the same handler without having dragged. A drag begins once the
// finger has moved `pixelDragThreshold` logical pixels; if another object than the pressed
// one takes the drag (a scroll view under a button), the press is let go and no click comes.
//
// The selected object is updated each frame; the arrow keys move from it (at once, then
// repeating while held), Return (or the keys set instead) submits it and Escape cancels it;
// a selected object that something covers is not submitted, and the keys move to none.
#pragma once

#include "engine/canvas/EventData.h"
#include "engine/scene/ComponentType.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Input;
}

namespace engine::ui {

class EventSystem : public Component {
    RF_COMPONENT(EventSystem, Component)
public:
    static void describe(Fields<EventSystem>& f) { f("pixelDragThreshold", &EventSystem::dragThreshold_); }
    EventSystem() = default;
    ~EventSystem() override;

    // The event system that runs, if any.
    static EventSystem* current();

    // Every graphic hit at a screen point as the input reports it, topmost first. The events
    // themselves carry logical positions (1080 across), as RectTransform works in.
    static std::vector<RaycastResult> raycastAll(Vec2 screenPosition);
    // Whether a finger down now (or, with an id, that finger) is over a UI target.
    bool isPointerOverUI() const;
    bool isPointerOverUI(int fingerId) const;
    // Whether a screen point, as the input reports it, is over a UI target.
    static bool isPointOverUI(Vec2 screenPosition);

    // Whether a touch at the object's centre would reach it, with no window or other graphic
    // over it. The keys act only on what a finger could press.
    static bool reachable(const GameObject& object);

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void setSelectedGameObject(GameObject* object);

    // The keys that submit the selected object, by the input's names; a game whose back key is
    // Return leaves it out, so that the key does not also press what a tap left selected.
    void setSubmitKeys(std::vector<std::string> keys) { submitKeys_ = std::move(keys); }
    const std::vector<std::string>& submitKeys() const { return submitKeys_; }

    int pixelDragThreshold() const { return dragThreshold_; }
    void setPixelDragThreshold(int px) { dragThreshold_ = px < 0 ? 0 : px; }
    // Logical pixels a wheel step scrolls by.
    static constexpr float kWheelStep = 50;
    // A held arrow key moves again after this many seconds of real time, then this often.
    static constexpr float kRepeatDelay = 0.5f;
    static constexpr float kRepeatInterval = 0.1f;

    // The state of a finger that is down, or null.
    const PointerEventData* pointer(int fingerId) const;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void press(PointerEventData& d, GameObject* hit);
    void release(PointerEventData& d, GameObject* hit);
    void hover(PointerEventData& d, GameObject* hit);
    void drag(PointerEventData& d);
    void exitAll(PointerEventData& d);
    void sendToSelected(const Input& in);
    void move(const Input& in, GameObject* selected);

    std::vector<std::string> submitKeys_{"Return", "Keypad Enter"};
    int dragThreshold_ = 10;
    int moves_ = 0;  // moves of the arrow keys held now
    float nextMove_ = 0;
    ObjectRef selected_;
    std::map<int, PointerEventData> pointers_;
};

}  // namespace engine::ui
