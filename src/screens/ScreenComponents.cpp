/*
 * Adds the component types of the building, common, result, handbook, lobby, shop, stage and task
 * screens to the registry the caller passes in. It keeps no state of its own.
 */
#include "screens/ScreenComponents.h"

#include "screens/build/UIBuidlCompleteWindow.h"
#include "screens/build/UIBuildingPage.h"
#include "screens/build/UIChangeBuildWindow.h"
#include "screens/build/UIChangeBuildWindowItem.h"
#include "screens/common/TipsCtrl.h"
#include "screens/common/UIDescTips.h"
#include "screens/common/UIFxCtrl.h"
#include "screens/common/UINetworkWindow.h"
#include "screens/common/UITipsModelPopup.h"
#include "screens/end/UIGameResultWindow.h"
#include "screens/end/UIUseBoomWindow.h"
#include "screens/handbook/UIHandbookWindow.h"
#include "screens/lobby/UICommentWindow.h"
#include "screens/lobby/UILoadingPage.h"
#include "screens/lobby/UIMainPage.h"
#include "screens/lobby/UIMainPageItemAnimation.h"
#include "screens/lobby/UIMainPageLvItem.h"
#include "screens/lobby/UIMainPageUpItem.h"
#include "screens/lobby/UISettingWindow.h"
#include "screens/shop/UIShopPopup.h"
#include "screens/stage/UIFxTouchAimModel.h"
#include "screens/stage/UIGamePage.h"
#include "screens/stage/UIGuideWindow.h"
#include "screens/stage/UISkillPanelSkillItem.h"
#include "screens/tasks/UITaskWindow.h"

namespace Ruinfield {

// Each type is named as a template argument, so it must be fully known here through one of the
// includes above. Declaring a component in its header does not add it: a new one needs a line of
// its own in this function, and a removed or renamed one must be changed here too or the build
// breaks.
void RegisterScreenComponents(engine::ComponentRegistry& registry) {
    registry.add<UIFxCtrl>();
    registry.add<TipsCtrl>();
    registry.add<UITipsModelPopup>();
    registry.add<UIDescTips>();
    registry.add<UIFxTouchAimModel>();
    registry.add<UIGamePage>();
    registry.add<UIGuideWindow>();
    registry.add<UISkillPanelSkillItem>();
    registry.add<UIGameResultWindow>();
    registry.add<UIUseBoomWindow>();
    registry.add<UILoadingPage>();
    registry.add<UIMainPage>();
    registry.add<UIMainPageUpItem>();
    // Variants are added one by one beside the plain type, since a line covers just the type it
    // names.
    registry.add<UIMainPageUpItem_Power>();
    registry.add<UIMainPageUpItem_Interval>();
    registry.add<UIMainPageUpItem_Oil>();
    registry.add<UIMainPageLvItem>();
    registry.add<UIMainPageItemAnimation>();
    registry.add<UINetworkWindow>();
    registry.add<UIBuildingPage>();
    registry.add<UIChangeBuildWindow>();
    registry.add<UIChangeBuildWindowItem>();
    registry.add<UIBuidlCompleteWindow>();
    registry.add<UISettingWindow>();
    registry.add<UICommentWindow>();
    registry.add<UIShopPopup>();
    registry.add<UIShopPopup_Min>();
    registry.add<UIShopPopupGoodsItem>();
    registry.add<UITaskWindow>();
    // A header can bring several components: the one include under tasks goes with three lines
    // here.
    registry.add<UITaskWindowItem_Daily>();
    registry.add<UITaskWindowProItem>();
    registry.add<UIHandbookWindow>();
    registry.add<UIHandbookWindowItem>();
    registry.add<UIHandbookItem>();
}

}  // namespace Ruinfield
