// Loads the game's pictures from their fixed folders by name, and plays one-shot 2D bone
// animation effects.
#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/core/Delegate.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace Ruinfield {

class AssetHelper {
public:
    using Picture = std::shared_ptr<engine::ui::Sprite>;

    // Each loads folder + name; a missing picture is logged as an error and gives null.
    static Picture GetCityPic(const std::string& name);
    static Picture GetTaskRewardPic(const std::string& name);
    static Picture GetTaskProRewardPic(const std::string& name);
    static Picture GetBuildingPic(const std::string& name);
    static Picture GetSkillIcon(const std::string& name);
    static Picture GetStagePic(const std::string& name);
    static Picture GetTaskRewardTypeIcon(const std::string& name);
    static Picture GetCoinTypePic(const std::string& name);
    // A weapon's icon; null without a log when it is missing.
    static Picture GetWeaponIcon(const std::string& spriteName);
    static Picture GetMinCiMedalPic(int minci);
    static Picture GetCountry(int country);

    // Plays the animation "start" of the effect's bone animator once and calls `callback` when
    // it completes, that one time; at once when the effect has no animator or no "start".
    static void PlaySpineEffect(engine::GameObject& effect, engine::Action<> callback);

    // The folders.
    static constexpr const char* cityIconPath = "Textures/cityIcon/";
    static constexpr const char* taskRewardPath = "Textures/taskReward/";
    static constexpr const char* taskProRewardPath = "Textures/taskProReward/";
    static constexpr const char* buildingIconPath = "Textures/buildingIcon/";
    static constexpr const char* skillIconPath = "Textures/skillIcon/";
    static constexpr const char* stageIconPath = "Textures/stageIcon/";
    static constexpr const char* taskRewardTypePath = "Textures/TaskReward/";
    static constexpr const char* coinsPath = "Textures/coins/";
    static constexpr const char* weaponIconPath = "Textures/weaponIcon/";

private:
    // Loads the picture; `logName` is what a miss logs after the marker, none for a silent miss.
    static Picture load(const std::string& path, const std::string* logName);
};

}  // namespace Ruinfield
