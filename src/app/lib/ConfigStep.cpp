#include "app/lib/ConfigStep.h"

#include "foundation/AdjustContentCtrl.h"
#include "foundation/AudioCtrl.h"
#include "game/config/AttackPropertiesMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/config/GuideMgr.h"
#include "game/config/NotificationInfoMgr.h"
#include "game/config/SceneConfigMgr.h"
#include "game/config/UnitConvertMgr.h"
#include "platform/TableReader.h"
#include "ui/LanguageCtrl.h"
#include "ui/RedDotCtrl.h"

namespace ruinfield {

std::optional<ConfigError> runConfigStep() {
    using namespace Ruinfield;
    try {
        TarnFramework::AudioCtrl::Instance().Init();
        UIFramework::LanguageCtrl::Instance()->Init();
        UnitConvertMgr::Instance().Init();
        ConstantMgr::Init();
        AttackPropertiesMgr::Instance().Init();
        SceneConfigMgr::Instance().Init();
        GuideMgr::Instance().Init();
        NotificationInfoMgr::Instance().Init();
        Foundation::AdjustContentCtrl::Instance().Init();
        UIFramework::RedDotCtrl::Instance().Init();
    } catch (const TableReadError& e) {
        return ConfigError{e.path(), e.what()};
    } catch (const UIFramework::LanguageTableError& e) {
        return ConfigError{std::string(UIFramework::LanguageCtrl::kTablePath), e.what()};
    }
    return std::nullopt;
}

}  // namespace ruinfield
