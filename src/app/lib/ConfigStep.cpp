/*
 * Initialises the managers one after another in a single try block and turns the two table-reading
 * exceptions into a returned ConfigError. GameLauncher::InitConfig stores that value and quits the
 * application when it holds an error. Any other exception passes through to the caller.
 */
#include "app/lib/ConfigStep.h"

#include "foundation/AdjustContentCtrl.h"
#include "foundation/AudioCtrl.h"
#include "game/config/AttackPropertiesMgr.h"
#include "game/config/BuildingMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/config/FlyerMgr.h"
#include "game/config/GuideMgr.h"
#include "game/config/NotificationInfoMgr.h"
#include "game/config/QuestConfigTaskMgr.h"
#include "game/config/RewardStageMgr.h"
#include "game/config/SceneConfigMgr.h"
#include "game/config/ShopGoodsMgr.h"
#include "game/config/SkillMgr.h"
#include "game/config/StageMgr.h"
#include "game/config/UnitConvertMgr.h"
#include "game/config/UpItemConfigMgr.h"
#include "game/config/WeaponMgr.h"
#include "game/player/PlayerMgr.h"
#include "platform/TableReader.h"
#include "ui/LanguageCtrl.h"
#include "ui/RedDotCtrl.h"

namespace ruinfield {

// The first exception caught ends the sequence, so the managers after it stay uninitialised.
std::optional<ConfigError> runConfigStep() {
    using namespace Ruinfield;
    try {
        TarnFramework::AudioCtrl::Instance().Init();
        UIFramework::LanguageCtrl::Instance()->Init();
        UnitConvertMgr::Instance().Init();
        ConstantMgr::Init();
        AttackPropertiesMgr::Instance().Init();
        StageMgr::Instance().Init();
        UpItemConfigMgr::Instance().Init();
        SkillMgr::Instance().Init();
        SceneConfigMgr::Instance().Init();
        GuideMgr::Instance().Init();
        BuildingMgr::Instance().Init();
        FlyerMgr::Instance().Init();
        ShopGoodsMgr::Instance().Init();
        RewardStageMgr::Instance().Init();
        WeaponMgr::Instance().Init();
        QuestConfigTaskMgr::Instance().Init();
        NotificationInfoMgr::Instance().Init();
        Foundation::AdjustContentCtrl::Instance().Init();
        // Kept behind the configuration tables: a throw from any Init above skips this call.
        PlayerMgr::Instance().Init();
        UIFramework::RedDotCtrl::Instance().Init();
    } catch (const TableReadError& e) {
        // The strings are copied out of the exception, and kind keeps its default "table" for the
        // message that Game::start prints.
        return ConfigError{e.path(), e.what()};
    } catch (const UIFramework::LanguageTableError& e) {
        // Here the path comes from the controller's own constant, not from the exception.
        return ConfigError{std::string(UIFramework::LanguageCtrl::kTablePath), e.what()};
    }
    return std::nullopt;
}

}  // namespace ruinfield
