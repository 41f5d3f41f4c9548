/*
 * Edits the camera distance, camera tilt and display flag held by PlayerMgr, and can unlock all
 * skills. Slider callbacks write the values, and InitWindow reads them back each time the panel
 * opens. The display flag and GameCtrl's InPMGaming together decide the rest: UpdateShowUIText
 * sets the label and the skill row, SetUI the visibility of the page's "bg". The two run as a pair
 * after the flag flips and when a game starts or ends.
 */
#include "screens/stage/UIPMWindow.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "foundation/EventDispatcher.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/stage/GameCtrl.h"
#include "ui/UIController.h"
#include "ui/UIPage.h"

namespace Ruinfield {

void UIPMWindow::describe(engine::Fields<UIPMWindow>& f) {
    f("_funcNode", &UIPMWindow::_funcNode)("_openBtn", &UIPMWindow::_openBtn)(
        "_closeBtn", &UIPMWindow::_closeBtn)("_camDisSldier", &UIPMWindow::_camDisSldier)(
        "_camAngleSlider", &UIPMWindow::_camAngleSlider)("_showUIBtn", &UIPMWindow::_showUIBtn)(
        "_showUIText", &UIPMWindow::_showUIText)("_skillNode", &UIPMWindow::_skillNode)(
        "_skillContent", &UIPMWindow::_skillContent)("_skillItem", &UIPMWindow::_skillItem)(
        "_unlockSkillBtn", &UIPMWindow::_unlockSkillBtn)("_maxAngleX", &UIPMWindow::_maxAngleX);
}

namespace {

void onClick(const engine::Ref<engine::ui::Button>& button, engine::Action<> action) {
    if (engine::ui::Button* b = button.get()) b->onClick.add(std::move(action));
}

}  // namespace

void UIPMWindow::awake() {
    onClick(_openBtn, engine::Action<>(this, &UIPMWindow::OpenWindow));
    onClick(_closeBtn, engine::Action<>(this, &UIPMWindow::CloseWindow));
    onClick(_showUIBtn, engine::Action<>(this, &UIPMWindow::OnShowUIBtnClick));
    if (engine::ui::Slider* s = _camDisSldier.get())
        s->onValueChanged.add(engine::Action<float>(this, &UIPMWindow::OnCamDisValueChange));
    if (engine::ui::Slider* s = _camAngleSlider.get())
        s->onValueChanged.add(engine::Action<float>(this, &UIPMWindow::OnCamAngleValueChange));
    onClick(_unlockSkillBtn, engine::Action<>(this, &UIPMWindow::OnUnlockSkillBtnClick));
    auto& bus = EventDispatcher::Instance();
    bus.AddListener(EnumEventType::Event_PM_GameStart, EventHandler(this, &UIPMWindow::OnGameStart));
    bus.AddListener(EnumEventType::Event_Game_End, EventHandler(this, &UIPMWindow::OnGameEnd));
}

// Takes off the two listeners added in awake, naming the same object and methods, so that no event
// is sent to a destroyed panel.
void UIPMWindow::onDestroy() {
    auto& bus = EventDispatcher::Instance();
    bus.RemoveListener(EnumEventType::Event_PM_GameStart, EventHandler(this, &UIPMWindow::OnGameStart));
    bus.RemoveListener(EnumEventType::Event_Game_End, EventHandler(this, &UIPMWindow::OnGameEnd));
}

void UIPMWindow::Init() {
    CloseWindow();
    UpdateShowUIText();
}

void UIPMWindow::OpenWindow() {
    if (engine::GameObject* node = _funcNode.get()) node->setActive(true);
    InitWindow();
}

void UIPMWindow::CloseWindow() {
    if (engine::GameObject* node = _funcNode.get()) node->setActive(false);
}

void UIPMWindow::InitWindow() {
    const PlayerMgr& pm = PlayerMgr::Instance();
    if (engine::ui::Slider* s = _camDisSldier.get()) s->setValue(pm.PM_CamDistance());
    // The slider holds a share of _maxAngleX: with 45, a stored angle of 9 puts it at 0.2, and
    // OnCamAngleValueChange turns 0.2 back into 9. A maximum of 0 would divide by zero, so the
    // slider then goes to 0. The distance slider is not scaled.
    if (engine::ui::Slider* s = _camAngleSlider.get())
        s->setValue(_maxAngleX > 0 ? pm.PM_CamAngleX() / _maxAngleX : 0);
}

void UIPMWindow::OnCamDisValueChange(float value) {
    PlayerMgr::Instance().SetCamDistance(value);
}

void UIPMWindow::OnCamAngleValueChange(float value) {
    PlayerMgr::Instance().SetCamAngleX(_maxAngleX * value);
}

void UIPMWindow::OnShowUIBtnClick() {
    PlayerMgr& pm = PlayerMgr::Instance();
    // The flag flips first because both calls below read it back from PlayerMgr.
    pm.SetShowUI(!pm.PM_ShowUI());
    UpdateShowUIText();
    SetUI();
}

void UIPMWindow::UpdateShowUIText() {
    const bool show = PlayerMgr::Instance().PM_ShowUI();
    // The label names what the next tap will do, so it offers hiding while the display is shown.
    if (UIFramework::MyText* text = _showUIText.get()) text->setText(show ? kHideUIText : kShowUIText);
    // The panel's own skill row appears only when the display is hidden during a tuning run, since
    // the page's "bg" is then invisible too.
    if (show || !GameCtrl::Instance().InPMGaming())
        HideSkillPanel();
    else
        OpenSkillPanel();
}

void UIPMWindow::OpenSkillPanel() {
    if (engine::GameObject* node = _skillNode.get()) node->setActive(true);
    InitSkillContent();
}

void UIPMWindow::HideSkillPanel() {
    if (engine::GameObject* node = _skillNode.get()) node->setActive(false);
}

void UIPMWindow::InitSkillContent() {
    engine::Transform* content = _skillContent.get();
    UISkillPanelSkillItem* item = _skillItem.get();
    // Without a parent or a template nothing is touched, so any cells already there remain.
    if (!content || !item) return;
    engine::World& world = engine::Runtime::get().world();
    // The row is rebuilt at each opening, and old cells go first so they do not pile up. The
    // template must not be a child of _skillContent, or it would be destroyed with them.
    for (engine::Transform* child : content->children()) world.destroy(&child->gameObject());
    for (SkillUse& skill : PlayerMgr::Instance().Skills()) {
        engine::GameObject* copy = engine::instantiate(item->gameObject(), content);
        if (!copy) continue;
        copy->setActive(true);
        if (auto* cell = copy->getComponent<UISkillPanelSkillItem>()) cell->InitData(skill);
    }
}

void UIPMWindow::SetUI() {
    // False only when the flag is off during a tuning run. Outside a run "bg" stays visible
    // whatever the flag says, so the end of a run brings it back.
    const bool visible = PlayerMgr::Instance().PM_ShowUI() || !GameCtrl::Instance().InPMGaming();
    auto* ui = UIFramework::UIController::Instance();
    UIFramework::UIPage* page = ui ? ui->CurrentPage() : nullptr;
    engine::Transform* bg = page ? page->transform().find("bg") : nullptr;
    if (!bg) return;
    auto* group = bg->gameObject().getOrAddComponent<engine::ui::CanvasGroup>();
    // The object stays active and only its group changes: at alpha 0 it must also stop taking
    // input, or invisible buttons would still catch taps.
    group->setAlpha(visible ? 1.0f : 0.0f);
    group->setInteractable(visible);
    group->setBlocksRaycasts(visible);
}

void UIPMWindow::OnGameStart(const BaseEventArgs&) {
    UpdateShowUIText();
    SetUI();
}

void UIPMWindow::OnGameEnd(const BaseEventArgs&) {
    UpdateShowUIText();
    SetUI();
}

void UIPMWindow::OnUnlockSkillBtnClick() {
    PlayerMgr::Instance().PM_UnlockAllSkill();
}

}  // namespace Ruinfield
