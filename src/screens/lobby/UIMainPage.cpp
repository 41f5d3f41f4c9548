/*
 * Runs the lobby: wallet, badges, upgrade items, stage cells and the buttons leading to play,
 * building and the windows. Awake wires buttons and events once, while InitPage refreshes
 * everything on each visit and may start the first stage or open the rating prompt. Between visits
 * the event handlers update only the part their event concerns. Window buttons share
 * OpenWindowDelayed, which signals the item animation and opens the window after a short delay.
 */
#include "screens/lobby/UIMainPage.h"

#include "screens/common/RefuseShake.h"

#include "engine/anim/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventArgs.h"
#include "foundation/EventDispatcher.h"
#include "game/ads/IAAMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/config/SkillMgr.h"
#include "game/config/StageMgr.h"
#include "game/config/UnitConvertMgr.h"
#include "game/guide/GameGuideCtrl.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/stage/GameCtrl.h"
#include "platform/PlatformFactory.h"
#include "screens/arsenal/UIWeaponWindow.h"
#include "screens/common/LayoutCheck.h"
#include "screens/common/ScreenText.h"
#include "screens/common/TopInset.h"
#include "screens/common/WindowKeys.h"
#include "screens/handbook/UIHandbookWindow.h"
#include "screens/lobby/UICommentWindow.h"
#include "screens/lobby/UILoadingPage.h"
#include "screens/lobby/UIMainPageLvItem.h"
#include "screens/lobby/UIMainPageUpItem.h"
#include "screens/lobby/UISettingWindow.h"
#include "screens/shop/UIShopPopup.h"
#include "screens/tasks/UITaskWindow.h"
#include "ui/EventTriggerListener.h"
#include "ui/MyButton.h"
#include "ui/MyText.h"
#include "ui/RedDotItem.h"
#include "ui/UIController.h"
#include "ui/UIPrefabPath.h"

#include <utility>

