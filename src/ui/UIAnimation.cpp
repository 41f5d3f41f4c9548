/*
 * Plays a panel animation by looking up a table row that says where to put the element first and
 * where to tween it. Play sets up the completion listeners, raises the input blocker and hands
 * over to DoAnimation, which places the element, builds the tween and hooks the listeners to its
 * end. Rows that return to a start position use the one the constructor captured, so the element
 * must be at its resting place when the animation is constructed. Blocker and listeners have to be
 * in place before DoAnimation runs, because it can complete on the spot.
 */
#include "ui/UIAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "ui/UIController.h"
#include "ui/UIPrefabPath.h"

#include <algorithm>
#include <array>

namespace UIFramework {

using engine::Ease;
using engine::Tween;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;
using engine::ui::RectTransform;

namespace {

// Where the element is put before the tween starts.
enum class Place {
    None,
    Centre,
    CentreAfterRead,  // reads y and height first, then goes to the centre
    BelowInit,        // (init x, init y - height)
    AboveInit,        // (init x, init y + height)
    RightOfInit,      // (init x + width, init y)
    LeftOfInit,       // (init x - width, init y)
    LeftAboveInit,    // (init x - width, init y + height)
    AlphaStart,
    ScaleStart,
    TwoApart,  // top half the background's height above its position, lower element below
};

// What the tween does.
enum class Move {
    Up,          // y by + height x percent
    Down,        // y by - height x percent
    Left,        // x by - width x percent
    Right,       // x by + width x percent
    UpFromRead,  // y to the y read before placing + height
    ToInitY,
    ToInitX,
    ToInit,
    ToLeftAboveInit,
    ToPoint,
    ToLocalPoint,
    Stay,
    Alpha,
    Scale,
    Float,
    TwoTogether,
    TwoApart,
};

// Place and move run one after the other, so rows combine them freely: Centre with Down first
// jumps to the centre and then slides down from there.
struct Row {
    Place place;
    Move move;
    bool fixedDuration;  // always NORMAL, whatever was given
    bool unscaled;       // runs on real time
};

// One row per kind, in the order of UIAnimationKind.
constexpr std::array<Row, 23> kRows{{
    {Place::None, Move::Up, true, false},                     // MoveUp
    {Place::None, Move::Down, true, true},                    // MoveDown
    {Place::None, Move::Left, true, false},                   // MoveLeft
    {Place::None, Move::Right, true, false},                  // MoveRight
    {Place::CentreAfterRead, Move::UpFromRead, true, false},  // MoveUpFromCenter
    {Place::Centre, Move::Down, true, true},                  // MoveDownFromCenter
    {Place::Centre, Move::Left, true, false},                 // MoveLeftFromCenter
    {Place::Centre, Move::Right, true, false},                // MoveRightFromCenter
    {Place::BelowInit, Move::ToInitY, true, true},            // MoveUpFromDown
    {Place::AboveInit, Move::ToInitY, true, false},           // MoveDownFromUp
    {Place::RightOfInit, Move::ToInitX, false, false},        // MoveLeftFromRight
    {Place::LeftOfInit, Move::ToInitX, true, false},          // MoveRightFromLeft
    {Place::LeftAboveInit, Move::ToInit, true, false},        // MoveToCenter
    {Place::None, Move::ToLeftAboveInit, true, false},        // MoveFromCenter
    {Place::None, Move::ToInit, false, false},                // MoveToInitPos
    {Place::None, Move::ToPoint, false, false},               // MoveToAnchorPos
    {Place::None, Move::ToLocalPoint, false, false},          // MoveToLocalPos
    {Place::None, Move::Stay, false, true},                   // Stay
    {Place::AlphaStart, Move::Alpha, false, true},            // FadeInOut
    {Place::ScaleStart, Move::Scale, false, true},            // ScaleInOut
    {Place::None, Move::Float, false, false},                 // FloatUpAndDown
    {Place::TwoApart, Move::TwoTogether, true, false},        // DownAndUp
    {Place::None, Move::TwoApart, true, false},               // DownAndUpLeave
}};

// Tweens x alone. The setter reads y afresh at each step, so a change made to y meanwhile is kept
// rather than overwritten.
Tween anchorX(RectTransform& rt, float end, float duration) {
    RectTransform* r = &rt;
    return Tweens::to(engine::Delegate<float()>(rt, [r] { return r->anchoredPosition().x; }),
                      engine::Action<float>(
                          rt, [r](float v) { r->setAnchoredPosition(Vec2(v, r->anchoredPosition().y)); }),
                      end, duration)
        .setTarget(rt);
}

// Counterpart of anchorX: x is read back at each step, so only y is driven.
Tween anchorY(RectTransform& rt, float end, float duration) {
    RectTransform* r = &rt;
    return Tweens::to(engine::Delegate<float()>(rt, [r] { return r->anchoredPosition().y; }),
                      engine::Action<float>(
                          rt, [r](float v) { r->setAnchoredPosition(Vec2(r->anchoredPosition().x, v)); }),
                      end, duration)
        .setTarget(rt);
}

// Drives both coordinates together, for moves whose end differs from the start on both axes;
// anything else that sets the position meanwhile is overwritten.
Tween anchor(RectTransform& rt, Vec2 end, float duration) {
    RectTransform* r = &rt;
    return Tweens::to(engine::Delegate<Vec2()>(rt, [r] { return r->anchoredPosition(); }),
                      engine::Action<Vec2>(rt, [r](Vec2 v) { r->setAnchoredPosition(v); }), end, duration)
        .setTarget(rt);
}

}  // namespace

UIAnimation::UIAnimation() = default;

// The position is captured once, here. Moving the element later does not change where the
// init-based rows start or end, and a null element leaves it at (0, 0).
UIAnimation::UIAnimation(RectTransform* rt, Ease ease, float duration)
    : _UIRectTransform(rt), _animationDuration(duration), _Ease(ease) {
    if (rt) _InitAnchoredPos = rt->anchoredPosition();
}

// Init-based rows keep using the position stored at construction, which is (0, 0) for a
// default-constructed animation.
void UIAnimation::SetParams(RectTransform* rt, Ease ease, float duration) {
    _UIRectTransform = rt;
    _Ease = ease;
    _animationDuration = duration;
}

// The listener holds the pointer, not a copy of the event, so the caller's event must live until
// the animation completes. Without a callback, the listeners of the previous play stay and are
// raised again.
void UIAnimation::Play(engine::Event<>* callback) {
    if (callback) {
        // Clearing also removes the blocker's own listener; it is added again below, behind the
        // new one.
        _AnimationCallback.clear();
        _AnimationCallback.add(engine::Action<>(*this, [callback] { (*callback)(); }));
    }
    // Must come before DoAnimation: a missing target completes inside that call, and a blocker
    // raised afterwards would have nothing left to lower it.
    if (UIController* c = UIController::Instance()) c->ShowBlocker();
    // Created once and kept in a member, so the contains test below looks for the same action on
    // every play and a replay without a callback does not add it twice.
    if (!hideBlocker_)
        hideBlocker_ = engine::Action<>(*this, [] {
            if (UIController* c = UIController::Instance()) c->HideBlocker();
        });
    if (!_AnimationCallback.contains(hideBlocker_)) _AnimationCallback.add(hideBlocker_);
    DoAnimation();
}

// Keeps a move between nothing and one full element size: 1.5 becomes 1 and -0.2 becomes 0, so a
// percent cannot reverse the direction.
void TableAnimation::setPercent(float p) {
    _percent = std::clamp(p, 0.0f, 1.0f);
}

// Leaves the element reference empty; the fade row checks the canvas group instead. The ease is
// linear, and DoAnimation applies linear to fades even after SetEase.
FadeInOutAnimation::FadeInOutAnimation(engine::ui::CanvasGroup* canvasGroup, float startValue, float endValue,
                                       float duration)
    : TableAnimation(UIAnimationKind::FadeInOut) {
    _canvasGroup = canvasGroup;
    _startValue = startValue;
    _endValue = endValue;
    _animationDuration = duration;
    _Ease = Ease::Linear;
}

// The duration parameter is unnamed because both rows run at the fixed duration. The background
// supplies only the height for the offsets; the resting places of the two elements are captured
// here, so they must be in position at construction.
#define RF_UI_TWO_CTOR(Name, Kind)                                                                       \
    Name::Name(RectTransform* bgRect, RectTransform* topRect, RectTransform* downRect, Ease ease, float) \
        : TableAnimation(UIAnimationKind::Kind) {                                                        \
        _UIRectTransform = bgRect;                                                                       \
        if (bgRect) _InitAnchoredPos = bgRect->anchoredPosition();                                       \
        _Ease = ease;                                                                                    \
        _topRect = topRect;                                                                              \
        _downRect = downRect;                                                                            \
        if (topRect) _topPos = topRect->anchoredPosition();                                              \
        if (downRect) _downPos = downRect->anchoredPosition();                                           \
    }
RF_UI_TWO_CTOR(DownAndUpAnimation, DownAndUp)
RF_UI_TWO_CTOR(DownAndUpLeaveAnimation, DownAndUpLeave)
#undef RF_UI_TWO_CTOR

void TableAnimation::DoAnimation() {
    // The kind's number is the row index: MoveUpFromDown is 8 and reads the ninth row. Enum and
    // table must change together, since a table with too few rows still compiles and its tail is
    // zero-filled, which means None and Up.
    const Row& row = kRows[static_cast<std::size_t>(kind_)];
    // For fixed rows the value from the constructor or SetDuration is ignored, although duration()
    // still reports it.
    const float duration = row.fixedDuration ? UIAnimationSpeed::NORMAL : _animationDuration;
    const engine::Action<> done(this, &UIAnimation::InvokeCallback);

    RectTransform* rt = _UIRectTransform.get();
    engine::ui::CanvasGroup* group = _canvasGroup.get();
    RectTransform* top = _topRect.get();
    RectTransform* down = _downRect.get();

    // A missing target starts nothing and completes at once, so no blocker stays up.
    const bool twoElements = row.move == Move::TwoTogether || row.move == Move::TwoApart;
    // Which target counts depends on the move: fades need the group, two-element moves need both
    // elements plus the background for its height, and Stay needs nothing because it is a plain
    // timer.
    const bool missing = row.move == Move::Alpha  ? !group
                         : twoElements            ? (!rt || !top || !down)
                         : row.move == Move::Stay ? false
                                                  : !rt;
    // Raises the listeners synchronously, before Play returns to its caller.
    if (missing) {
        InvokeCallback();
        return;
    }

    // Fades and Stay can arrive here without an element, hence the zero fallback.
    const Vec2 size = rt ? rt->size() : Vec2(0);
    const Vec2 init = _InitAnchoredPos;
    const float half = size.y * 0.5f;
    float readY = 0;

    // Placement is immediate and precedes building the tween, so the tween starts from the new
    // place.
    switch (row.place) {
        case Place::None:
            break;
        case Place::Centre:
            rt->setAnchoredPosition(UIVariable::ScreenCenterPos());
            break;
        // The y must be read before the jump, or the end would be measured from the centre. With y
        // at -300 and height 800 the element ends at 500, wherever the centre lies.
        case Place::CentreAfterRead:
            readY = rt->anchoredPosition().y;
            rt->setAnchoredPosition(UIVariable::ScreenCenterPos());
            break;
        // With init y 0 and height 600 the element starts at -600, and ToInitY then brings it up
        // to 0.
        case Place::BelowInit:
            rt->setAnchoredPosition(Vec2(init.x, init.y - size.y));
            break;
        case Place::AboveInit:
            rt->setAnchoredPosition(Vec2(init.x, init.y + size.y));
            break;
        case Place::RightOfInit:
            rt->setAnchoredPosition(Vec2(init.x + size.x, init.y));
            break;
        case Place::LeftOfInit:
            rt->setAnchoredPosition(Vec2(init.x - size.x, init.y));
            break;
        case Place::LeftAboveInit:
            rt->setAnchoredPosition(Vec2(init.x - size.x, init.y + size.y));
            break;
        case Place::AlphaStart:
            group->setAlpha(_startValue);
            break;
        case Place::ScaleStart:
            rt->setLocalScale(Vec3(_startValue));
            break;
        // With a background 1000 high, a top element resting at y 200 starts at 700 and a lower
        // one resting at -200 starts at -700.
        case Place::TwoApart:
            top->setAnchoredPosition(Vec2(_topPos.x, _topPos.y + half));
            down->setAnchoredPosition(Vec2(_downPos.x, _downPos.y - half));
            break;
    }

    // Read after placing, so relative moves from the centre are measured from the centre and not
    // from where the element was before.
    const Vec2 now = rt ? rt->anchoredPosition() : Vec2(0);
    Tween t;
    switch (row.move) {
        // At y 100 with height 400 and percent 0.5 the end is 300.
        case Move::Up:
            t = anchorY(*rt, now.y + size.y * _percent, duration);
            break;
        case Move::Down:
            t = anchorY(*rt, now.y - size.y * _percent, duration);
            break;
        case Move::Left:
            t = anchorX(*rt, now.x - size.x * _percent, duration);
            break;
        case Move::Right:
            t = anchorX(*rt, now.x + size.x * _percent, duration);
            break;
        case Move::UpFromRead:
            t = anchorY(*rt, readY + size.y, duration);
            break;
        // Tweening one axis is enough, since placement has already set x to its init value.
        case Move::ToInitY:
            t = anchorY(*rt, init.y, duration);
            break;
        case Move::ToInitX:
            t = anchorX(*rt, init.x, duration);
            break;
        case Move::ToInit:
            t = anchor(*rt, init, duration);
            break;
        case Move::ToLeftAboveInit:
            t = anchor(*rt, Vec2(init.x - size.x, init.y + size.y), duration);
            break;
        case Move::ToPoint:
            t = anchor(*rt, _targetPos, duration);
            break;
        // Works on the local position instead of the anchored one, and takes z to 0.
        case Move::ToLocalPoint:
            t = Tweens::localMove(*rt, Vec3(_targetPos, 0), duration);
            break;
        // Returns early because t holds no tween here for the shared ease and completion steps
        // below; the delayed call raises the listeners itself.
        case Move::Stay:
            Tweens::delayedCall(duration, done, true);
            return;
        case Move::Alpha: {
            engine::ui::CanvasGroup* g = group;
            t = Tweens::to(engine::Delegate<float()>(*g, [g] { return g->alpha(); }),
                           engine::Action<float>(*g, [g](float a) { g->setAlpha(a); }), _endValue, duration)
                    .setTarget(*g);
            break;
        }
        case Move::Scale:
            t = Tweens::scale(*rt, _endValue, duration);
            break;
        // One loop goes up, down and back to the start: from y 50 with amplitude 10 it visits 60,
        // 40 and 50. Ending where it began lets the restart happen without a jump.
        case Move::Float: {
            const Vec3 p = rt->localPosition();
            Tweens::localPath(*rt, {Vec3(p.x, p.y + _amplitude, p.z), Vec3(p.x, p.y - _amplitude, p.z), p},
                              duration, engine::PathType::Linear, 10)
                .setEase(_Ease)
                .setLoops(-1, engine::LoopType::Restart);
            return;  // never completes
        }
        // Both tweens last equally long, but only the lower one goes into t and carries the
        // completion, so the listeners are raised once. The top one therefore needs its ease set
        // here.
        case Move::TwoTogether:
            anchorY(*top, _topPos.y, duration).setEase(_Ease);
            t = anchorY(*down, _downPos.y, duration);
            break;
        // Starts from wherever the elements are now and ends at the places TwoApart placement
        // would give them.
        case Move::TwoApart:
            anchorY(*top, _topPos.y + half, duration).setEase(_Ease);
            t = anchorY(*down, _downPos.y - half, duration);
            break;
    }
    t.setEase(row.move == Move::Alpha ? Ease::Linear : _Ease);
    // Such rows keep running while the time scale is zero, for instance when the game is paused.
    if (row.unscaled) t.setIgnoreTimeScale(true);
    t.onComplete(done);
}

}  // namespace UIFramework
