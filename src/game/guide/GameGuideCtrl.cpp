/*
 * Runs the tutorial from the step records in PlayerMgr, keeping only the page reference itself.
 * Playing a step appends an open record, and finishing it marks the record complete and raises an
 * event. The current step is read back from the last record, so the order of the records matters.
 */
#include "game/guide/GameGuideCtrl.h"

#include "foundation/EventArgs.h"
#include "foundation/EventDispatcher.h"
#include "game/config/GuideMgr.h"
#include "game/player/PlayerMgr.h"

#include <algorithm>

namespace Ruinfield {

namespace {
std::vector<GuidePlayer>& records() {
    return PlayerMgr::Instance().HadGuideIds();
}
// The result points into the vector, so adding or clearing records may leave it dangling.
GuidePlayer* find(GuideType type) {
    auto& r = records();
    auto it = std::find_if(r.begin(), r.end(), [type](const GuidePlayer& g) { return g.guideType == type; });
    return it == r.end() ? nullptr : &*it;
}
}  // namespace

IGamePageGuide* GameGuideCtrl::GamePageGuide() const {
    // Gives null for an empty reference and also for a component that does not implement the
    // interface; PlayGuide then shows nothing.
    return dynamic_cast<IGamePageGuide*>(_gamePageGuide.get());
}

void GameGuideCtrl::ClearGuideData() {
    records().clear();
}

void GameGuideCtrl::PlayGuideByType(GuideType type, const std::function<void()>& callback, bool isNeedGuide) {
    (void)isNeedGuide;
    // Replaying 101 after 102 was recorded adds nothing, so 102 stays last and remains the current
    // step.
    if (!find(type)) records().push_back({type, false});
    PlayGuide(type, callback);
}

void GameGuideCtrl::PlayGuide(GuideType type, const std::function<void()>& callback) {
    (void)callback;
    IGamePageGuide* page = GamePageGuide();
    if (!page) return;
    switch (type) {
        case GuideType::ClickBuilding_101:
            page->PlayGuideClickBuilding_101();
            break;
        case GuideType::UseSkill_102:
            page->PlayGuideUseSkill_102();
            break;
        case GuideType::LookOil_103:
            page->PlayGuideLookOil_103();
            break;
        default:
            break;
    }
}

bool GameGuideCtrl::CheckComplete(GuideType type) const {
    const GuidePlayer* g = find(type);
    return g && g->isComplete;
}

GuideType GameGuideCtrl::GetNextGuideType(GuideType type) const {
    const int next = GuideMgr::Instance().GetNextGuideId(static_cast<int>(type));
    return next == -1 ? GuideType::None : static_cast<GuideType>(next);
}

GuideType GameGuideCtrl::GetCurGuideType() const {
    const auto& r = records();
    if (r.empty()) return GuideType::ClickBuilding_101;
    const GuidePlayer& last = r.back();
    // An open 102 is itself the current step; a completed 102 gives whatever the guide table puts
    // after it, or None when the table answers -1.
    return last.isComplete ? GetNextGuideType(last.guideType) : last.guideType;
}

void GameGuideCtrl::OverGuide(GuideType type) {
    if (GuidePlayer* g = find(type)) {
        g->isComplete = true;
    } else if (type == GuideType::ClickBuilding_101 || type == GuideType::UseSkill_102 ||
               type == GuideType::LookOil_103) {
        records().push_back({type, true});
    }
    // Raised for whatever type was passed, even when no record was found or added.
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne<GuideType>(EnumEventType::Event_Guide_Complete, type));
}

}  // namespace Ruinfield