namespace Ruinfield {

namespace {

constexpr int kStageTextId = 8;         // "{0}" is the stage number
constexpr float kDownWithBanner = 170;  // room for the banner advertisement
constexpr float kDownWithoutBanner = 20;

using UIFramework::UIController;
using UIFramework::UIPrefabPath;

PlayerMgr& player() {
    return PlayerMgr::Instance();
}

// A layout may lack a badge, in which case there is nothing to check.
void checkBadge(const engine::Ref<UIFramework::RedDotItem>& badge) {
    if (UIFramework::RedDotItem* item = badge.get()) item->Check();
}

void setButtonActive(const engine::Ref<UIFramework::MyButton>& button, bool active) {
    if (UIFramework::MyButton* b = button.get()) b->gameObject().setActive(active);
}

// Opens a lobby window over the page, hiding the one shown before.
void openLobbyWindow(const std::string& path, const std::any& arg = {}) {
    UIController* ui = UIController::Instance();
    if (!ui || !hasLayout(path)) return;
    ui->OpenWindow<UIFramework::UIWindow>(path, arg, false, true);
}

}  // namespace

void UIMainPage::describe(engine::Fields<UIMainPage>& f) {
    using P = UIMainPage;
    f("_bgImgGo", &P::_bgImgGo)("_topRect", &P::_topRect)("_moneyBg", &P::_moneyBg)(
        "_moneyImg", &P::_moneyImg)("_moneyText", &P::_moneyText)("_diamondBg", &P::_diamondBg)(
        "_diamondImg", &P::_diamondImg)("_diamondText", &P::_diamondText)("_buildBg", &P::_buildBg)(
        "_buildImg", &P::_buildImg)("_buildText", &P::_buildText)("_settingBtn", &P::_settingBtn)(
        "_taskBtn", &P::_taskBtn)("_taskBtn_redDot", &P::_taskBtn_redDot)("_handbookBtn", &P::_handbookBtn)(
        "_handbookBtn_redDot", &P::_handbookBtn_redDot)("_shopBtn_min", &P::_shopBtn_min)(
        "_lvText", &P::_lvText)("_lvContent", &P::_lvContent)("_lvItem", &P::_lvItem)(
        "_downRect", &P::_downRect)("_playBtn", &P::_playBtn)("_powerItem", &P::_powerItem)(
        "_intervalItem", &P::_intervalItem)("_oilItem", &P::_oilItem)("_buildBtn", &P::_buildBtn)(
        "_buildBtn_redDot", &P::_buildBtn_redDot)("_shopBtn", &P::_shopBtn)("_weaponBtn", &P::_weaponBtn)(
        "_weaponBtn_redDot", &P::_weaponBtn_redDot)("_bonusLevelTextGo", &P::_bonusLevelTextGo);
}

void UIMainPage::awake() {
    if (engine::ui::RectTransform* top = _topRect.get()) StepBelowTopInset(*top);
    // The resting place of the money panel, to which OnMainPageUpNotMoney returns it before each
    // shake.
    if (engine::GameObject* money = _moneyBg.get()) _localPos = money->transform().localPosition();

    // Pairs each button with its handler; a button absent from the layout is skipped, so a new one
    // needs only its row here.
    const std::pair<engine::Ref<UIFramework::MyButton>*, void (UIMainPage::*)()> buttons[] = {
        {&_playBtn, &UIMainPage::OnPlayBtnClick},         {&_buildBtn, &UIMainPage::OnBuildBtnClick},
        {&_settingBtn, &UIMainPage::OnSettingBtnClick},   {&_taskBtn, &UIMainPage::OnTaskBtnClick},
        {&_handbookBtn, &UIMainPage::OnHandbookBtnClick}, {&_weaponBtn, &UIMainPage::OnWeaponBtnClick},
        {&_shopBtn, &UIMainPage::OnShopBtnClick},         {&_shopBtn_min, &UIMainPage::OnShopMinBtnClick},
    };
    for (const auto& [button, handler] : buttons)
        if (UIFramework::MyButton* b = button->get()) b->onClick.add(engine::Action<>(this, handler));
    listen(true);
    // A touch on the background counts as a press of the play button.
    if (engine::GameObject* bg = _bgImgGo.get())
        EventTriggerListener::Get(*bg)->SetEventHandle(EnumTouchEventType::OnClick,
                                                       OnTouchEventHandle(this, &UIMainPage::playBtnTouched));
}

void UIMainPage::onDestroy() {
    listen(false);
}

// The same table adds in awake and removes in onDestroy, so the two cannot drift apart.
void UIMainPage::listen(bool add) {
    EventDispatcher::Instance().SetListeners(
        add, this,
        {
            {EnumEventType::Event_Player_Money, &UIMainPage::UpdateMoney},
            {EnumEventType::Event_Player_Diamond, &UIMainPage::UpdateDiamond},
            {EnumEventType::Event_Player_BuildPiece, &UIMainPage::UpdateBuildPiece},
            {EnumEventType::Event_MainPageUpNotMoney, &UIMainPage::OnMainPageUpNotMoney},
            {EnumEventType::Event_IAP_NoAds, &UIMainPage::OnRemoveAds},
            {EnumEventType::Event_Task_Daily_GainReward, &UIMainPage::OnDailyGainReward},
            {EnumEventType::Event_Task_Daily_AddProNum, &UIMainPage::OnTaskProChanged},
            {EnumEventType::Event_Task_Daily_HadGainTaskProsChanged, &UIMainPage::OnTaskProChanged},
            {EnumEventType::Event_Handbook_GainReward, &UIMainPage::OnGainHandbookReward},
            {EnumEventType::Event_Skill_Unlock, &UIMainPage::OnWeaponUnlock},
            {EnumEventType::Event_Weapon_Unlock, &UIMainPage::OnWeaponUnlock},
        });
}

void UIMainPage::InitPage(const std::any&) {
    if (UIController* ui = UIController::Instance()) ui->HideBlocker();
    PlaceDownRect();
    // The first value is true on arrival here and false when OpenWindowDelayed is about to open a
    // window.
    EventDispatcher::Instance().TriggerEvent(
        EventArgsTwo<bool, bool>(EnumEventType::Event_MainPage_ItemAnimation, true, false));
    // A filler argument: the three handlers ignore it and read the player's current values.
    const BaseEventArgs none(EnumEventType::Event_Player_Money);
    UpdateMoney(none);
    UpdateDiamond(none);
    // Also checks the build button's badge, which is why that one is missing from the checks
    // below.
    UpdateBuildPiece(none);
    checkBadge(_taskBtn_redDot);
    checkBadge(_handbookBtn_redDot);
    // What was unlocked away from the lobby (a skill from the random box) shows on return.
    checkBadge(_weaponBtn_redDot);
    for (const auto* item : {&_powerItem, &_intervalItem, &_oilItem})
        if (UIMainPageUpItem* i = item->get()) i->InitData();
    LvItemInit();

    const int stageNum = player().CurrentStageNum();
    GameGuideCtrl* guide = GameGuideCtrl::Instance();
    // A new player goes straight into play until this guide step is complete. The rest of the
    // method still runs, so the lobby is fully set up behind the stage; UILoadingPage then sees
    // that the stage is no longer idle and leaves its music alone.
    if (stageNum <= 1 && guide && !guide->CheckComplete(GuideType::LookOil_103)) OnPlayBtnClick();

    IAAMgr::Instance().ShowBanner();
    const StageConfig* row = StageMgr::Instance().GetStageConfig(player().CurrentStageId());
    // A stage without a configuration row counts as an ordinary one and hides the bonus label.
    if (engine::GameObject* bonus = _bonusLevelTextGo.get())
        bonus->setActive(row && row->stageType == StageType::Reward);
    // Both shop buttons stay hidden through stages 1 and 2 and can first appear at stage 3.
    setButtonActive(_shopBtn, stageNum > 2);
    setButtonActive(_shopBtn_min, stageNum > 2 && !player().GetIAPNoAllAd());

    GameCtrl& stage = GameCtrl::Instance();
    if (stage.IsPassStage()) {
        // The pass is used up before the prompt is considered, so returning to the lobby without
        // passing another stage does not ask again.
        stage.SetIsPassStage(false);
        if (player().IsShouldShowComment() && hasLayout(UIPrefabPath::UI_CommentWindow))
            if (UIController* ui = UIController::Instance())
                ui->OpenWindow<UICommentWindow>(UIPrefabPath::UI_CommentWindow, {}, false, true);
    }
}

// Called on arrival and again from OnRemoveAds: once the player has the no-ads purchase, the
// offset drops from 170 to 20 and the banner's room is given back.
void UIMainPage::PlaceDownRect() {
    if (engine::ui::RectTransform* down = _downRect.get())
        down->setAnchoredPosition({0, player().GetIAPNoAd() ? kDownWithoutBanner : kDownWithBanner});
}

void UIMainPage::UpdateLvText() {
    if (engine::ui::Text* text = _lvText.get()) {
        const std::string format = languageText(kStageTextId, "{0}");
        // The number becomes text first and then fills the localised format; stage 12 with the
        // plain format reads 12.
        text->setText(Foundation::FormatComposite(
            format, {Foundation::FormatComposite("{0}", {player().CurrentStageNum()})}));
    }
}

void UIMainPage::LvItemInit() {
    // A localised stage text follows language changes made while the lobby is open.
    if (auto* localised = dynamic_cast<UIFramework::MyText*>(_lvText.get())) {
        localised->SetFontAction(engine::Action<>(this, &UIMainPage::UpdateLvText));
    } else {
        UpdateLvText();
    }
    engine::Transform* content = _lvContent.get();
    UIMainPageLvItem* cell = _lvItem.get();
    if (!content || !cell) return;
    engine::World& world = engine::Runtime::get().world();
    // Cells from the last visit go first, or each visit would add another set. The template must
    // not itself sit under the content, as it would be destroyed along with them.
    for (engine::Transform* child : content->children()) world.destroy(&child->gameObject());
    // One cell more than boxMaxNum: a value of 5 gives cells 1 to 6. Without a configuration the
    // row stays empty.
    const int cells = ConstantMgr::Config ? ConstantMgr::Config->boxMaxNum + 1 : 0;
    for (int index = 1; index <= cells; ++index) {
        engine::GameObject* copy = engine::instantiate(cell->gameObject(), content);
        if (!copy) continue;
        // The copy is switched on explicitly, so the template itself may stay inactive.
        copy->setActive(true);
        if (auto* item = copy->getComponent<UIMainPageLvItem>()) item->InitData(index);
    }
}

void UIMainPage::update() {
    // Quits only when no window is open, because an open window such as the handbook takes the
    // back key to close itself.
    if (backKeyDown() && !HasAnyActiveWindow()) engine::Runtime::get().app().quit();
}

void UIMainPage::playBtnTouched(engine::GameObject*, const std::any&, const std::vector<std::any>&) {
    OnPlayBtnClick();
}

void UIMainPage::OnPlayBtnClick() {
    // Reported before the game starts, so the number is the one the player saw when pressing.
    PlatformFactory::Instance().TAEventPropertie(
        "level", Properties{{"join", Foundation::FormatComposite("{0}", {player().CurrentStageNum()})}});
    GameCtrl::Instance().StartGame();
}

void UIMainPage::OnBuildBtnClick() {
    // Tested first, so that without the build page's layout neither the selected building nor the
    // open page changes.
    if (!hasLayout(UIPrefabPath::UI_BuildingPage)) return;
    player().SetDefaultBuilding();
    UIController* ui = UIController::Instance();
    if (!ui) return;
    ui->ClosePage<UIMainPage>();
    // The presence of an argument makes the loading page load the building's scene; its value is
    // not read.
    ui->OpenPage<UILoadingPage>(UIPrefabPath::UI_LoadingPage_Game, std::any(true));
}

// W is the window type to open. The delay comes after the lobby items are told to animate, and the
// whole call does nothing if the button or the layout is absent.
template <class W>
void UIMainPage::OpenWindowDelayed(UIFramework::MyButton* button, const std::string& path) {
    if (!button || !hasLayout(path)) return;
    // Blocks a second press during the delay, which would start another timer and open the window
    // twice.
    button->setInteractable(false);
    EventDispatcher::Instance().TriggerEvent(
        EventArgsTwo<bool, bool>(EnumEventType::Event_MainPage_ItemAnimation, false, false));
    // A handle rather than the raw pointer, because the button may be gone when the timer fires;
    // the callback then skips it.
    const engine::Ref<UIFramework::MyButton> pressed(button);
    ViredoVodededod::Extension::StartTimer(
        this, kWindowDelay, 1,
        engine::Action<>(*this,
                         [pressed, path] {
                             // Released before the window opens, and even when there is no
                             // controller to open it, so the button never stays dead after the
                             // delay.
                             if (UIFramework::MyButton* b = pressed.get()) b->setInteractable(true);
                             if (UIController* ui = UIController::Instance())
                                 ui->OpenWindow<W>(path, {}, false, true);
                         }),
        {}, true);
}

void UIMainPage::OnSettingBtnClick() {
    OpenWindowDelayed<UISettingWindow>(_settingBtn.get(), UIPrefabPath::UI_SettingWindow);
}
void UIMainPage::OnTaskBtnClick() {
    OpenWindowDelayed<UITaskWindow>(_taskBtn.get(), UIPrefabPath::UI_TaskWindow);
}
void UIMainPage::OnHandbookBtnClick() {
    OpenWindowDelayed<UIHandbookWindow>(_handbookBtn.get(), UIPrefabPath::UI_HandbookWindow);
}
void UIMainPage::OnWeaponBtnClick() {
    OpenWindowDelayed<UIWeaponWindow>(_weaponBtn.get(), UIPrefabPath::UI_WeaponWindow);
}
void UIMainPage::OnShopBtnClick() {
    OpenWindowDelayed<UIShopPopup>(_shopBtn.get(), UIPrefabPath::UI_ShopPopup);
}
void UIMainPage::OnShopMinBtnClick() {
    OpenWindowDelayed<UIShopPopup_Min>(_shopBtn_min.get(), UIPrefabPath::UI_ShopPopup_Min);
}

void UIMainPage::UnlockSkill() {
    const StageConfig* row = StageMgr::Instance().GetStageConfig(player().CurrentStageNum() - 1);
    if (!row) return;
    // Must be tested before UnlockSkill below, so that the window appears only for a skill that
    // was still locked. The window receives the skill's icon as its argument.
    if (!player().IsSkillUnlock(row->skillType)) {
        if (const SkillConfig* skill = SkillMgr::Instance().GetSkillConfig(row->skillType))
            openLobbyWindow(UIPrefabPath::UI_UnlockSkillWindow, std::any(skill->icon));
    }
    player().UnlockSkill(row->skillType);
}

void UIMainPage::UpdateMoney(const BaseEventArgs&) {
    if (engine::ui::Text* t = _moneyText.get())
        t->setText(UnitConvertMgr::Instance().GetIntValue(player().Money(), 0));
}

void UIMainPage::UpdateDiamond(const BaseEventArgs&) {
    if (engine::ui::Text* t = _diamondText.get())
        t->setText(UnitConvertMgr::Instance().GetIntValue(player().Diamond(), 0));
}

void UIMainPage::UpdateBuildPiece(const BaseEventArgs&) {
    if (engine::ui::Text* t = _buildText.get())
        t->setText(Foundation::FormatComposite("{0}", {player().BuildingPieceCount()}));
    // The badge is rechecked with each change of the piece count, as well as on arrival through
    // InitPage.
    checkBadge(_buildBtn_redDot);
}

void UIMainPage::OnMainPageUpNotMoney(const BaseEventArgs&) {
    engine::GameObject* money = _moneyBg.get();
    if (!money) return;
    engine::Transform& t = money->transform();
    // A refusal may arrive while the last shake is still running; without resetting place and
    // rotation the new shake would start from a shifted pose and the panel could end up off its
    // spot.
    t.setLocalPosition(_localPos);
    t.setLocalEulerAngles(engine::Vec3(0));
    _sequenceMoneyBg = RefuseShake(t);
    _sequenceMoneyBg.setTarget(*this);
}

// Two purchase flags are in play: GetIAPNoAllAd decides on the small shop button, GetIAPNoAd on
// the offset of the lower part.
void UIMainPage::OnRemoveAds(const BaseEventArgs&) {
    setButtonActive(_shopBtn_min, !player().GetIAPNoAllAd());
    PlaceDownRect();
}

void UIMainPage::OnDailyGainReward(const BaseEventArgs&) {
    checkBadge(_taskBtn_redDot);
}
// Serves both added progress and a change in the claimed tasks, since either can alter what the
// task badge shows.
void UIMainPage::OnTaskProChanged(const BaseEventArgs&) {
    checkBadge(_taskBtn_redDot);
}
void UIMainPage::OnGainHandbookReward(const BaseEventArgs&) {
    checkBadge(_handbookBtn_redDot);
}
// Shared by skill and weapon unlocks, as both are announced on the weapon button.
void UIMainPage::OnWeaponUnlock(const BaseEventArgs&) {
    checkBadge(_weaponBtn_redDot);
}

// Null when the layout has no money icon, so callers must check; the two getters below follow the
// same rule.
engine::Transform* UIMainPage::MoneyTrans() const {
    engine::ui::Image* img = _moneyImg.get();
    return img ? &img->transform() : nullptr;
}
engine::Transform* UIMainPage::DiamondTrans() const {
    engine::ui::Image* img = _diamondImg.get();
    return img ? &img->transform() : nullptr;
}
engine::Transform* UIMainPage::BuildTrans() const {
    engine::ui::Image* img = _buildImg.get();
    return img ? &img->transform() : nullptr;
}

}  // namespace Ruinfield
