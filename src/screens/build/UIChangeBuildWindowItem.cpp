/*
 * Fills a list card from the building row at its index and keeps its selection mark current.
 * SetIndex places the card and calls InitData, which copies the row into _config; taps, progress
 * text and the mark all work from that copy. A tap stores the chosen id in PlayerMgr and then
 * triggers an event. Every card listens for it between awake and onDestroy and compares its own
 * id, so the old card drops its mark and the new one gains it without either knowing the other.
 */
#include "screens/build/UIChangeBuildWindowItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventDispatcher.h"
#include "game/player/PlayerMgr.h"
#include "game/res/AssetHelper.h"
#include "ui/ScrollRectEx.h"

namespace Ruinfield {

namespace {
// Accepts an empty handle and skips the call when the object is already in the wanted state.
void setActive(const engine::ObjectRef& ref, bool active) {
    engine::GameObject* go = ref.get();
    if (go && go->activeSelf() != active) go->setActive(active);
}
template <class T>
void setActive(const engine::Ref<T>& ref, bool active) {
    if (T* c = ref.get()) setActive(engine::ObjectRef(&c->gameObject()), active);
}
}  // namespace

void UIChangeBuildWindowItem::describe(engine::Fields<UIChangeBuildWindowItem>& f) {
    using I = UIChangeBuildWindowItem;
    f("_itemBg", &I::_itemBg)("_soonBg", &I::_soonBg)("_itemBgImg", &I::_itemBgImg)(
        "_chooseImg", &I::_chooseImg)("_nameText", &I::_nameText)("_buildingIcon", &I::_buildingIcon)(
        "_lockImg", &I::_lockImg)("_progressSlider", &I::_progressSlider)("_progressText", &I::_progressText)(
        "_selfBtn", &I::_selfBtn)("_completeImg", &I::_completeImg)("_blueItemBg", &I::_blueItemBg)(
        "_greenItemBg", &I::_greenItemBg)("_greyItemBg", &I::_greyItemBg);
}

void UIChangeBuildWindowItem::awake() {
    _selfRect = dynamic_cast<engine::ui::RectTransform*>(&transform());
    if (UIFramework::MyButton* b = _selfBtn.get())
        b->onClick.add(engine::Action<>(this, &UIChangeBuildWindowItem::OnSelfBtnClick));
    EventDispatcher::Instance().AddListener(EnumEventType::Event_BuildWindow_SelectChanged,
                                            EventHandler(this, &UIChangeBuildWindowItem::OnSelectChanged));
}

void UIChangeBuildWindowItem::onDestroy() {
    // Names the same object and method pair as awake, so that the listener added there is the one
    // taken off.
    EventDispatcher::Instance().RemoveListener(EnumEventType::Event_BuildWindow_SelectChanged,
                                               EventHandler(this, &UIChangeBuildWindowItem::OnSelectChanged));
}

void UIChangeBuildWindowItem::SetIndex(int value) {
    _index = value;
    // Without a list the card stays where it is but is still filled below.
    if (UIFramework::ScrollRectEx* list = Scroller())
        if (engine::ui::RectTransform* rect = _selfRect.get()) {
            const engine::Vec3 p = list->GetPosition(value);
            rect->setAnchoredPosition({p.x, p.y});
        }
    InitData();
}

// A negative index leaves the card as it is. With 5 rows, indexes 0 to 4 show buildings and 5
// shows the coming-soon side.
void UIChangeBuildWindowItem::InitData() {
    const int i = _index;
    if (i < 0) return;
    const auto& rows = BuildingMgr::Instance().BuildingList();
    if (i >= static_cast<int>(rows.size())) {
        setActive(_itemBg, false);
        setActive(_soonBg, true);
        // With no row held, a tap, UpdateSelect and ProgressText do nothing on a coming-soon card,
        // even if it showed a building before.
        _config.reset();
        return;
    }
    setActive(_itemBg, true);
    setActive(_soonBg, false);
    _config = rows[std::size_t(i)];
    PlayerMgr& player = PlayerMgr::Instance();
    const int id = _config->id;
    _isUnlock = player.IsBuildingUnlock(id);
    setActive(_lockImg, !_isUnlock);
    if (UIFramework::MyText* t = _nameText.get()) t->SetText(_config->nameId);
    if (engine::ui::Image* icon = _buildingIcon.get())
        icon->setSprite(AssetHelper::GetBuildingPic(_config->icon));
    const bool complete = player.IsBuildingComplete(id);
    // The lock is tested first, so a locked building is grey whatever its progress; an unlocked
    // one is green when complete and blue otherwise.
    if (engine::ui::Image* bg = _itemBgImg.get())
        bg->setSprite(!_isUnlock ? _greyItemBg : complete ? _greenItemBg : _blueItemBg);
    setActive(_completeImg, complete);
    // A complete building keeps the full value 1 and needs no record; an unfinished one without a
    // record counts as 0.
    float p = 1;
    if (!complete) {
        const BuildingPlayer* record = player.GetPlayerBuilding(id);
        _playerData = record ? std::optional<BuildingPlayer>(*record) : std::nullopt;
        p = _playerData ? _playerData->process : 0.0f;
    }
    if (engine::ui::Slider* s = _progressSlider.get()) s->setValue(p);
    if (engine::ui::Text* t = _progressText.get()) t->setText(ProgressText());
    setActive(_progressSlider, _isUnlock && !complete);
    UpdateSelect();
}

std::string UIChangeBuildWindowItem::ProgressText() const {
    if (!_config) return {};
    PlayerMgr& player = PlayerMgr::Instance();
    if (player.IsBuildingComplete(_config->id)) return "100%";
    const BuildingPlayer* record = player.GetPlayerBuilding(_config->id);
    const float p = record ? record->process : 0.0f;
    // The record holds a fraction: 0.25 becomes "25.0%". The complete case above returns "100%"
    // without a decimal.
    return Foundation::FormatValue(static_cast<double>(p) * 100.0, "f1") + "%";
}

void UIChangeBuildWindowItem::UpdateSelect() {
    if (!_config) return;
    setActive(_chooseImg, PlayerMgr::Instance().CurrentSelectBuildingId() == _config->id);
}

void UIChangeBuildWindowItem::OnSelectChanged(const BaseEventArgs&) {
    UpdateSelect();
}

void UIChangeBuildWindowItem::OnSelfBtnClick() {
    if (!_config) return;
    // The id must be stored before the event goes out, because the listeners read it back from
    // PlayerMgr and not from the event.
    PlayerMgr::Instance().SetCurrentSelectBuildingId(_config->id);
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_BuildWindow_SelectChanged));
}

}  // namespace Ruinfield
