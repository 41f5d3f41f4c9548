/*
 * Reads the scene table into a map keyed by scene name, and picks hit sounds by material. The
 * sound getters are static and touch no table: the caller passes in the sceneType, usually taken
 * from a row that GetSceneConfig returned, and byMaterial makes the choice for all three.
 */
#include "game/config/SceneConfigMgr.h"

#include "game/config/Files.h"
#include "game/res/GameAudio.h"
#include "platform/TableReader.h"

namespace Ruinfield {

void SceneConfig::describe(engine::Fields<SceneConfig>& f) {
    using C = SceneConfig;
    f("sceneName", &C::sceneName)("targetPercent", &C::targetPercent)(
        "skillBirthHeight", &C::skillBirthHeight)("skillBirthRadius", &C::skillBirthRadius)(
        "targetRadius", &C::targetRadius)("buildingHeight", &C::buildingHeight)("sceneType", &C::sceneType)(
        "UAVScale", &C::UAVScale)("UAVPosOffset", &C::UAVPosOffset)("UFOHeight", &C::UFOHeight);
}

void SceneConfigMgr::Init() {
    TableReader::TryReadKeyed(Files::sceneConfig, &SceneConfig::sceneName, _configDic);
}

const SceneConfig* SceneConfigMgr::GetSceneConfig(const std::string& sceneName) const {
    // A lookup with find adds no row for an unknown name, so null stays distinct from a row of
    // defaults.
    auto it = _configDic.find(sceneName);
    return it == _configDic.end() ? nullptr : &it->second;
}

namespace {
const char* byMaterial(int type, const char* plain, const char* glass, const char* metal) {
    // The table's number is not checked beforehand; one that names no material, such as 7, falls
    // to the default and gets the plain sound.
    switch (static_cast<SceneType>(type)) {
        case SceneType::Metal:
            return metal;
        case SceneType::Glass:
            return glass;
        default:
            return plain;
    }
}
}  // namespace

const char* SceneConfigMgr::GetNormalBulletHitAudio(int type) {
    // The order is plain, glass, metal. The three parameters share one type, so the compiler would
    // not notice a swap.
    return byMaterial(type, GameAudio::normalBulletHit, GameAudio::normalBulletGlassHit,
                      GameAudio::normalBulletMetalHit);
}

const char* SceneConfigMgr::GetMeteoriteHitAudio(int type) {
    return byMaterial(type, GameAudio::meteoriteHit, GameAudio::meteoriteGlassHit,
                      GameAudio::meteoriteMetalHit);
}

const char* SceneConfigMgr::GetPendulumBobHitAudio(int type) {
    return byMaterial(type, GameAudio::pendulumBobHit, GameAudio::pendulumBobGlassHit,
                      GameAudio::pendulumBobMetalHit);
}

}  // namespace Ruinfield
