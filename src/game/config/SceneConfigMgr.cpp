#include "game/config/SceneConfigMgr.h"

#include "game/config/Files.h"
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
    auto it = _configDic.find(sceneName);
    return it == _configDic.end() ? nullptr : &it->second;
}

}  // namespace Ruinfield
