// One card of the building choice: the building's name, picture, lock and progress, or the
// coming-soon card after the last building. A tap selects the building, locked ones included.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/Template.h"
#include "foundation/EventArgs.h"
#include "game/config/BuildingMgr.h"
#include "game/player/Player.h"
#include "ui/MyButton.h"
#include "ui/MyText.h"
#include "ui/ScrollRectItem.h"

#include <memory>
#include <optional>
#include <string>

namespace Ruinfield {

class UIChangeBuildWindowItem : public UIFramework::ScrollRectItem {
    RF_COMPONENT(UIChangeBuildWindowItem, UIFramework::ScrollRectItem)
public:
    static void describe(engine::Fields<UIChangeBuildWindowItem>& f);

    int Index() const override { return _index; }
    // Moves the card to its place in the list and shows that entry.
    void SetIndex(int value) override;
    void InitData();
    void UpdateSelect();
    void OnSelectChanged(const BaseEventArgs& args);
    void OnSelfBtnClick();

    const BuildingConfig* Config() const { return _config ? &*_config : nullptr; }
    std::string ProgressText() const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::ObjectRef _itemBg;
    engine::ObjectRef _soonBg;
    engine::Ref<engine::ui::Image> _itemBgImg;
    engine::ObjectRef _chooseImg;
    engine::Ref<UIFramework::MyText> _nameText;
    engine::Ref<engine::ui::Image> _buildingIcon;
    engine::Ref<engine::ui::Image> _lockImg;
    engine::Ref<engine::ui::Slider> _progressSlider;
    engine::Ref<engine::ui::Text> _progressText;
    engine::Ref<UIFramework::MyButton> _selfBtn;
    engine::Ref<engine::ui::Image> _completeImg;
    std::string _blueItemBg, _greenItemBg, _greyItemBg;  // picture paths
    engine::Ref<engine::ui::RectTransform> _selfRect;
    std::optional<BuildingConfig> _config;
    std::optional<BuildingPlayer> _playerData;
    bool _isUnlock = false;
};

}  // namespace Ruinfield
