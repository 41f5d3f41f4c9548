/*
 * Plays skeleton animations by moving and tinting the game objects whose names match the
 * skeleton's bones and slots. Each update goes through advance, which steps the clock, fires
 * events and completion, and moves on to queued animations, while pose writes the result to the
 * objects. Listeners may call back into the animator in the middle of a step, so play, stop and
 * setSkeleton raise generation_, and a running step that sees it changed gives up at once.
 */
#include "engine/anim/BoneAnimator.h"

#include "engine/anim/AnimComponents.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Searches below the root, never matching the root itself, and gives null when no object has the
// name.
GameObject* findByName(const GameObject& root, const std::string& name) {
    GameObject* found = nullptr;
    root.visit(true, [&](const GameObject& o) {
        if (&o != &root && o.name() == name) found = const_cast<GameObject*>(&o);
        return found == nullptr;
    });
    return found;
}

}  // namespace

void BoneAnimator::describe(Fields<BoneAnimator>& f) {
    f("skeleton", &BoneAnimator::skeletonPath_);
    f("animation", &BoneAnimator::animation_);
    f("loop", &BoneAnimator::loop_);
    f("timeScale", &BoneAnimator::timeScale_);
    f("ignoreTimeScale", &BoneAnimator::ignoreTimeScale_);
}

void BoneAnimator::awake() {
    // A skeleton already given through setSkeleton is kept.
    if (!skeletonPath_.empty() && !skeleton_) {
        Assets& assets = Runtime::get().assets();
        registerAnimAssets(assets);
        setSkeleton(assets.load<Skeleton>(skeletonPath_));
        if (!skeleton_) Log::error("{}: no skeleton '{}'", gameObject().name(), skeletonPath_);
    }
}

void BoneAnimator::start() {
    // Leaves alone an animation that was started before this call.
    if (!animation_.empty() && skeleton_ && !current_) play(animation_, loop_);
}

void BoneAnimator::setSkeleton(std::shared_ptr<Skeleton> s) {
    skeleton_ = std::move(s);
    // current_ points into the old skeleton, so it must go with it. Clearing bound_ makes the next
    // pose look the objects up again.
    current_ = nullptr;
    queue_.clear();
    bound_ = false;
    ++generation_;
}

// Stores one entry per bone and slot, null when no object matches, so that the indices line up
// with the skeleton's lists. It runs at the first pose, and objects added later are not picked up
// until the skeleton is set again.
void BoneAnimator::bind() {
    bound_ = true;
    boneObjects_.clear();
    slotObjects_.clear();
    if (!skeleton_) return;
    for (const auto& b : skeleton_->bones) boneObjects_.push_back(findByName(gameObject(), b.name));
    for (const auto& s : skeleton_->slots) slotObjects_.push_back(findByName(gameObject(), s.object));
}

bool BoneAnimator::play(const std::string& name, bool loop) {
    const SkeletonAnimation* anim = skeleton_ ? skeleton_->animation(name) : nullptr;
    // An unknown name returns before anything changes, so the current animation and the queue
    // carry on.
    if (!anim) {
        Log::warning("{}: no animation '{}'", gameObject().name(), name);
        return false;
    }
    queue_.clear();
    begin(anim, loop);
    return true;
}

bool BoneAnimator::addAnimation(const std::string& name, bool loop, float delay) {
    if (!skeleton_ || !skeleton_->animation(name)) {
        Log::warning("{}: no animation '{}'", gameObject().name(), name);
        return false;
    }
    // With nothing playing there is no completion to start the delay, so wait_ holds it and the
    // queued entry carries 0.
    if (!current_ && queue_.empty()) {
        if (delay <= 0) return play(name, loop);
        wait_ = delay;
        queue_.push_back({name, loop, 0});
        return true;
    }
    queue_.push_back({name, loop, std::max(0.0f, delay)});
    return true;
}

