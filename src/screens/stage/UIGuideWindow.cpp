/*
 * Runs the visible side of the tutorial steps and passes the taps of steps 102 and 103 on to the
 * stage page. InitWindow hides every group, then for step 101 shows _101Go_new and places its two
 * tips from positions the page reports. The page is looked up again at each use, so while another
 * page is current the tips stay where they are and taps do nothing.
 */
#include "screens/stage/UIGuideWindow.h"

#include "engine/scene/GameObject.h"
#include "screens/stage/UIGamePage.h"
#include "ui/UIController.h"

namespace Ruinfield {

namespace {

// Null when there is no controller, no current page, or a current page of another kind.
UIGamePage* gamePage() {
    UIFramework::UIController* ui = UIFramework::UIController::Instance();
    return ui ? dynamic_cast<UIGamePage*>(ui->CurrentPage()) : nullptr;
}

void show(const engine::ObjectRef& o, bool on) {
    if (engine::GameObject* g = o.get()) g->setActive(on);
}

// Places `tip` at a world point, then moves it by `dy` reference units.
void placeTip(engine::ui::RectTransform* tip, engine::Vec3 world, float dy) {
    if (!tip) return;
    // The world position must be set first: the next line reads back the anchored position it
    // produces and shifts that.
    tip->setPosition(world);
    tip->setAnchoredPosition(tip->anchoredPosition() + engine::Vec2(0, dy));
}

}  // namespace

void UIGuideWindow::describe(engine::Fields<UIGuideWindow>& f) {
    f("_101Go", &UIGuideWindow::_101Go)("_102Go", &UIGuideWindow::_102Go)("_103Go", &UIGuideWindow::_103Go)(
        "_101Go_new", &UIGuideWindow::_101Go_new)("_oilTipsRect", &UIGuideWindow::_oilTipsRect)(
        "_skillTipsRect", &UIGuideWindow::_skillTipsRect);
}

void UIGuideWindow::awake() {
    if (engine::GameObject* g = _102Go.get())
        if (auto* b = g->getComponent<engine::ui::Button>())
            b->onClick.add(engine::Action<>(this, &UIGuideWindow::On102GoClick));
    if (engine::GameObject* g = _103Go.get())
        if (auto* b = g->getComponent<engine::ui::Button>())
            b->onClick.add(engine::Action<>(this, &UIGuideWindow::On103GoClick));
}

void UIGuideWindow::InitWindow(const std::any& arg) {
    show(_101Go, false);
    show(_102Go, false);
    show(_103Go, false);
    show(_101Go_new, false);
    // The pointer form of any_cast gives null for an empty or differently typed argument instead
    // of throwing, which leaves all groups hidden.
    const auto* type = std::any_cast<GuideType>(&arg);
    if (type && *type == GuideType::ClickBuilding_101) {
        show(_101Go_new, true);
        Init101Guide();
    }
}

void UIGuideWindow::Init101Guide() {
    UIGamePage* page = gamePage();
    if (!page) return;
    placeTip(_oilTipsRect.get(), page->GetOilIconPos(), -50);
    placeTip(_skillTipsRect.get(), page->GetFirstSkillPos(), 60);
}

void UIGuideWindow::On102GoClick() {
    if (UIGamePage* page = gamePage()) page->OnGuideClickUseSkill_102();
}

void UIGuideWindow::On103GoClick() {
    if (UIGamePage* page = gamePage()) page->OnGuideClickLookOil_103();
}

}  // namespace Ruinfield
