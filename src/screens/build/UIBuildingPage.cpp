/*
 * Connects the build page to the player's data through events: InitPage fills the views by calling
 * the event handlers directly, and later events refresh them one at a time. Holding the build
 * button only sends a start event, and releasing it an end event; the building work happens in
 * whoever listens. Three timers run beside this: the interstitial interval, which a press stops
 * and a release restarts, the cool-down that hides the piece offer, and the short wait before the
 * choice window. _currentBuilding is a copy of the record the page follows, chosen in
 * refreshBuilding and read again in UpdateProcess.
 */
#include "screens/build/UIBuildingPage.h"

#include "engine/anim/Tweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventDispatcher.h"
#include "game/ads/IAAMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/config/ShopGoodsMgr.h"
#include "game/config/UnitConvertMgr.h"
#include "game/goods/Goods.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/build/VoxelBuildingCtrl.h"
#include "screens/common/ScreenText.h"
#include "screens/common/TipsCtrl.h"
#include "screens/common/WindowKeys.h"
#include "screens/lobby/UILoadingPage.h"
#include "ui/EventTriggerListener.h"
#include "ui/UIController.h"
#include "ui/UIPrefabPath.h"
#include "ui/UIWindow.h"

namespace Ruinfield {

namespace {

constexpr int kBuildingNumberTextId = 53;  // "Building"; the number follows
constexpr int kNoPieceTextId = 55;
constexpr float kPressedScale = 0.93f;
constexpr float kPressSeconds = 0.1f;
constexpr float kChooseDelay = 0.5f;  // seconds of real time before the choice window opens

using UIFramework::UIController;
using UIFramework::UIPrefabPath;

PlayerMgr& player() {
    return PlayerMgr::Instance();
}

// An unbound button is skipped, so callers need no test of their own.
void showButton(const engine::Ref<UIFramework::MyButton>& button, bool shown) {
    if (UIFramework::MyButton* b = button.get()) b->gameObject().setActive(shown);
}

}  // namespace

void UIBuildingPage::describe(engine::Fields<UIBuildingPage>& f) {
    using P = UIBuildingPage;
    f("_backBtn", &P::_backBtn)("_chooseBtn", &P::_chooseBtn)("_buildBtn", &P::_buildBtn)(
        "_processSlider", &P::_processSlider)("_processText", &P::_processText)(
        "_pieceCountText", &P::_pieceCountText)("_pieceImage", &P::_pieceImage)("_moneyImg", &P::_moneyImg)(
        "_moneyText", &P::_moneyText)("_posBtn", &P::_posBtn)("_buildingIdText", &P::_buildingIdText)(
        "_pieceAdBtn", &P::_pieceAdBtn)("_pieceAdCountText", &P::_pieceAdCountText);
}

void UIBuildingPage::awake() {
    const std::pair<engine::Ref<UIFramework::MyButton>*, void (UIBuildingPage::*)()> buttons[] = {
        {&_backBtn, &UIBuildingPage::OnBackBtnClick},
        {&_chooseBtn, &UIBuildingPage::OnChooseBtnClick},
        {&_posBtn, &UIBuildingPage::OnPosBtnClick},
        {&_pieceAdBtn, &UIBuildingPage::OnPieceAdBtnClick},
    };
    for (const auto& [button, handler] : buttons)
        if (UIFramework::MyButton* b = button->get()) b->onClick.add(engine::Action<>(this, handler));
    // Building lasts as long as the press, so this button needs separate down and up events and
    // stays out of the click table above.
    if (engine::GameObject* build = _buildBtn.get()) {
        EventTriggerListener* l = EventTriggerListener::Get(*build);
        l->SetEventHandle(EnumTouchEventType::OnDown,
                          OnTouchEventHandle(this, &UIBuildingPage::OnBuildBtnDown));
        l->SetEventHandle(EnumTouchEventType::OnUp, OnTouchEventHandle(this, &UIBuildingPage::OnBuildBtnUp));
    }
    listen(true);
    OnClose.add(engine::Action<>(this, &UIBuildingPage::OnWindowClose));
}

void UIBuildingPage::onDestroy() {
    // The interval goes first, so it cannot fire for a page that is being destroyed.
    DestoryInterAdsTimer();
    listen(false);
}

// Adding and removing share one table, so an event added here is also removed in onDestroy.
void UIBuildingPage::listen(bool add) {
    EventDispatcher::Instance().SetListeners(
        add, this,
        {
            {EnumEventType::Event_Player_BuildPiece, &UIBuildingPage::UpdatePieceCount},
            {EnumEventType::Event_Player_BuildProgress, &UIBuildingPage::UpdateProcess},
            {EnumEventType::Event_Player_Money, &UIBuildingPage::UpdateMoney},
            {EnumEventType::Event_Player_UnlockBuilding, &UIBuildingPage::OnUnlockBuilding},
            {EnumEventType::Event_Camera_Moved, &UIBuildingPage::UpdatePosBtn},
        });
}

void UIBuildingPage::InitPage(const std::any&) {
    if (UIController* ui = UIController::Instance()) ui->HideBlocker();
    _isCloseWin = false;
    player().EnterBuildPage();
    // Initialised before UpdatePosBtn below asks the same controller where the camera is.
    VoxelBuildingCtrl::Instance().Init();
    // One placeholder event serves all the handlers called here, since none of them reads its
    // argument.
    const BaseEventArgs none(EnumEventType::Event_Player_UnlockBuilding);
    OnUnlockBuilding(none);
    UpdatePieceCount(none);
    InitInterAdsTimer();
    UpdateMoney(none);
    UpdatePosBtn(none);
    InitPieceAdBtn();
}

// The one place that changes which building the page follows; UpdateProcess only rereads the
// record of that id.
void UIBuildingPage::refreshBuilding() {
    const int id = player().CurrentSelectBuildingId();
    if (engine::ui::Text* t = _buildingIdText.get())
        t->setText(Foundation::FormatComposite("{0} {1}", {languageText(kBuildingNumberTextId), id}));
    // Copied, so the page keeps no pointer into the player's data. Without a record the optional
    // is empty and UpdateProcess shows 0.00 %.
    const BuildingPlayer* record = player().GetPlayerBuilding(id);
    _currentBuilding = record ? std::optional<BuildingPlayer>(*record) : std::nullopt;
}

void UIBuildingPage::OnUnlockBuilding(const BaseEventArgs& args) {
    // Must come before UpdateProcess, which would otherwise show the progress of the building
    // followed until now.
    refreshBuilding();
    UpdateProcess(args);
}

void UIBuildingPage::UpdateProcess(const BaseEventArgs&) {
    // The page's own building, bound when it opened or the next one was unlocked: a card chosen
    // in the choice window since does not change what is built here. Its record changes with
    // every step, so it is read again.
    if (_currentBuilding)
        if (const BuildingPlayer* record = player().GetPlayerBuilding(_currentBuilding->id))
            _currentBuilding = *record;
    // The progress is a fraction: 0.375 sets the slider to 0.375 and the text to "37.50 %".
    const float p = _currentBuilding ? _currentBuilding->process : 0.0f;
    if (engine::ui::Slider* s = _processSlider.get()) s->setValue(p);
    if (engine::ui::Text* t = _processText.get()) t->setText(Foundation::FormatValue(p * 100.0, "f2") + " %");
}

void UIBuildingPage::UpdatePieceCount(const BaseEventArgs&) {
    if (engine::ui::Text* t = _pieceCountText.get())
        t->setText(Foundation::FormatComposite("{0}", {player().BuildingPieceCount()}));
}

void UIBuildingPage::UpdateMoney(const BaseEventArgs&) {
    if (engine::ui::Text* t = _moneyText.get())
        t->setText(UnitConvertMgr::Instance().GetIntValue(player().Money(), 0));
}

void UIBuildingPage::UpdatePosBtn(const BaseEventArgs&) {
    // The way back is offered only while the camera is away from its default position.
    showButton(_posBtn, !VoxelBuildingCtrl::Instance().CameraOnDefaultPos());
}

void UIBuildingPage::OnPosBtnClick() {
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Camera_AnimFocus));
}

