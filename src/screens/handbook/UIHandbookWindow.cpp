/*
 * Shows one continent's cities at a time and keeps the wallet figures and tab badges in step with
 * player events. A tab turning on leads to SelectContinent, which stores the continent, writes the
 * passed count and sizes the list; the rows read their cities back through CurCities. A claimed
 * reward is registered as a payout under this window, then paid when the coin effect calls back or
 * settled in onDestroy.
 */
#include "screens/handbook/UIHandbookWindow.h"

#include "engine/scene/GameObject.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventDispatcher.h"
#include "game/config/UnitConvertMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/ResourcePaths.h"
#include "screens/common/ScreenText.h"
#include "screens/common/UIFxCtrl.h"
#include "screens/common/WindowKeys.h"
#include "ui/UIAnimation.h"

#include <algorithm>
#include <memory>

namespace Ruinfield {

namespace {

constexpr int kCountTextId = 85;  // "{0}" passed cities, "{1}" all of the continent
// The position is the link: entry i belongs to the i-th toggle in awake and the i-th badge in
// RefreshBadges, so all three lists must keep the same order.
constexpr Continent kTabContinents[] = {Continent::Asia, Continent::Europe, Continent::NorthAmerica,
                                        Continent::Africa};

PlayerMgr& player() {
    return PlayerMgr::Instance();
}

// Null means the player has no entry for the continent. The result points at the entry itself, not
// at a copy, so fetch it again rather than keep it.
const std::vector<int>* citiesOf(Continent continent) {
    for (const ContinentCityIds& c : player().ContinentCitys())
        if (c.continent == continent) return &c.stageIds;
    return nullptr;
}

}  // namespace

void UIHandbookWindow::describe(engine::Fields<UIHandbookWindow>& f) {
    using W = UIHandbookWindow;
    f("_toggle_1", &W::_toggle_1)("_toggle_1redDot", &W::_toggle_1redDot)("_toggle_2", &W::_toggle_2)(
        "_toggle_2redDot", &W::_toggle_2redDot)("_toggle_3", &W::_toggle_3)(
        "_toggle_3redDot", &W::_toggle_3redDot)("_toggle_4", &W::_toggle_4)(
        "_toggle_4redDot", &W::_toggle_4redDot)("_bg", &W::_bg)("_topRect", &W::_topRect)(
        "_closeBtn", &W::_closeBtn)("_moneyImg", &W::_moneyImg)("_moneyText", &W::_moneyText)(
        "_buildImg", &W::_buildImg)("_buildText", &W::_buildText)("_descText", &W::_descText)(
        "_cityScrollEx", &W::_cityScrollEx);
}

void UIHandbookWindow::awake() {
    OpenAnimation.push_back(std::make_unique<UIFramework::MoveUpFromDownAnimation>(
        _bg.get(), engine::Ease::Linear, UIFramework::UIAnimationSpeed::NORMAL));
    CloseAnimation.push_back(std::make_unique<UIFramework::MoveDownAnimaiton>(
        _bg.get(), 1.0f, engine::Ease::Linear, UIFramework::UIAnimationSpeed::NORMAL));
    if (auto* close = _closeBtn.get())
        close->onClick.add(engine::Action<>(this, &UIHandbookWindow::OnCloseBtnClick));
    const engine::Ref<engine::ui::Toggle>* tabs[] = {&_toggle_1, &_toggle_2, &_toggle_3, &_toggle_4};
    for (std::size_t i = 0; i < std::size(tabs); ++i)
        if (engine::ui::Toggle* tab = tabs[i]->get()) {
            // Captured by value, because the callback outlives this loop pass.
            const Continent continent = kTabContinents[i];
            tab->onValueChanged.add(
                engine::Action<bool>(*this, [this, continent](bool on) { OnToggle(continent, on); }));
        }
    // SelectContinent lowers the list's own viewCount for short continents, so the full value is
    // kept here; without it one short tab would shrink the later ones too.
    if (UIFramework::ScrollRectEx* list = _cityScrollEx.get()) _viewCount = list->viewCount;
    listen(true);
}

// Listeners go first, so an event raised while the payouts settle no longer reaches this window.
void UIHandbookWindow::onDestroy() {
    listen(false);
    player().Payouts().settle(this);
}

// One table serves both adding and removing, so an event added here is also dropped in onDestroy.
void UIHandbookWindow::listen(bool add) {
    EventDispatcher::Instance().SetListeners(
        add, this,
        {
            {EnumEventType::Event_Player_Money, &UIHandbookWindow::UpdateMoney},
            {EnumEventType::Event_Player_BuildPiece, &UIHandbookWindow::UpdateBuildPiece},
            {EnumEventType::Event_Handbook_GainReward, &UIHandbookWindow::OnGainReward},
        });
}

void UIHandbookWindow::InitWindow(const std::any&) {
    _isCloseWin = false;
    // The list fills as the first tab turns on; one left on shows its list as it was.
    if (engine::ui::Toggle* first = _toggle_1.get(); first && !first->isOn()) first->setIsOn(true);
    // Only a filler: both handlers ignore their argument and read the player directly, so one
    // event type does for the two calls.
    const BaseEventArgs none(EnumEventType::Event_Player_Money);
    UpdateMoney(none);
    UpdateBuildPiece(none);
    RefreshBadges();
}

// The empty list is static so that the returned reference stays valid when the continent has no
// entry.
const std::vector<int>& UIHandbookWindow::CurCities() const {
    static const std::vector<int> kNone;
    const std::vector<int>* cities = citiesOf(_curContinent);
    return cities ? *cities : kNone;
}

// The tab being left reports false and is ignored; only the one turning on changes the list.
void UIHandbookWindow::OnToggle(Continent continent, bool isOn) {
    if (isOn) SelectContinent(continent);
}

void UIHandbookWindow::SelectContinent(Continent continent) {
    // Has to come first, since ShowCount and CurCities both work from the stored continent.
    _curContinent = continent;
    // A localised count follows a language chosen while the window is parked.
    if (auto* localised = dynamic_cast<UIFramework::MyText*>(_descText.get()))
        localised->SetFontAction(engine::Action<>(this, &UIHandbookWindow::ShowCount));
    else
        ShowCount();
    const int total = static_cast<int>(CurCities().size());
    // Two cities to a row, with an odd one getting its own: 7 cities give 3 + 1 = 4 rows, none
    // give 0.
    const int rows = total / 2 + total % 2;
    if (UIFramework::ScrollRectEx* list = _cityScrollEx.get()) {
        // With a full view of 5 rows, a continent of 2 rows sets 2, and a later one of 9 rows goes
        // back to 5.
        list->viewCount = std::min(rows, _viewCount);
        list->UpdateContne(rows);
    }
}

void UIHandbookWindow::ShowCount() {
    const int total = static_cast<int>(CurCities().size());
    const int passed = player().GetUnlockCitysCountByContinent(_curContinent);
    if (engine::ui::Text* t = _descText.get())
        t->setText(Foundation::FormatComposite(languageText(kCountTextId, "{0}/{1}"), {passed, total}));
}

// A continent without an entry turns its badge off without asking the player about rewards.
void UIHandbookWindow::RefreshBadges() {
    const engine::ObjectRef* badges[] = {&_toggle_1redDot, &_toggle_2redDot, &_toggle_3redDot,
                                         &_toggle_4redDot};
    for (std::size_t i = 0; i < std::size(badges); ++i)
        if (engine::GameObject* badge = badges[i]->get())
            badge->setActive(citiesOf(kTabContinents[i]) && player().IsHaveCityReward(kTabContinents[i]));
}

void UIHandbookWindow::UpdateMoney(const BaseEventArgs&) {
    if (engine::ui::Text* t = _moneyText.get())
        t->setText(UnitConvertMgr::Instance().GetIntValue(player().Money(), 0));
}

void UIHandbookWindow::UpdateBuildPiece(const BaseEventArgs&) {
    if (auto* t = _buildText.get())
        t->setText(Foundation::FormatComposite("{0}", {player().BuildingPieceCount()}));
}

void UIHandbookWindow::OnGainReward(const BaseEventArgs& args) {
    // The event carries the point where the coins start and the amount; arguments of another type
    // are ignored.
    const auto* a = dynamic_cast<const EventArgsTwo<engine::Vec3, Long2>*>(&args);
    if (!a) return;
    RefreshBadges();
    const Long2 amount = a->param2;
    // Registered before the effect is looked up, so the early return below still leaves a payout
    // for onDestroy to settle. The amount is copied because the event's arguments need not outlive
    // this call.
    const int payout = player().Payouts().add(this, [amount] { player().AddCoin(CoinType::money, amount); });
    UIFxCtrl* fx = UIFxCtrl::Instance();
    engine::ui::Image* target = _moneyImg.get();
    auto* to = target ? dynamic_cast<engine::ui::RectTransform*>(&target->transform()) : nullptr;
    if (!fx || !to) return;  // settled when the window goes
    fx->PlayAddCoinEffect(FxPrefabPath::fx_Coins, a->param1, EnumCoinType::Coin,
                          engine::Action<>(*this, [this, payout] { player().Payouts().pay(payout); }), to,
                          false, target->sprite());
}

void UIHandbookWindow::OnCloseBtnClick() {
    // The button and the back key both lead here, and a second call while the window is closing
    // must do nothing.
    if (_isCloseWin) return;
    _isCloseWin = true;
    closeWindowOf<UIHandbookWindow>();
    raiseLobbyWidgetsBack();
}

void UIHandbookWindow::update() {
    if (!_isCloseWin && backKeyFor(this)) OnCloseBtnClick();
}

}  // namespace Ruinfield
