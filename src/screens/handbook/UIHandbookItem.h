// A city of the handbook: in colour with its name once its stage is passed, a dark silhouette
// on grey before; a passed city carries a one-time money reward on its button.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Handles.h"
#include "foundation/Long2.h"
#include "ui/MyButton.h"

#include <string>

namespace Ruinfield {

class UIHandbookItem : public engine::Component {
    RF_COMPONENT(UIHandbookItem, engine::Component)
public:
    static void describe(engine::Fields<UIHandbookItem>& f);

    // Shows the city of stage `stageId`.
    void InitData(int stageId);
    void OnRewardBtnClick();

    int StageId() const { return _stageId; }
    bool IsReward() const { return _isReward; }

    std::string _selfImgSp, _selfImgSp_grey, _nameBgSp, _nameBgSp_grey;

protected:
    void awake() override;

private:
    void ShowName();

    engine::Ref<engine::ui::Image> _selfImg, _cityIcon;
    engine::Ref<UIFramework::MyButton> _rewardBtn;
    engine::Ref<engine::ui::Text> _rewardBtn_text;
    engine::ObjectRef _rewardBtn_redDot;
    engine::Ref<engine::ui::Image> _nameBg;
    engine::Ref<engine::ui::Text> _cityNameText;
    bool _isReward = false;
    int _stageId = 0;
    Foundation::Long2 _rewardNum;
};

}  // namespace Ruinfield
