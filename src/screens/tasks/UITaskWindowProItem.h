// A chest on the daily points bar: it glows once the day's points reach its threshold and
// gives its reward once a day.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Handles.h"
#include "foundation/EventArgs.h"
#include "game/config/QuestConfigTaskMgr.h"
#include "ui/MyButton.h"

namespace Ruinfield {

class UIMainPage;

class UITaskWindowProItem : public engine::Component {
    RF_COMPONENT(UITaskWindowProItem, engine::Component)
public:
    // The child references, found by their names as the chest wakes.
    static void describe(engine::Fields<UITaskWindowProItem>& f);
    void InitData(const TaskProgressConfig& config);
    void OnSelfBtnClick();
    void OnAddProNum(const BaseEventArgs&);

    bool IsGain() const { return _isGain; }
    const TaskProgressConfig* Config() const { return _config; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void refreshGlow();

    engine::Ref<UIFramework::MyButton> _selfBtn;
    engine::Ref<engine::ui::Image> _rewardImg;
    engine::Ref<engine::ui::Text> _rewardText, _proText;
    engine::ObjectRef _finishImg;
    engine::ObjectRef _spineLight;
    const TaskProgressConfig* _config = nullptr;
    bool _isGain = false;
    engine::Ref<UIMainPage> _mainPage;
};

}  // namespace Ruinfield
