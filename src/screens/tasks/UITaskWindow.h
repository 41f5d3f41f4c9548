// The daily task window: the day's tasks with their claims, the bar of the day's points with
// its chests, the wallet, and the count-down to the next daily refresh. Claims are recorded at
// once; their rewards are credited when the coins land, or when the window goes first.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Handles.h"
#include "foundation/EventArgs.h"
#include "foundation/Timer.h"
#include "screens/tasks/UITaskWindowItem_Daily.h"
#include "screens/tasks/UITaskWindowProItem.h"
#include "ui/MyButton.h"
#include "ui/MyText.h"
#include "ui/UIWindow.h"

#include <any>
#include <vector>

namespace Ruinfield {

class UITaskWindow : public UIFramework::UIWindow {
    RF_COMPONENT(UITaskWindow, UIFramework::UIWindow)
public:
    static void describe(engine::Fields<UITaskWindow>& f);

    void InitWindow(const std::any& arg) override;
    void OnCloseBtnClick();
    void OnGainRewardData(const BaseEventArgs& args);
    void OnGainProReward(const BaseEventArgs& args);
    void OnGainReward(const BaseEventArgs&) {}
    void UpdateMoney(const BaseEventArgs&);
    void UpdateBuildPiece(const BaseEventArgs&);

    // Credits a task's or chest's reward of `amount`: money, diamonds or building pieces.
    static void Credit(RewardType type, int amount);

    // The row bound to the task of that row id, if one is.
    UITaskWindowItem_Daily* RowOf(int taskConfigId) const;
    engine::ui::RectTransform* MoneyTrans() const;
    engine::ui::RectTransform* BuildTrans() const;
    int RestCD() const { return _restCD; }

    engine::Ref<engine::ui::RectTransform> _bgAll;
    engine::Ref<engine::ui::RectTransform> _topRect;
    engine::Ref<engine::ui::Image> _moneyImg;
    engine::Ref<engine::ui::Text> _moneyText;
    engine::Ref<engine::ui::Image> _buildImg;
    engine::Ref<engine::ui::Text> _buildText;
    engine::Ref<engine::ui::RectTransform> _bg;
    engine::Ref<UIFramework::MyButton> _closeBtn;
    engine::Ref<engine::ui::Slider> _proSlider;
    engine::Ref<engine::ui::Text> _proSlider_startext;
    engine::Ref<engine::ui::Image> _proSlider_starImg;
    std::vector<engine::Ref<UITaskWindowProItem>> _proList;
    std::vector<engine::Ref<UITaskWindowItem_Daily>> _dailyTaskList;
    engine::Ref<engine::ui::Text> _refreshDescText;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    void listen(bool add);
    void RefreshCountDown();
    void showCountDown();
    void RefreshSlider();
    void OnBgClick(engine::GameObject*, const std::any&, const std::vector<std::any>&);
    // Flies coins from `start` to `target` and pays `payout` as they land.
    void fly(engine::Vec3 start, engine::ui::Image* target, int payout);

    int _restCD = 0;
    Foundation::TimerEvent _timer;
    bool _isCloseWin = false;
};

}  // namespace Ruinfield
