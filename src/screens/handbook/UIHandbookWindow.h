// The handbook: the cities of the stages by continent, one tab each, with the wallet. A passed
// city pays its reward once; the claim is recorded at once and the money arrives with the coins,
// or when the window goes before they land.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Handles.h"
#include "foundation/EventArgs.h"
#include "game/config/StageMgr.h"
#include "screens/handbook/UIHandbookWindowItem.h"
#include "ui/MyButton.h"
#include "ui/MyText.h"
#include "ui/ScrollRectEx.h"
#include "ui/UIWindow.h"

#include <any>
#include <array>
#include <vector>

namespace Ruinfield {

class UIHandbookWindow : public UIFramework::UIWindow {
    RF_COMPONENT(UIHandbookWindow, UIFramework::UIWindow)
public:
    static void describe(engine::Fields<UIHandbookWindow>& f);

    void InitWindow(const std::any& arg) override;
    void OnCloseBtnClick();
    void UpdateMoney(const BaseEventArgs&);
    void UpdateBuildPiece(const BaseEventArgs&);
    void OnGainReward(const BaseEventArgs& args);

    Continent CurContinent() const { return _curContinent; }
    // The stage ids of the selected continent, passed ones first.
    const std::vector<int>& CurCities() const;
    UIFramework::ScrollRectEx* CityScroll() const { return _cityScrollEx.get(); }

    engine::Ref<engine::ui::Toggle> _toggle_1, _toggle_2, _toggle_3, _toggle_4;
    engine::ObjectRef _toggle_1redDot, _toggle_2redDot, _toggle_3redDot, _toggle_4redDot;
    engine::Ref<engine::ui::RectTransform> _bg;
    engine::Ref<engine::ui::RectTransform> _topRect;
    engine::Ref<UIFramework::MyButton> _closeBtn;
    engine::Ref<engine::ui::Image> _moneyImg;
    engine::Ref<engine::ui::Text> _moneyText;
    engine::Ref<engine::ui::Image> _buildImg;
    engine::Ref<engine::ui::Text> _buildText;
    engine::Ref<engine::ui::Text> _descText;
    engine::Ref<UIFramework::ScrollRectEx> _cityScrollEx;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void listen(bool add);
    void OnToggle(Continent continent, bool isOn);
    void SelectContinent(Continent continent);
    void ShowCount();
    void RefreshBadges();

    Continent _curContinent = Continent::Asia;
    int _viewCount = 0;
    bool _isCloseWin = false;
};

}  // namespace Ruinfield
