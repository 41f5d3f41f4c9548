/*
 * Turns picture names into resource paths and loads them through the runtime's assets, and runs
 * one-shot bone animations with a completion callback. The picture getters all pass through
 * `load`, which decides whether a miss is logged. PlaySpineEffect hooks the animator's completion
 * event before it starts the animation, and calls back directly when nothing can be played.
 */
#include "game/res/AssetHelper.h"

#include "engine/anim/BoneAnimator.h"
#include "engine/core/Trackable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/LogUtility.h"

namespace Ruinfield {

// `logName` is dereferenced only on a miss and during this call, so the getters may pass the
// address of a local string.
AssetHelper::Picture AssetHelper::load(const std::string& path, const std::string* logName) {
    Picture picture = engine::ui::Sprite::load(engine::Runtime::get().assets(), path);
    if (!picture && logName) Foundation::LogUtility::LogError("====sprite==null== " + *logName);
    return picture;
}

AssetHelper::Picture AssetHelper::GetCityPic(const std::string& name) {
    return load(cityIconPath + name, &name);
}
AssetHelper::Picture AssetHelper::GetTaskRewardPic(const std::string& name) {
    return load(taskRewardPath + name, &name);
}
AssetHelper::Picture AssetHelper::GetTaskProRewardPic(const std::string& name) {
    return load(taskProRewardPath + name, &name);
}
AssetHelper::Picture AssetHelper::GetBuildingPic(const std::string& name) {
    return load(buildingIconPath + name, &name);
}
AssetHelper::Picture AssetHelper::GetSkillIcon(const std::string& name) {
    return load(skillIconPath + name, &name);
}
AssetHelper::Picture AssetHelper::GetStagePic(const std::string& name) {
    return load(stageIconPath + name, &name);
}
AssetHelper::Picture AssetHelper::GetTaskRewardTypeIcon(const std::string& name) {
    return load(taskRewardTypePath + name, &name);
}
AssetHelper::Picture AssetHelper::GetCoinTypePic(const std::string& name) {
    return load(coinsPath + name, &name);
}
// Passes no log name, so a missing icon is silent and the null result is the caller's only sign.
AssetHelper::Picture AssetHelper::GetWeaponIcon(const std::string& spriteName) {
    return load(weaponIconPath + spriteName, nullptr);
}
// The number becomes part of the file name: 3 loads "Textures/minCimedals/minCimedal3", and a miss
// logs "minCimedal3" without the folder.
AssetHelper::Picture AssetHelper::GetMinCiMedalPic(int minci) {
    const std::string name = "minCimedal" + std::to_string(minci);
    return load("Textures/minCimedals/" + name, &name);
}
AssetHelper::Picture AssetHelper::GetCountry(int country) {
    const std::string name = "country" + std::to_string(country);
    return load("Textures/country/" + name, &name);
}

void AssetHelper::PlaySpineEffect(engine::GameObject& effect, engine::Action<> callback) {
    auto* animator = effect.getComponent<engine::BoneAnimator>();
    // An effect that cannot play "start" would never end: the caller's callback, which takes
    // the effect away, runs at once instead.
    if (!animator) {
        if (callback) callback();
        return;
    }
    // The handler lives as long as its ticket; the first completion ends the ticket, so the
    // handler is dropped from the event and the callback runs once.
    struct Once {
        std::unique_ptr<engine::Trackable> ticket = std::make_unique<engine::Trackable>();
        engine::Action<> callback;
    };
    // Shared because the handler needs the ticket and callback after this function has returned;
    // the handler's copy then keeps both alive.
    auto once = std::make_shared<Once>();
    once->callback = std::move(callback);
    animator->onComplete.add(engine::Action<const std::string&>(*once->ticket, [once](const std::string&) {
        // Moved to a local before the ticket ends, since ending it drops the handler that holds
        // `once`. Calling last also lets the callback remove the effect without this code touching
        // it afterwards.
        engine::Action<> done = std::move(once->callback);
        once->ticket.reset();
        if (done) done();
    }));
    // The handler is already attached when play refuses, so the ticket is ended first; a later
    // animation on the same animator then cannot trigger it.
    if (!animator->play("start", false)) {
        once->ticket.reset();
        if (engine::Action<> done = std::move(once->callback)) done();
    }
}

}  // namespace Ruinfield