// Sends the widgets' animation event at once and opens the choice window after kChooseDelay. The
// window's own back button later sends the same event with true as its first value.
void UIBuildingPage::OnChooseBtnClick() {
    UIFramework::MyButton* choose = _chooseBtn.get();
    if (!choose) return;
    EventDispatcher::Instance().TriggerEvent(
        EventArgsTwo<bool, bool>(EnumEventType::Event_MainPage_ItemAnimation, false, false));
    // Disabled during the wait, so a second tap cannot start a second timer and open the window
    // twice.
    choose->setInteractable(false);
    // A reference, not the raw pointer, goes into the callback, which tests it again in case the
    // button has gone by the time the timer fires.
    const engine::Ref<UIFramework::MyButton> pressed(choose);
    _chooseTimer = ViredoVodededod::Extension::StartTimer(
        this, kChooseDelay, 1, {},
        engine::Action<>(*this,
                         [this, pressed] {
                             // Comes before the early returns below, so none of them leaves the
                             // button disabled.
                             if (UIFramework::MyButton* b = pressed.get()) b->setInteractable(true);
                             UIController* ui = UIController::Instance();
                             if (!ui) return;
                             // A window opened over the page during the delay (a building's
                             // completion) keeps the screen: the choice would hide it unconfirmed.
                             if (TopOpenWindow()) {
                                 // The choice window does not open on this path, so its back
                                 // button cannot bring the widgets back; it has to be done here.
                                 raiseLobbyWidgetsBack();
                                 return;
                             }
                             // The false tells the choice window that it lies over the build page,
                             // so its goto button closes this page and not the main page.
                             ui->OpenWindow<UIFramework::UIWindow>(UIPrefabPath::UI_ChangeBuildWindow,
                                                                   std::any(false), false, true, false);
                         }),
        true);
}

