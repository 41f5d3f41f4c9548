// Tutorial sequencing: keeps the steps' records in the player record, tells which step is
// current, has the in-game page show a step, and announces completed steps.
#pragma once

#include "engine/scene/Handles.h"
#include "foundation/Singleton.h"
#include "game/player/Player.h"

#include <functional>

namespace Ruinfield {

// What the in-game page shows for each step.
class IGamePageGuide {
public:
    virtual ~IGamePageGuide() = default;
    virtual void PlayGuideClickBuilding_101() = 0;
    virtual void PlayGuideUseSkill_102() = 0;
    virtual void PlayGuideLookOil_103() = 0;
};

class GameGuideCtrl : public MonoSingleton<GameGuideCtrl> {
    RF_COMPONENT(GameGuideCtrl, MonoSingleton<GameGuideCtrl>)
public:
    // The page that shows the steps: a component implementing IGamePageGuide; null while
    // none is registered or once it is gone.
    IGamePageGuide* GamePageGuide() const;
    void SetGamePageGuide(engine::Component* page) { _gamePageGuide = page; }

    void Init() {}
    void ClearGuideData();
    // Records the step as begun unless it has a record, then shows it. The callback and the
    // flag are not used.
    void PlayGuideByType(GuideType type, const std::function<void()>& callback = {}, bool isNeedGuide = true);
    void PlayGuide(GuideType type, const std::function<void()>& callback = {});
    bool CheckComplete(GuideType type) const;
    GuideType GetNextGuideType(GuideType type) const;
    // 101 before any record; else the last record's step, or the one after it once done.
    GuideType GetCurGuideType() const;
    // Marks the step done (recording it if it is one of the three) and raises the event.
    void OverGuide(GuideType type);

private:
    engine::Ref<engine::Component> _gamePageGuide;
};

}  // namespace Ruinfield
