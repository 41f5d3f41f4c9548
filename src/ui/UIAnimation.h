// The animations that panels play as they open, close, show and hide.
//
// Each animation drives one tween on one UI element (two for the two-element ones), raises the
// shared input blocker while it runs and raises its callback when it completes. The 23 kinds
// differ only in where they place the element first, where they move it, whether the duration
// is fixed and whether they follow the time scale; that difference is one row of a table, and
// the classes below only name the rows and keep their constructors.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Trackable.h"
#include "engine/scene/Handles.h"

namespace engine::ui {
class RectTransform;
class CanvasGroup;
}  // namespace engine::ui

namespace UIFramework {

// Named durations, in seconds.
struct UIAnimationSpeed {
    static constexpr float SUPER_FAST = 0.2f;
    static constexpr float FAST = 0.325f;
    static constexpr float NORMAL = 0.375f;
    static constexpr float SLOW = 0.435f;
};

// The kinds of animation, one row each in the table of the implementation.
enum class UIAnimationKind {
    MoveUp,
    MoveDown,
    MoveLeft,
    MoveRight,
    MoveUpFromCenter,
    MoveDownFromCenter,
    MoveLeftFromCenter,
    MoveRightFromCenter,
    MoveUpFromDown,
    MoveDownFromUp,
    MoveLeftFromRight,
    MoveRightFromLeft,
    MoveToCenter,
    MoveFromCenter,
    MoveToInitPos,
    MoveToAnchorPos,
    MoveToLocalPos,
    Stay,
    FadeInOut,
    ScaleInOut,
    FloatUpAndDown,
    DownAndUp,
    DownAndUpLeave,
};

class UIAnimation : public engine::Trackable {
public:
    UIAnimation();
    UIAnimation(engine::ui::RectTransform* rt, engine::Ease ease, float duration);
    virtual ~UIAnimation() = default;
    UIAnimation(const UIAnimation&) = delete;
    UIAnimation& operator=(const UIAnimation&) = delete;

    // Stores the element, ease and duration without capturing a start position.
    void SetParams(engine::ui::RectTransform* rt, engine::Ease ease, float duration);
    engine::Ease SetEase(engine::Ease ease) { return _Ease = ease; }
    float SetDuration(float d) { return _animationDuration = d; }

    // Raises the blocker and starts the tween. With `callback`, the listeners of earlier
    // plays are replaced by one that raises it; the blocker is lowered after the listeners.
    void Play(engine::Event<>* callback = nullptr);
    void InvokeCallback() { _AnimationCallback(); }

    virtual UIAnimationKind kind() const = 0;
    engine::ui::RectTransform* target() const { return _UIRectTransform.get(); }
    engine::Vec2 initAnchoredPos() const { return _InitAnchoredPos; }
    float duration() const { return _animationDuration; }
    engine::Ease ease() const { return _Ease; }
    engine::Event<>& callback() { return _AnimationCallback; }

protected:
    // Builds and starts the tween; an animation whose element is missing completes at once.
    virtual void DoAnimation() = 0;

    engine::Ref<engine::ui::RectTransform> _UIRectTransform;
    engine::Vec2 _InitAnchoredPos{0};
    float _animationDuration = UIAnimationSpeed::NORMAL;
    engine::Ease _Ease = engine::Ease::OutQuad;
    engine::Event<> _AnimationCallback;

private:
    engine::Action<> hideBlocker_;
};

// Every animation of the table: runs its kind's row.
class TableAnimation : public UIAnimation {
public:
    UIAnimationKind kind() const override { return kind_; }

protected:
    TableAnimation(UIAnimationKind kind) : kind_(kind) {}
    TableAnimation(UIAnimationKind kind, engine::ui::RectTransform* rt, engine::Ease ease, float duration)
        : UIAnimation(rt, ease, duration), kind_(kind) {}
    void DoAnimation() override;

    float _percent = 1;          // moves by a share of the element's size
    engine::Vec2 _targetPos{0};  // moves to a point
    float _amplitude = 0;        // floats up and down
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    float _startValue = 0, _endValue = 1;  // fades and scales
    engine::Ref<engine::ui::RectTransform> _topRect, _downRect;
    engine::Vec2 _topPos{0}, _downPos{0};

