/*
 * Puts a mark at a touch point under the effects root and either pulses it or just shows it.
 * InitAnimation and InitPos share place, which stops a running pulse and restores size and
 * opacity, so one mark serves shot after shot.
 */
#include "screens/stage/UIFxTouchAimModel.h"

#include "engine/anim/Tweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/core/Random.h"
#include "foundation/EventDispatcher.h"
#include "screens/common/GraphicFade.h"
#include "ui/UIController.h"

namespace Ruinfield {

void UIFxTouchAimModel::awake() {
    _img = gameObject().getComponent<engine::ui::Image>();
    EventDispatcher::Instance().AddListener(EnumEventType::Event_Game_End,
                                            EventHandler(this, &UIFxTouchAimModel::OnGameEnd));
}

void UIFxTouchAimModel::onDestroy() {
    EventDispatcher::Instance().RemoveListener(EnumEventType::Event_Game_End,
                                               EventHandler(this, &UIFxTouchAimModel::OnGameEnd));
}

void UIFxTouchAimModel::OnGameEnd(const BaseEventArgs&) {
    // A pulse still running would fade the mark back in over the way out of the stage.
    _sequence.kill();
    if (_img) SetAlpha(*_img, 0);
}

void UIFxTouchAimModel::place(const std::vector<std::any>& args) {
    engine::Vec2 screen(0);
    if (!args.empty())
        if (const auto* p = std::any_cast<engine::Vec2>(&args[0])) screen = *p;
    auto* ui = UIFramework::UIController::Instance();
    auto* root = ui ? dynamic_cast<engine::ui::RectTransform*>(ui->FxRoot()) : nullptr;
    // The touch comes in the window's real pixels; the canvas counts logical ones.
    const engine::Vec2 local =
        root ? root->screenToLocal(engine::ui::Screen::fromInput(screen)) : engine::Vec2(0);
    engine::Transform& t = transform();
    // The parent is set first, because the position below is in the root's coordinates.
    t.setParent(root, false);
    t.setLocalPosition(engine::Vec3(local.x, local.y, 0));
    t.setLocalScale(engine::Vec3(1));
    t.setLocalEulerAngles(engine::Vec3(0, 0, float(engine::Random::range(0, 360))));
    // Stopped before scale and alpha are restored; a pulse cut off at 1.05 and 0.75 then starts
    // again from 1 and 1.
    _sequence.kill();
    t.setLocalScale(engine::Vec3(1));
    if (_img) SetAlpha(*_img, 1);
}

void UIFxTouchAimModel::InitAnimation(const std::vector<std::any>& args) {
    place(args);
    _sequence = engine::Tweens::sequence();
    _sequence.append(engine::Tweens::scale(transform(), 1.1f, 0.2f));
    // Joined to the scaling, so the whole pulse takes 0.2 seconds, not 0.4.
    if (_img) _sequence.join(FadeGraphic(*_img, 0.5f, 0.2f));
    _sequence.setIgnoreTimeScale(true);
    _sequence.setTarget(*this);
    _sequence.onComplete(engine::Action<>(*this, [this] {
        // The fade stops at 0.5, so without this the mark would stay half visible.
        if (_img) SetAlpha(*_img, 0);
    }));
}

void UIFxTouchAimModel::InitPos(const std::vector<std::any>& args) {
    place(args);
}

}  // namespace Ruinfield
