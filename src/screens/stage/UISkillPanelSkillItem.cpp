/*
 * Draws one skill record as locked, cooling down or ready, and fires the skill on a tap. InitData
 * binds the cell to a skill type, refresh picks the look from the record's state, and a timer
 * calls tick during the cool-down until the state returns to None. State and use time stay in
 * PlayerMgr's record, so a rebuilt cell resumes the same cool-down. During guide step 101 the
 * first skill's cell also carries a UIDepth, which dropLift removes.
 */
#include "screens/stage/UISkillPanelSkillItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/EventDispatcher.h"
#include "foundation/NTPDate.h"
#include "foundation/TimeUtils.h"
#include "game/player/PlayerMgr.h"
#include "game/res/AssetHelper.h"
#include "gameplay/skills/SkillTrigger.h"
#include "gameplay/stage/GameCtrl.h"
#include "ui/LanguageCtrl.h"

#include <chrono>
#include <cmath>

namespace Ruinfield {

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kBlack{0, 0, 0, 1};

// Network time if NTPDate exists, else the system's UTC. Both the stamp written on a tap and the
// rest computed later use it.
DateTime now() {
    Foundation::NTPDate* ntp = Foundation::NTPDate::Instance();
    return ntp ? DateTime::FromTimePoint(ntp->Date()) : DateTime::UtcNow();
}

}  // namespace

void UISkillPanelSkillItem::describe(engine::Fields<UISkillPanelSkillItem>& f) {
    f("_selfBtn", &UISkillPanelSkillItem::_selfBtn)("_cdImg", &UISkillPanelSkillItem::_cdImg)(
        "_icon", &UISkillPanelSkillItem::_icon)("_lock", &UISkillPanelSkillItem::_lock)(
        "_nameText", &UISkillPanelSkillItem::_nameText);
}

engine::Vec3 UISkillPanelSkillItem::SelfBtnPos() const {
    return _selfBtn ? _selfBtn->transform().position() : engine::Vec3(0);
}

void UISkillPanelSkillItem::awake() {
    if (_selfBtn) {
        // Clearing first leaves this handler as the button's single listener, so one tap fires the
        // skill once.
        _selfBtn->onClick.clear();
        _selfBtn->onClick.add(engine::Action<>(this, &UISkillPanelSkillItem::OnSelfBtnClick));
    }
    if (_nameText)
        _nameText->SetFontAction(engine::Action<>(*this, [this] {
            // Binding again rewrites the label and the cool-down display. Before the first
            // InitData there is no record and nothing happens.
            if (selfData()) InitData(*selfData());
        }));
    auto& bus = EventDispatcher::Instance();
    bus.AddListener(EnumEventType::Event_Guide_ClickSkill,
                    EventHandler(this, &UISkillPanelSkillItem::OnStartGuide));
    bus.AddListener(EnumEventType::Event_GamePage_UseSkill,
                    EventHandler(this, &UISkillPanelSkillItem::OnGamePageUseSkill));
    bus.AddListener(EnumEventType::Event_Guide_Complete,
                    EventHandler(this, &UISkillPanelSkillItem::OnGuideComplete));
}

void UISkillPanelSkillItem::onDestroy() {
    DestroyTimer();
    auto& bus = EventDispatcher::Instance();
    bus.RemoveListener(EnumEventType::Event_Guide_ClickSkill,
                       EventHandler(this, &UISkillPanelSkillItem::OnStartGuide));
    bus.RemoveListener(EnumEventType::Event_GamePage_UseSkill,
                       EventHandler(this, &UISkillPanelSkillItem::OnGamePageUseSkill));
    bus.RemoveListener(EnumEventType::Event_Guide_Complete,
                       EventHandler(this, &UISkillPanelSkillItem::OnGuideComplete));
}

void UISkillPanelSkillItem::DestroyTimer() {
    if (_timerEvent)
        if (auto* timers = Foundation::Timer::Instance()) timers->DestroyTimer(_timerEvent);
    // An emptied handle makes a repeated call harmless, so callers need not check whether a timer
    // runs.
    _timerEvent = {};
}

SkillUse* UISkillPanelSkillItem::selfData() const {
    // Before InitData the type is still None, and this check keeps a search from running with it.
    // The result points into the player's list, so use it at once and do not store it: a rebuilt
    // list would leave it dangling.
    if (!_bound) return nullptr;
    for (SkillUse& s : PlayerMgr::Instance().Skills())
        if (s.typeId == _selfType) return &s;
    return nullptr;
}

// The result may be negative: with a cool-down of 30, a use 12 seconds ago gives 18 and one 40
// seconds ago gives -10. Without a record it is 0, and without a config the cool-down counts as 0.
float UISkillPanelSkillItem::rest() {
    SkillUse* data = selfData();
    if (!data) return 0;
    const float cd = _skillConfig ? float(_skillConfig->cd) : 0.0f;
    const DateTime at = now();
    // A use dated ahead of a clock set back counts as made now: the wait never exceeds the cool-down.
    // Counted in ticks: a saved date may lie past what the system clock's nanoseconds reach.
    if (at.SecondsSince(data->useTime.ToUniversalTime()) < 0) data->useTime = at;
    const double elapsed = at.SecondsSince(data->useTime.ToUniversalTime());
    return cd - float(elapsed);
}

