/*
 * Drops the listed objects one after another, each with a short fall tween. StartAnim resets the
 * index and arms a timer with one tick per object, DropNext handles one object per tick, and the
 * timer's end clears the flag that VoxelBuilding polls through InAnim.
 */
#include "gameplay/build/BuildingAnimGroup.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"

namespace Ruinfield {

namespace {
constexpr float kDropInterval = 0.2f;  // seconds of real time between two objects
constexpr float kDropHeight = 4;
constexpr float kDropSeconds = 0.3f;
}  // namespace

void BuildingAnimGroup::describe(engine::Fields<BuildingAnimGroup>& f) {
    f("_animList", &BuildingAnimGroup::_animList);
}

void BuildingAnimGroup::StartAnim() {
    // The old timer goes first, or two timers would both advance _next.
    _animTimer.ForceEnd();
    _next = 0;
    // A group without objects has nothing to drop, so it is done at once.
    if (_animList.empty()) {
        _inAnim = false;
        return;
    }
    _inAnim = true;
    _animTimer =
        ViredoVodededod::Extension::StartTimer(this, kDropInterval, static_cast<int>(_animList.size()),
                                               engine::Action<>(this, &BuildingAnimGroup::DropNext),
                                               engine::Action<>(*this, [this] { _inAnim = false; }), true);
}

void BuildingAnimGroup::DropNext() {
    const std::size_t k = static_cast<std::size_t>(_next++);
    if (k >= _animList.size()) return;
    engine::Transform* t = _animList[k].get();
    if (!t) return;
    // The resting place is read before the lift because the tween needs it as its target: an
    // object at height 2 starts at 6 and falls back to 2.
    const engine::Vec3 p = t->position();
    t->setPosition(p + engine::Vec3(0, kDropHeight, 0));
    t->gameObject().setActive(true);
    engine::Tweens::move(*t, p, kDropSeconds).setTarget(t->gameObject());
}

void BuildingAnimGroup::HideAll() {
    for (const auto& ref : _animList)
        if (engine::Transform* t = ref.get()) t->gameObject().setActive(false);
}

void BuildingAnimGroup::Dispose() {
    _animTimer.ForceEnd();
}

}  // namespace Ruinfield
