// The scene table: one row per stage scene, keyed by the scene's name.
#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singleton.h"

#include <map>
#include <string>

namespace Ruinfield {

// The building's material; it chooses the hit sounds.
enum class SceneType : int { None = 0, Normal = 1, Glass = 2, Metal = 3 };

struct SceneConfig {
    std::string sceneName;
    float targetPercent = 0;     // broken share that wins the stage
    float skillBirthHeight = 0;  // height at which skill bodies appear
    float skillBirthRadius = 0;  // radius of the meteorites' circle
    float targetRadius = 0;      // target area of tornado, bombing and UFO
    float buildingHeight = 0;
    int sceneType = 0;       // a SceneType value
    float UAVScale = 0;      // bonus flyer scale
    float UAVPosOffset = 0;  // extra distance of the bonus flyer's path
    float UFOHeight = 0;

    static void describe(engine::Fields<SceneConfig>& f);
};

class SceneConfigMgr : public Singleton<SceneConfigMgr> {
public:
    void Init() override;
    // The row of `sceneName`, or null.
    const SceneConfig* GetSceneConfig(const std::string& sceneName) const;

    // Hit sounds by a scene's sceneType: metal and glass have their own, every other value
    // the plain one.
    static const char* GetNormalBulletHitAudio(int type);
    static const char* GetMeteoriteHitAudio(int type);
    static const char* GetPendulumBobHitAudio(int type);

private:
    std::map<std::string, SceneConfig> _configDic;
};

}  // namespace Ruinfield
