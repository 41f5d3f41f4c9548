// A row of the daily task window: one of the day's tasks with its progress, its reward and its
// claim, plain or doubled for a rewarded advertisement. The row keeps its record while the
// window is open, so rows do not move under the finger after a claim.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Handles.h"
#include "game/config/QuestConfigTaskMgr.h"
#include "game/player/Player.h"
#include "ui/MyButton.h"

namespace Ruinfield {

class UIMainPage;

class UITaskWindowItem_Daily : public engine::Component {
    RF_COMPONENT(UITaskWindowItem_Daily, engine::Component)
public:
    // The child references, found by their paths as the row wakes.
    static void describe(engine::Fields<UITaskWindowItem_Daily>& f);
    // Binds the row to the player's task record at `index` of the day's list.
    void InitData(int index);
    void OnGainBtnClick();
    void OnVedioBtnClick();
    void OnGotoBtnClick();

    const DailyTaskData* Data() const;
    int TaskConfigId() const { return _taskConfigId; }

protected:
    void awake() override;

private:
    void Show();
    void GainReward(int times);
    void Claimed();
    DailyTaskData* data();

    engine::Ref<engine::ui::Text> _nameText;
    engine::ObjectRef _finishGo, _ingGo;
    engine::Ref<engine::ui::Slider> _proSlider;
    engine::Ref<engine::ui::Text> _proText, _starNumText;
    engine::Ref<engine::ui::Image> _rewardImg;
    engine::Ref<engine::ui::Text> _rewardNumText;
    engine::ObjectRef _gainGo;
    engine::Ref<UIFramework::MyButton> _gainBtn, _vedioBtn, _gotoBtn;
    engine::Ref<UIMainPage> _mainPage;
    // The record is found again by its row id: the player's list is re-sorted after claims.
    int _taskConfigId = 0;
    const DailyQuestConfig* _config = nullptr;
};

}  // namespace Ruinfield