void UIBuildingPage::OnBuildBtnDown(engine::GameObject*, const std::any&, const std::vector<std::any>&) {
    if (engine::GameObject* build = _buildBtn.get())
        engine::Tweens::scale(build->transform(), kPressedScale, kPressSeconds)
            .setIgnoreTimeScale(true)
            .setTarget(*build);
    // Stopping the timer below is not enough: an advertisement may already have been requested,
    // and its answer reads this flag before it starts a new interval.
    _buildHeld = true;
    // An empty stock brings up a tip, and the start event below is sent all the same.
    if (player().BuildingPieceCount() <= 0)
        if (TipsCtrl* tips = TipsCtrl::Instance()) tips->ShowUsePropTips(languageText(kNoPieceTextId));
    DestoryInterAdsTimer();
    // The event carries the piece icon's position and sprite; without an icon it carries the
    // origin and no sprite.
    engine::ui::Image* icon = _pieceImage.get();
    EventDispatcher::Instance().TriggerEvent(EventArgsTwo<engine::Vec3, std::shared_ptr<engine::ui::Sprite>>(
        EnumEventType::Event_Build_StartBuild, icon ? icon->transform().position() : engine::Vec3(0),
        icon ? icon->sprite() : nullptr));
}

void UIBuildingPage::OnBuildBtnUp(engine::GameObject*, const std::any&, const std::vector<std::any>&) {
    if (engine::GameObject* build = _buildBtn.get())
        engine::Tweens::scale(build->transform(), 1.0f, kPressSeconds)
            .setIgnoreTimeScale(true)
            .setTarget(*build);
    _buildHeld = false;
    // Starts a whole interval, not the rest of the old one: with 60 seconds configured, a press at
    // second 50 followed by a release means 60 more seconds of waiting.
    InitInterAdsTimer();
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Build_EndBuild));
}

// Runs as a chain of single timers: one fires, asks for the advertisement, and the answer calls
// this method again. Removing the old timer first keeps it to one, however often it is called.
void UIBuildingPage::InitInterAdsTimer() {
    DestoryInterAdsTimer();
    _interTimer = Foundation::Timer::Register(
        static_cast<float>(ConstantMgr::Current().interAdsTimeBuild),
        Foundation::TimerCallBack(*this, [this](const Foundation::TimerArgs&) {
            // This timer has fired, so its handle is dropped; InterTimerRunning reads false until
            // the answer or a release starts the next one.
            _interTimer = {};
            // An answer that comes while the button is held waits for the release, which starts
            // the next interval.
            IAAMgr::Instance().ShowInterVideo(IAAMgr::AdCallback(*this, [this](bool) {
                // The answer's value is ignored, so the interval goes on whether or not an
                // advertisement was shown.
                if (!_buildHeld) InitInterAdsTimer();
            }));
        }));
}

void UIBuildingPage::DestoryInterAdsTimer() {
    if (!_interTimer) return;
    // The timer service may already be gone, for instance at shutdown; the handle is cleared in
    // any case.
    if (Foundation::Timer* timers = Foundation::Timer::Instance()) timers->DestroyTimer(_interTimer, false);
    _interTimer = {};
}