    void setPercent(float p);

private:
    UIAnimationKind kind_;
};

#define RF_UI_MOVE_BY(Name, Kind)                                                                \
    class Name : public TableAnimation {                                                         \
    public:                                                                                      \
        Name() : TableAnimation(UIAnimationKind::Kind) {}                                        \
        Name(engine::ui::RectTransform* rt, float percent, engine::Ease ease, float duration)    \
            : TableAnimation(UIAnimationKind::Kind, rt, ease, duration) {                        \
            setPercent(percent);                                                                 \
        }                                                                                        \
        float percent() const { return _percent; }                                               \
                                                                                                 \
    protected:                                                                                   \
        explicit Name(UIAnimationKind k) : TableAnimation(k) {}                                  \
        Name(UIAnimationKind k, engine::ui::RectTransform* rt, float percent, engine::Ease ease, \
             float duration)                                                                     \
            : TableAnimation(k, rt, ease, duration) {                                            \
            setPercent(percent);                                                                 \
        }                                                                                        \
    };

RF_UI_MOVE_BY(MoveUpAnimation, MoveUp)
RF_UI_MOVE_BY(MoveDownAnimaiton, MoveDown)
RF_UI_MOVE_BY(MoveLeftAnimaion, MoveLeft)
RF_UI_MOVE_BY(MoveRightAnimaion, MoveRight)
#undef RF_UI_MOVE_BY

#define RF_UI_FROM_CENTER(Name, BaseName, Kind)                                               \
    class Name : public BaseName {                                                            \
    public:                                                                                   \
        Name() : BaseName(UIAnimationKind::Kind) {}                                           \
        Name(engine::ui::RectTransform* rt, float percent, engine::Ease ease, float duration) \
            : BaseName(UIAnimationKind::Kind, rt, percent, ease, duration) {}                 \
    };

RF_UI_FROM_CENTER(MoveUpFromCenterAnimation, MoveUpAnimation, MoveUpFromCenter)
RF_UI_FROM_CENTER(MoveDownFromCenterAnimaiton, MoveDownAnimaiton, MoveDownFromCenter)
RF_UI_FROM_CENTER(MoveLeftFromCenterAnimaion, MoveLeftAnimaion, MoveLeftFromCenter)
RF_UI_FROM_CENTER(MoveRightFromCenterAnimaion, MoveRightAnimaion, MoveRightFromCenter)
#undef RF_UI_FROM_CENTER

#define RF_UI_PLAIN(Name, Kind)                                                \
    class Name : public TableAnimation {                                       \
    public:                                                                    \
        Name() : TableAnimation(UIAnimationKind::Kind) {}                      \
        Name(engine::ui::RectTransform* rt, engine::Ease ease, float duration) \
            : TableAnimation(UIAnimationKind::Kind, rt, ease, duration) {}     \
    };

RF_UI_PLAIN(MoveUpFromDownAnimation, MoveUpFromDown)
RF_UI_PLAIN(MoveDownFromUpAnimaiton, MoveDownFromUp)
RF_UI_PLAIN(MoveLeftFromRightAnimation, MoveLeftFromRight)
RF_UI_PLAIN(MoveRightFromLeftAnimation, MoveRightFromLeft)
RF_UI_PLAIN(MoveToCenterAnimation, MoveToCenter)
RF_UI_PLAIN(MoveFromCenterAnimation, MoveFromCenter)
RF_UI_PLAIN(MoveToInitPosAnimation, MoveToInitPos)
RF_UI_PLAIN(StayAnimaiton, Stay)
#undef RF_UI_PLAIN

#define RF_UI_TO_POINT(Name, Kind)                                                                 \
    class Name : public TableAnimation {                                                           \
    public:                                                                                        \
        Name() : TableAnimation(UIAnimationKind::Kind) {}                                          \
        Name(engine::ui::RectTransform* rt, engine::Vec2 point, engine::Ease ease, float duration) \
            : TableAnimation(UIAnimationKind::Kind, rt, ease, duration) {                          \
            _targetPos = point;                                                                    \
        }                                                                                          \
    };

RF_UI_TO_POINT(MoveToAnchorPosAnimation, MoveToAnchorPos)
RF_UI_TO_POINT(MoveToLocalPosAnimation, MoveToLocalPos)
#undef RF_UI_TO_POINT

class FloatUpAndDownAnimation : public TableAnimation {
public:
    FloatUpAndDownAnimation() : TableAnimation(UIAnimationKind::FloatUpAndDown) {}
    FloatUpAndDownAnimation(engine::ui::RectTransform* rt, float amplitude, engine::Ease ease, float duration)
        : TableAnimation(UIAnimationKind::FloatUpAndDown, rt, ease, duration) {
        _amplitude = amplitude;
    }
};

// Drives a canvas group's alpha; it has no element rectangle.
class FadeInOutAnimation : public TableAnimation {
public:
    FadeInOutAnimation(engine::ui::CanvasGroup* canvasGroup, float startValue, float endValue,
                       float duration);
};

class ScaleInOutAnimation : public TableAnimation {
public:
    ScaleInOutAnimation(engine::ui::RectTransform* rt, float startValue, float endValue, engine::Ease ease,
                        float duration)
        : TableAnimation(UIAnimationKind::ScaleInOut, rt, ease, duration) {
        _startValue = startValue;
        _endValue = endValue;
    }
};

// Two elements that come together from beyond half the background's height (or leave to it).
#define RF_UI_TWO(Name, Kind)                                                             \
    class Name : public TableAnimation {                                                  \
    public:                                                                               \
        Name(engine::ui::RectTransform* bgRect, engine::ui::RectTransform* topRect,       \
             engine::ui::RectTransform* downRect, engine::Ease ease, float duration = 0); \
    };

RF_UI_TWO(DownAndUpAnimation, DownAndUp)
RF_UI_TWO(DownAndUpLeaveAnimation, DownAndUpLeave)
#undef RF_UI_TWO

}  // namespace UIFramework