void UISkillPanelSkillItem::showReady() {
    if (_cdImg) _cdImg->setFillAmount(0);
    if (_nameText) {
        _nameText->setColor(kWhite);
        _nameText->setText(UIFramework::LanguageCtrl::Instance()->GetLanguageById(10).value_or(""));
    }
}

void UISkillPanelSkillItem::InitData(SkillUse& data) {
    // The old timer stops before the binding changes, or it would go on ticking against the new
    // skill.
    DestroyTimer();
    _selfType = data.typeId;
    _bound = true;
    const SkillConfig* config = SkillMgr::Instance().GetSkillConfig(data.typeId);
    // The cell keeps its own copy of the config. If there is none, the icon is left as it was and
    // a use in progress ends at the next refresh.
    _skillConfig = config ? std::optional<SkillConfig>(*config) : std::nullopt;
    if (_icon && _skillConfig) _icon->setSprite(AssetHelper::GetSkillIcon(_skillConfig->icon));
    refresh();
}

void UISkillPanelSkillItem::refresh() {
    SkillUse* found = selfData();
    if (!found) return;
    SkillUse& data = *found;
    const bool locked = data.state == SkillUseState::Lock;
    if (_lock) _lock->gameObject().setActive(locked);
    if (_icon) _icon->gameObject().setActive(!locked);
    if (locked) {
        // A locked skill shows a full overlay and no text, and needs no timer.
        if (_cdImg) _cdImg->setFillAmount(1);
        if (_nameText) {
            _nameText->setText("");
            _nameText->setColor(kWhite);
        }
        return;
    }
    if (data.state == SkillUseState::Using) {
        const float r = rest();
        const float cd = _skillConfig ? float(_skillConfig->cd) : 0.0f;
        // With 7.5 of 30 seconds left the overlay is filled to 0.25 and the label shows 7, the
        // fraction being cut off. A cool-down that ran out while no cell was counting, or one of
        // zero length, skips this block and is ended below.
        if (r >= 0 && cd > 0) {
            if (_cdImg) _cdImg->setFillAmount(r / cd);
            if (_nameText) {
                _nameText->setColor(kBlack);
                _nameText->setText(TimeUtils::secondsToString(std::int64_t(r)));
            }
            DestroyTimer();
            _timerEvent = Foundation::Timer::Register(
                "skillItem", 0.05f, -1, true,
                Foundation::TimerCallBack(*this, [this](const Foundation::TimerArgs&) { tick(); }));
            _timerEvent.AddTo(&gameObject());
            return;
        }
        // This writes to the player's record, which makes the skill usable again.
        data.state = SkillUseState::None;
    }
    showReady();
}

void UISkillPanelSkillItem::tick() {
    if (!selfData()) return;
    const float cd = _skillConfig ? float(_skillConfig->cd) : 0.0f;
    const float r = rest();
    // The last tick usually lands a little past the end, so the rest is clamped: -0.03 draws as an
    // empty overlay and zero seconds.
    if (_cdImg && cd > 0) _cdImg->setFillAmount(std::max(r, 0.0f) / cd);
    if (_nameText) _nameText->setText(TimeUtils::secondsToString(std::int64_t(std::max(r, 0.0f))));
    if (r <= 0) {
        // OnSelfBtnClick accepts a tap only in state None, so this is what reopens the button.
        // showReady then also turns the label from black back to white.
        selfData()->state = SkillUseState::None;
        showReady();
        DestroyTimer();
    }
}

void UISkillPanelSkillItem::OnSelfBtnClick() {
    // Taps are ignored outside a running game and while the skill is locked or cooling down.
    if (!selfData() || !GameCtrl::Instance().InGaming() || selfData()->state != SkillUseState::None) return;
    const SkillType type = selfData()->typeId;
    PlayerMgr::Instance().OnTaskDataChanged(QuestType::UseSkill, 1);
    SkillTrigger::Instance().TriggerSkill(type);
    // State and time must be set before InitData, which starts the cool-down display from them.
    selfData()->state = SkillUseState::Using;
    selfData()->useTime = now();
    InitData(*selfData());
    // Every live cell listens for this event, so the lifted cell drops its lift whichever skill
    // was used.
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne<SkillType>(EnumEventType::Event_GamePage_UseSkill, type));
    dropLift();
}

// Ends the guide's lift. A tap can lead here twice, through the event and directly; with uiDepth
// already null the second call does nothing.
void UISkillPanelSkillItem::dropLift() {
    if (UIFramework::UIDepth* d = uiDepth.get()) {
        d->RemoveAll();
        engine::Runtime::get().world().destroy(d);
    }
    uiDepth = nullptr;
}

void UISkillPanelSkillItem::OnStartGuide(const BaseEventArgs& e) {
    const auto* args = dynamic_cast<const EventArgsOne<GuideType>*>(&e);
    if (!args || args->param1 != GuideType::ClickBuilding_101 || !selfData()) return;
    auto& skills = PlayerMgr::Instance().Skills();
    // The guide event reaches all cells, but only the one bound to the first record in the
    // player's list is lifted.
    if (skills.empty() || skills.front().typeId != selfData()->typeId) return;
    UIFramework::UIDepth* d = gameObject().getOrAddComponent<UIFramework::UIDepth>();
    d->SortingOrder(15);
    uiDepth = d;
}

void UISkillPanelSkillItem::OnGamePageUseSkill(const BaseEventArgs&) {
    dropLift();
}
void UISkillPanelSkillItem::OnGuideComplete(const BaseEventArgs&) {
    dropLift();
}

}  // namespace Ruinfield
