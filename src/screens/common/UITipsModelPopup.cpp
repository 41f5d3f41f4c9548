/*
 * Runs a toast's whole life on tweens: fade, slide, hold, then back to the pool. The init methods
 * set the text and pick one of two paths, and both paths go through play with their own start, end
 * and hold. play first resets alpha, parent, position and scale, because a pooled object still
 * carries the values of its last showing. Fade and slide form one sequence, whose completion
 * starts the hold.
 */
#include "screens/common/UITipsModelPopup.h"

#include "engine/anim/Tweens.h"
#include "engine/canvas/Screen.h"
#include "engine/scene/GameObject.h"
#include "foundation/ResourceManager.h"
#include "ui/UIController.h"

namespace Ruinfield {

void UITipsModelPopup::describe(engine::Fields<UITipsModelPopup>& f) {
    f("_canvasGroup", &UITipsModelPopup::_canvasGroup)("_rect", &UITipsModelPopup::_rect)(
        "_content", &UITipsModelPopup::_content)("_fadeInTime", &UITipsModelPopup::_fadeInTime)(
        "_fadeOutTime", &UITipsModelPopup::_fadeOutTime)("_moveInTime", &UITipsModelPopup::_moveInTime)(
        "_stayTime", &UITipsModelPopup::_stayTime);
}

namespace {

// Half the screen height, as a whole number of reference units.
float halfHeight() {
    // The division is done on integers: a height of 1335 gives 667, not 667.5.
    return float(int(engine::ui::Screen::height()) / 2);
}

// Both closures test a Ref, so a group destroyed in mid-fade reads as alpha 0 and takes no more
// writes.
engine::Tween fadeGroup(engine::ui::CanvasGroup& g, float end, float duration) {
    engine::Ref<engine::ui::CanvasGroup> ref(&g);
    return engine::Tweens::to(engine::Delegate<float()>(g, [ref] { return ref ? ref->alpha() : 0.0f; }),
                              engine::Action<float>(g,
                                                    [ref](float a) {
                                                        if (ref) ref->setAlpha(a);
                                                    }),
                              end, duration)
        .setTarget(g);
}

}  // namespace

void UITipsModelPopup::awake() {
    // With a screen height of 1334 the toast rests at y = 667 - 300 = 367.
    _endPos = engine::Vec2(0, halfHeight() - 300);
}

void UITipsModelPopup::Init(int contentId, engine::Action<> callback) {
    if (_content) _content->SetText(contentId);
    PlayAnim(std::move(callback));
}

void UITipsModelPopup::Init(const std::string& text, engine::Action<> callback) {
    if (_content) _content->setText(text);
    PlayAnim(std::move(callback));
}

void UITipsModelPopup::InitUseProp(const std::string& text, engine::Action<> callback) {
    if (_content) _content->setText(text);
    PlayUsePropAnim(std::move(callback));
}

void UITipsModelPopup::PlayAnim(engine::Action<> callback) {
    play(engine::Vec3(0, halfHeight(), 0), _endPos, _stayTime, std::move(callback));
}

void UITipsModelPopup::PlayUsePropAnim(engine::Action<> callback) {
    play(engine::Vec3(0, 200, 0), engine::Vec2(0, 400), 0, std::move(callback));
}

void UITipsModelPopup::play(engine::Vec3 start, engine::Vec2 end, float stay, engine::Action<> callback) {
    if (_canvasGroup) _canvasGroup->setAlpha(0);
    if (auto* ui = UIFramework::UIController::Instance()) transform().setParent(ui->FxRoot(), false);
    // Position and scale are local to the parent, so they are set after the parent has changed.
    transform().setLocalPosition(start);
    transform().setLocalScale(engine::Vec3(1));
    // A sequence left from an earlier showing would move the same object, so it is stopped before
    // the new one replaces it.
    _sequence.kill();
    _sequence = engine::Tweens::sequence();
    // Appended tweens run one after the other. With the default times the standard toast takes 0.2
    // + 0.3 + 3 + 0.5 = 4 seconds, and the build mode one, with no stay, takes 1 second.
    if (_canvasGroup) _sequence.append(fadeGroup(*_canvasGroup, 1, _fadeInTime));
    if (_rect) {
        engine::Ref<engine::ui::RectTransform> r = _rect;
        _sequence.append(
            engine::Tweens::to(engine::Delegate<engine::Vec2()>(
                                   *_rect, [r] { return r ? r->anchoredPosition() : engine::Vec2(0); }),
                               engine::Action<engine::Vec2>(*_rect,
                                                            [r](engine::Vec2 v) {
                                                                if (r) r->setAnchoredPosition(v);
                                                            }),
                               end, _moveInTime));
    }
    _sequence.setTarget(*this);
    _sequence.onComplete(engine::Action<>(*this, [this, stay, callback] {
        // The final tween holds the toast fully visible (alpha 1 to 1) before it goes.
        engine::Tween hold = _canvasGroup
                                 ? fadeGroup(*_canvasGroup, 1, _fadeOutTime)
                                 : engine::Tweens::delayedCall(_fadeOutTime, engine::Action<>([] {}));
        // The callback runs before the object goes back to the pool, so the toast is still the
        // caller's at that moment.
        hold.setDelay(stay).setTarget(*this).onComplete(engine::Action<>(*this, [this, callback] {
            callback();
            ResourceManager::Instance()->ReturnObjectToPool(&gameObject());
        }));
    }));
}

}  // namespace Ruinfield
