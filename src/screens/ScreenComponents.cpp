#include "screens/ScreenComponents.h"

#include "screens/common/UIDescTips.h"
#include "screens/common/UIFxCtrl.h"
#include "screens/common/UITipsModelPopup.h"
#include "screens/end/UIGameResultWindow.h"
#include "screens/end/UIUseBoomWindow.h"
#include "screens/stage/UIFxTouchAimModel.h"
#include "screens/stage/UIGamePage.h"
#include "screens/stage/UIGuideWindow.h"
#include "screens/stage/UISkillPanelSkillItem.h"

namespace Ruinfield {

void RegisterScreenComponents(engine::ComponentRegistry& registry) {
    registry.add<UIFxCtrl>();
    registry.add<UITipsModelPopup>();
    registry.add<UIDescTips>();
    registry.add<UIFxTouchAimModel>();
    registry.add<UIGamePage>();
    registry.add<UIGuideWindow>();
    registry.add<UISkillPanelSkillItem>();
    registry.add<UIGameResultWindow>();
    registry.add<UIUseBoomWindow>();
}

}  // namespace Ruinfield
