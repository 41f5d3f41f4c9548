/*
 * Moves one widget between its resting place and a point half a screen away, or scales it, when
 * the item-animation event arrives with its two flags. The resting position is recorded once, on
 * creation, and both ends of every slide are computed from that record and not from where the
 * widget happens to be. Slides and scaling share one tween handle, so a widget has at most one
 * motion under way.
 */
#include "screens/lobby/UIMainPageItemAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/scene/GameObject.h"
#include "foundation/EventArgs.h"
#include "foundation/EventDispatcher.h"

namespace Ruinfield {

namespace {
constexpr float kLeaveSeconds = 0.75f;
constexpr float kBackSeconds = 0.375f;
constexpr float kScaleSeconds = 0.435f;
constexpr float kScaleFrom = 0.8f;

// Tweens one axis of the rect's anchored position.
engine::Tween anchorAxis(engine::ui::RectTransform& rt, bool vertical, float end, float duration) {
    // The setter reads the whole position at each step and replaces one coordinate, so whatever
    // else changes the other axis during the slide is kept.
    engine::ui::RectTransform* r = &rt;
    return engine::Tweens::to(
        engine::Delegate<float()>(
            rt, [r, vertical] { return vertical ? r->anchoredPosition().y : r->anchoredPosition().x; }),
        engine::Action<float>(rt,
                              [r, vertical](float v) {
                                  engine::Vec2 p = r->anchoredPosition();
                                  (vertical ? p.y : p.x) = v;
                                  r->setAnchoredPosition(p);
                              }),
        end, duration);
}
}  // namespace

void UIMainPageItemAnimation::describe(engine::Fields<UIMainPageItemAnimation>& f) {
    f("_type", &UIMainPageItemAnimation::_type);
}

void UIMainPageItemAnimation::awake() {
    _selfRect = dynamic_cast<engine::ui::RectTransform*>(&transform());
    // The widget must stand at its resting place when this runs, because later slides return to
    // this point. Without a RectTransform the reference stays null and OnAnimPlay does nothing.
    if (auto* rect = _selfRect.get()) _startPos = rect->anchoredPosition();
    EventDispatcher::Instance().AddListener(EnumEventType::Event_MainPage_ItemAnimation,
                                            EventHandler(this, &UIMainPageItemAnimation::OnAnimPlay));
}

void UIMainPageItemAnimation::onDestroy() {
    EventDispatcher::Instance().RemoveListener(EnumEventType::Event_MainPage_ItemAnimation,
                                               EventHandler(this, &UIMainPageItemAnimation::OnAnimPlay));
}

void UIMainPageItemAnimation::OnAnimPlay(const BaseEventArgs& args) {
    const auto* flags = dynamic_cast<const EventArgsTwo<bool, bool>*>(&args);
    engine::ui::RectTransform* rect = _selfRect.get();
    if (!flags || !rect || _type == MainPageAnimtionType::None) return;
    const bool back = flags->param1;
    const bool immediate = flags->param2;
    // Half the screen, in the canvas's units, as whole pixels.
    const float halfH = static_cast<float>(static_cast<int>(engine::ui::Screen::height()) / 2);
    // The integer division drops a half: a width of 1335 gives 667, not 667.5.
    const float halfW = static_cast<float>(static_cast<int>(engine::ui::Screen::width()) / 2);

    // A new order replaces the one still playing.
    _tween.kill();
    if (_type == MainPageAnimtionType::Scale) {
        rect->setLocalScale(engine::Vec3(kScaleFrom));
        _tween = engine::Tweens::scale(*rect, back ? 1.0f : 0.0f, kScaleSeconds)
                     .setEase(engine::Ease::OutBack)
                     .setIgnoreTimeScale()
                     .setTarget(*this);
        return;
    }

    // With a resting y of -100 and a screen height of 1334, a Top widget's far end is y = -100 +
    // 667 = 567; x stays as it was.
    engine::Vec2 away = _startPos;
    switch (_type) {
        case MainPageAnimtionType::Top:
            away.y += halfH;
            break;
        case MainPageAnimtionType::Down:
            away.y -= halfH;
            break;
        case MainPageAnimtionType::Left:
            away.x -= halfW;
            break;
        case MainPageAnimtionType::Right:
            away.x += halfW;
            break;
        default:
            return;
    }
    const bool vertical = _type == MainPageAnimtionType::Top || _type == MainPageAnimtionType::Down;
    if (immediate) {
        rect->setAnchoredPosition(back ? _startPos : away);
        return;
    }
    // The slide starts from its proper end even if a cancelled one stopped midway, so the full
    // distance is covered in the fixed time.
    rect->setAnchoredPosition(back ? away : _startPos);
    const engine::Vec2 end = back ? _startPos : away;
    // OutBack overshoots the resting place a little and settles; InBack first pulls back, then
    // leaves. Ignoring the time scale lets both play while the game is paused.
    _tween = anchorAxis(*rect, vertical, vertical ? end.y : end.x, back ? kBackSeconds : kLeaveSeconds)
                 .setEase(back ? engine::Ease::OutBack : engine::Ease::InBack)
                 .setIgnoreTimeScale()
                 .setTarget(*this);
}

}  // namespace Ruinfield
