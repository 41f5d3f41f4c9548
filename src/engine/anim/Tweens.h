// The tween system: drives every tween and sequence once a frame, after the components' update.
//
//   Tweens::scale(button.transform(), Vec3(0.93f), 0.1f).setIgnoreTimeScale();
//   Tweens::delayedCall(0.5f, Action<>(this, &Page::open), true);
//   auto seq = Tweens::sequence();
//   seq.append(Tweens::localRotate(t, {0, 0, -5}, 0.1f)).join(Tweens::localMoveY(t, y + 20, 0.15f));
//
// A tween with a target (every shortcut has one) is dropped, its callbacks unrun, once the
// target is gone. Tweens made during the update start in the next frame.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/anim/TweenData.h"
#include "engine/anim/TweenTargets.h"
#include "engine/core/Math.h"
#include "engine/scene/System.h"

#include <vector>

namespace engine {

class Transform;
class Component;

enum class PathType { Linear, CatmullRom };

class Tweens : public System {
public:
    Tweens();
    ~Tweens() override;

    // The running engine's tween system, added on first use.
    static Tweens& get();

    void update() override;

    // Generic tweens of a value read and written through delegates.
    static Tween to(Delegate<float()> getter, Action<float> setter, float end, float duration);
    static Tween to(Delegate<Vec2()> getter, Action<Vec2> setter, Vec2 end, float duration);
    static Tween to(Delegate<Vec3()> getter, Action<Vec3> setter, Vec3 end, float duration);
    static Tween to(Delegate<Vec4()> getter, Action<Vec4> setter, Vec4 end, float duration);

    // Transforms.
    static Tween move(Transform& t, Vec3 end, float duration);
    static Tween moveX(Transform& t, float end, float duration);
    static Tween moveY(Transform& t, float end, float duration);
    static Tween localMove(Transform& t, Vec3 end, float duration);
    static Tween localMoveX(Transform& t, float end, float duration);
    static Tween localMoveY(Transform& t, float end, float duration);
    static Tween rotate(Transform& t, Vec3 endEuler, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween localRotate(Transform& t, Vec3 endEuler, float duration,
                             RotateMode mode = RotateMode::Shortest);
    static Tween scale(Transform& t, Vec3 end, float duration);
    static Tween scale(Transform& t, float end, float duration);
    // Through `points` from the current local position, at an even speed; `resolution` is the
    // number of samples per segment of a smooth path.
    static Tween localPath(Transform& t, std::vector<Vec3> points, float duration,
                           PathType type = PathType::Linear, int resolution = 10);
    // A push that springs back: `vibrato` swings, `elasticity` 0..1 how far each swings back past.
    static Tween punchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween punchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween punchRotation(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    // Random jolts of up to `strength` that die down; `vibrato` jolts per second.
    static Tween shakePosition(Transform& t, Vec3 strength, float duration, int vibrato = 10);
    static Tween shakeScale(Transform& t, Vec3 strength, float duration, int vibrato = 10);

    // Canvas elements; `target` must also be a component (or another Trackable).
    static Tween fade(IFadeable& target, float end, float duration);
    static Tween anchorPos(IAnchored& target, Vec2 end, float duration);
    static Tween anchorPosX(IAnchored& target, float end, float duration);
    static Tween anchorPosY(IAnchored& target, float end, float duration);
    static Tween color(IColored& target, Color end, float duration);

    // Calls `action` after `seconds`.
    static Tween delayedCall(float seconds, Action<> action, bool ignoreTimeScale = false);
    static Sequence sequence();

    // Kills every tween with that id; returns how many.
    static int kill(const TweenId& id, bool complete = false);
    static int kill(long long id, bool complete = false) { return kill(TweenId(id), complete); }
    static int kill(const char* id, bool complete = false) {
        return kill(TweenId(std::string(id)), complete);
    }
    // Kills every tween whose target is `owner`.
    static int killTarget(const Trackable& owner, bool complete = false);
    static int pause(const TweenId& id);
    static int play(const TweenId& id);
    // Active top-level tweens and sequences.
    std::size_t activeCount() const;

    // The plumbing used by the handles and shortcuts.
    detail::TweenData* find(SlotId id) const { return data_.get(id); }
    Tween create(std::unique_ptr<detail::TweenPlug> plug, float duration);
    void killData(SlotId id, bool complete);
    // Moves a tween to `elapsed` seconds since its start (delay included).
    void seek(SlotId id, double elapsed, bool callbacks);
    void rewindData(SlotId id);
    void addToSequence(SlotId seq, SlotId child, float at);

private:
    void step(SlotId id, float dt);
    void driveSequence(detail::TweenData& s, float from, float to, bool callbacks);
    void resetSequence(detail::TweenData& s);
    void recomputeDuration(detail::TweenData& s);
    void eraseData(SlotId id);
    template <class F>
    int forEachMatching(F&& match, bool complete, int action);

    SlotMap<detail::TweenData> data_;
    std::vector<SlotId> order_;  // top-level tweens in creation order
};

}  // namespace engine
