/*
 * Loads the tuning record into the static Config and hands it out. Init reads the text, decodes
 * it, lets OnConfigRead change the result and then checks the money text, in that order. Current
 * falls back to a default-constructed record while Config is empty, so its callers get a usable
 * reference either way.
 */
#include "game/config/ConstantConfig.h"

#include "game/config/Files.h"
#include "game/config/MoneyTexts.h"
#include "platform/TableReader.h"

namespace Ruinfield {

std::optional<ConstantConfig> ConstantMgr::Config;

void BuildCDConfig::describe(engine::Fields<BuildCDConfig>& f) {
    f("maxTime", &BuildCDConfig::maxTime)("count", &BuildCDConfig::count);
}

void ConstantConfig::describe(engine::Fields<ConstantConfig>& f) {
    using C = ConstantConfig;
    f("normalAttackId", &C::normalAttackId)("trunRewardTimes", &C::trunRewardTimes)(
        "defaultUnlockSkillType", &C::defaultUnlockSkillType)("oilPercent", &C::oilPercent)(
        "addOilNum", &C::addOilNum)("newAdsTime", &C::newAdsTime)("interAdsTime", &C::interAdsTime)(
        "interAdsTimeBuild", &C::interAdsTimeBuild)("gameEndDelay", &C::gameEndDelay)(
        "createFlyerDelayRange", &C::createFlyerDelayRange)("buildBaseCD", &C::buildBaseCD)(
        "buildCDList", &C::buildCDList)("buildDefaultDistance", &C::buildDefaultDistance)(
        "loadingMinTime", &C::loadingMinTime)("shopAdCD", &C::shopAdCD)(
        "defaultWeaponId", &C::defaultWeaponId)("boxMaxNum", &C::boxMaxNum)("boxAddNum", &C::boxAddNum)(
        "boxMoneyNum", &C::boxMoneyNum)("isNetwork", &C::isNetwork)("networkTime", &C::networkTime)(
        "maxOfflineTime", &C::maxOfflineTime)("showCommentTimes", &C::showCommentTimes)(
        "todayShowCommentTimes", &C::todayShowCommentTimes)(
        "difficultyPerStageCycle", &C::difficultyPerStageCycle)("minStageDifficulty", &C::minStageDifficulty)(
        "unlockAllSkillGoodsId", &C::unlockAllSkillGoodsId)("pieceAdGoodsId", &C::pieceAdGoodsId);
}

void ConstantMgr::Init() {
    const std::string text = TableReader::ReadText(Files::constantConfig);
    try {
        Config = PlexonAPI::Deserialize(TypeOf<ConstantConfig>, text);
    } catch (const TableError& e) {
        // Rethrown with the resource path, so the report names the file as well as the decoding
        // error.
        throw TableReadError(Files::constantConfig, e.what());
    }
    // Runs ahead of the money check, so a boxMoneyNum changed by the hook is checked as well.
    if (OnConfigRead && Config) OnConfigRead(*Config);
    // Its one money text, checked as it loads as the tables' are: the random box pays it.
    if (Config) CheckMoneyText(Files::constantConfig, 1, "boxMoneyNum", Config->boxMoneyNum);
}

const ConstantConfig& ConstantMgr::Current() {
    // Static because a reference to it is returned; an ordinary local would be destroyed on
    // return.
    static const ConstantConfig defaults{};
    return Config ? *Config : defaults;
}

}  // namespace Ruinfield