// The objects keep the pose they last had.
void BoneAnimator::stop() {
    current_ = nullptr;
    queue_.clear();
    wait_ = 0;
    ++generation_;
}

void BoneAnimator::begin(const SkeletonAnimation* anim, bool loop) {
    ++generation_;
    current_ = anim;
    currentLoop_ = loop;
    time_ = 0;
    startInclusive_ = true;
    // Shows the first frame at once; events at time 0 wait for the next advance, which
    // startInclusive_ makes include them.
    pose(anim, 0);
}

void BoneAnimator::update() {
    advance(ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void BoneAnimator::advance(float seconds) {
    // Delays run on this scaled time too: at a timeScale_ of 2, a delay of 1 passes in half a
    // second.
    float dt = std::max(0.0f, seconds) * timeScale_;
    // One pass handles one wait or one run to an animation's end. The cap bounds very short loops:
    // a 0.01-second loop given 1 second plays 64 times and the rest is dropped.
    for (int guard = 0; guard < 64; ++guard) {
        if (!current_) {
            // Waiting for a queued animation.
            if (queue_.empty()) return;
            if (wait_ > dt) {
                wait_ -= dt;
                return;
            }
            dt -= wait_;
            wait_ = 0;
            const Queued next = queue_.front();
            queue_.pop_front();
            if (const auto* anim = skeleton_ ? skeleton_->animation(next.name) : nullptr)
                begin(anim, next.loop);
            continue;
        }
        const SkeletonAnimation* anim = current_;
        const float end = anim->duration;
        const float to = time_ + dt;
        // Cleared before any listener runs, so that a begin made by a listener can set it again.
        const bool inclusive = std::exchange(startInclusive_, false);
        if (to < end) {
            if (!fireEvents(time_, to, inclusive)) return;
            time_ = to;
            pose(anim, time_);
            return;
        }
        if (!fireEvents(time_, end, inclusive)) return;
        time_ = end;
        pose(anim, end);
        // The time past the end carries over. From 0.9 in a 1-second animation, a step of 0.3
        // leaves 0.2; a queued delay of 0.05 then lets the next one start 0.15 in.
        dt = to - end;
        const unsigned generation = generation_;
        onComplete(anim->name);
        if (generation_ != generation) return;  // a listener started something else
        // Checked before the loop flag, so a queued animation ends a looping one at the end of its
        // pass. current_ is still set during onComplete, so one added by a listener is queued and
        // found here.
        if (!queue_.empty()) {
            current_ = nullptr;
            wait_ = queue_.front().delay;
            continue;
        }
        if (!currentLoop_) {
            current_ = nullptr;
            return;
        }
        // A loop of no length would use no time and spin until the cap.
        if (end <= 0) return;
        time_ = 0;
        startInclusive_ = true;
    }
}

// Fires the events after `from` up to and including `to`, so one that falls on a step's edge fires
// once: 0.2 to 0.4 fires 0.4 but not 0.2. `inclusive` adds `from` itself. False means a listener
// changed the playback and the caller must stop.
bool BoneAnimator::fireEvents(float from, float to, bool inclusive) {
    const SkeletonAnimation* anim = current_;
    const unsigned generation = generation_;
    for (const auto& e : anim->events) {
        if (!((inclusive ? e.time >= from : e.time > from) && e.time <= to)) continue;
        time_ = e.time;
        // Posed at the event's own time, so the listener finds the objects where they belong at
        // that moment.
        pose(anim, e.time);
        onEvent(e.name);
        if (generation_ != generation) return false;
    }
    return true;
}

void BoneAnimator::pose(const SkeletonAnimation* anim, float t) {
    if (!skeleton_) return;
    if (!bound_) bind();
    const auto& bones = skeleton_->bones;
    // local is relative to the parent bone, world to the skeleton's root.
    std::vector<Pose> local(bones.size()), world(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const SkeletonBone& b = bones[i];
        Pose p{b.offset, b.rotation, b.scale};
        if (anim) {
            if (auto it = anim->bones.find(static_cast<int>(i)); it != anim->bones.end()) {
                const auto& tl = it->second;
                // Rotation and translation tracks add to the bone's setup values, while scale
                // multiplies them.
                if (!tl.rotate.empty()) p.rotation += tl.rotate.sample(t).x;
                if (!tl.translate.empty()) p.position += Vec2(tl.translate.sample(t));
                if (!tl.scale.empty()) p.scale *= Vec2(tl.scale.sample(t));
            }
        }
        local[i] = p;
        if (b.parent < 0) {
            world[i] = p;
        } else {
            // Parents must come before their children in the list, as the parent's entry is read
            // here already filled.
            const Pose& q = world[static_cast<std::size_t>(b.parent)];
            const float r = glm::radians(q.rotation);
            const Vec2 o = q.scale * p.position;
            // A child at (3, 0) under a parent at (10, 0), turned 90 degrees and scaled by 2, is
            // scaled to (6, 0), turned to (0, 6) and lands at (10, 6).
            world[i] = {q.position + Vec2{o.x * std::cos(r) - o.y * std::sin(r),
                                          o.x * std::sin(r) + o.y * std::cos(r)},
                        q.rotation + p.rotation, q.scale * p.scale};
        }
    }
    auto place = [](GameObject& o, const Pose& p) {
        Transform& tr = o.transform();
        // Depth is not animated: the object's own z position and z scale are kept.
        const float z = tr.localPosition().z;
        tr.setLocalPosition({p.position.x, p.position.y, z});
        tr.setLocalRotation(quatFromEuler({0, 0, p.rotation}));
        tr.setLocalScale({p.scale.x, p.scale.y, tr.localScale().z});
    };
    for (std::size_t i = 0; i < bones.size(); ++i) {
        GameObject* o = boneObjects_[i].get();
        if (!o) continue;
        // An object that hangs straight off the animator takes the bone's pose in skeleton space.
        const int parent = bones[i].parent;
        const Transform* actual = o->transform().parent();
        const GameObject* parentObject =
            parent >= 0 ? boneObjects_[static_cast<std::size_t>(parent)].get() : nullptr;
        if (parent >= 0 && actual == &transform() && parentObject != &gameObject())
            place(*o, world[i]);
        else
            place(*o, local[i]);
    }
    for (std::size_t i = 0; i < skeleton_->slots.size(); ++i) {
        GameObject* o = slotObjects_[i].get();
        if (!o) continue;
        const SkeletonSlot& s = skeleton_->slots[i];
        GameObject* boneObject = boneObjects_[static_cast<std::size_t>(s.bone)].get();
        // A slot object that is its bone's object, or lies below it, already moves with it. Only
        // one hanging directly off the animator needs the bone's pose.
        if (o != boneObject && (!boneObject || !o->transform().isChildOf(&boneObject->transform())) &&
            o->transform().parent() == &transform())
            place(*o, world[static_cast<std::size_t>(s.bone)]);
        // Starts from the slot's own colour at every pose, so a tint does not linger into an
        // animation without a colour track.
        Color c = s.color;
        if (anim) {
            if (auto it = anim->slots.find(static_cast<int>(i)); it != anim->slots.end()) {
                if (!it->second.color.empty()) c = it->second.color.sample(t);
                // The alpha track wins over the colour track's alpha.
                if (!it->second.alpha.empty()) c.w = it->second.alpha.sample(t).x;
            }
        }
        for (const auto& comp : o->components()) {
            // A component that takes a colour gets its alpha with it; setAlpha is for those that
            // can only fade.
            if (auto* tint = dynamic_cast<IColored*>(comp.get()))
                tint->setColor(c);
            else if (auto* fade = dynamic_cast<IFadeable*>(comp.get()))
                fade->setAlpha(c.w);
        }
    }
}

}  // namespace engine