void UIBuildingPage::OnBackBtnClick() {
    // Keeps update from handling the back key again while the page closes.
    _isCloseWin = true;
    UIController* ui = UIController::Instance();
    if (!ui) return;
    ui->ClosePage<UIBuildingPage>();
    ui->OpenPage<UILoadingPage>(UIPrefabPath::UI_LoadingPage_Game, std::any());
}

void UIBuildingPage::update() {
    if (backKeyDown() && !_isCloseWin) OnBackBtnClick();
}

// Decides between three states: no offer at all, an offer hidden until its cool-down ends, or an
// offer shown now. It runs when the page opens and again after a pause.
void UIBuildingPage::InitPieceAdBtn() {
    _pieceGoodsId = ConstantMgr::Current().pieceAdGoodsId;
    const ShopGoodsConfig* goods = ShopGoodsMgr::Instance().GetShopGoods(_pieceGoodsId);
    _pieceAdCount = goods ? PieceCountOf(goods->content) : 0;
    if (engine::ui::Text* t = _pieceAdCountText.get())
        t->setText("+" + Foundation::FormatComposite("{0}", {_pieceAdCount}));
    // An offer without its goods row, or one that pays no piece, is not offered.
    if (_pieceAdCount <= 0) {
        showButton(_pieceAdBtn, false);
        return;
    }
    // With 40 seconds left the button stays hidden and the timer's callback shows it 40 seconds
    // later.
    if (const int left = AdGoodsCooldownLeft(_pieceGoodsId); left > 0) {
        StartAdTimer(left);
        return;
    }
    showButton(_pieceAdBtn, true);
}

void UIBuildingPage::onApplicationPause(bool paused) {
    // The count-down stood still while the game was away; the saved watch time says what is left.
    if (paused || !AdCoolingDown()) return;
    // Ended before the new check, because InitPieceAdBtn starts no timer when the cool-down is
    // over, and the old one would keep AdCoolingDown true. With 30 seconds left at the pause, 10
    // seconds away give a new timer of 20, and 50 seconds away show the button at once.
    _countDownTimer.ForceEnd();
    InitPieceAdBtn();
}

void UIBuildingPage::StartAdTimer(int second) {
    // Replaces a running count-down, so an older one cannot show the button too early.
    _countDownTimer.ForceEnd();
    showButton(_pieceAdBtn, false);
    _countDownTimer =
        ViredoVodededod::Extension::StartTimer(this, static_cast<float>(second), 1, {},
                                               engine::Action<>(*this,
                                                                [this] {
                                                                    // Clears the handle of the finished timer before the
                                                                    // offer returns.
                                                                    _countDownTimer = {};
                                                                    showButton(_pieceAdBtn, true);
                                                                }),
                                               true);
}

void UIBuildingPage::OnPieceAdBtnClick() {
    // Without a loaded advertisement the tap does nothing, and no cool-down starts.
    if (!IAAMgr::Instance().IsRewardLoaded()) return;
    // Not bound to the page: pieces watched for are the player's even when the page has gone
    // before the answer comes. A second tap before the answer asks again; only the first answer
    // grants, the later ones find the offer cooling down.
    IAAMgr::Instance().ShowRewardedVideo(
        "shop", IAAMgr::AdCallback([page = engine::Ref<UIBuildingPage>(this), count = _pieceAdCount,
                                    goods = _pieceGoodsId](bool ok) {
            if (!ok || AdGoodsCooldownLeft(goods) > 0) return;
            player().AddBuildingPiece(count);
            player().OnWatchAdGoods(goods);
            // Only the visible count-down needs the page. If it has gone, InitPieceAdBtn works out
            // the remaining time from the recorded watch at the next opening.
            if (UIBuildingPage* p = page.get()) p->StartAdTimer(ConstantMgr::Current().shopAdCD);
            // Comes last, so that the pieces and the watch that starts their cool-down are
            // recorded together.
            player().RecordPlayer();
        }));
}

// Bound to OnClose in awake, so the cool-down timer ends when the page closes; the saved watch
// time keeps the cool-down itself.
void UIBuildingPage::OnWindowClose() {
    _countDownTimer.ForceEnd();
    _countDownTimer = {};
}

void UIBuildingPage::DestroyAdTimer() {
    OnWindowClose();
}

// Null when the money icon is unbound or its transform is not a RectTransform.
engine::ui::RectTransform* UIBuildingPage::MoneyTrans() const {
    engine::ui::Image* img = _moneyImg.get();
    return img ? dynamic_cast<engine::ui::RectTransform*>(&img->transform()) : nullptr;
}

}  // namespace Ruinfield
