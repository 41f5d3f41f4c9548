// A host of the dormant framework: what a program that wants the framework does. It boots the
// bootstrap on a launcher object that survives scene loads, ticks it once a frame, installs
// the older UI layer's manager, loads a field scene through the framework's scene manager and
// places characters on it. Further walkers (navigation agents) are placed on the same field
// with `field()` and stepped with `tickSeconds`.
#pragma once

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "foundation/CharacterController.h"
#include "framework/core/GameManager.h"
#include "framework/core/SceneMgr.h"
#include "framework/kit/character/SceneCharacter.h"
#include "framework/ui/UIMgr.h"

#include "../FrameworkFixture.h"

#include <chrono>
#include <thread>

namespace frameworktest {

// Ticks the bootstrap once a frame with the frame's scaled time, as a host must.
class FrameworkDriver : public engine::Component {
    RF_COMPONENT(FrameworkDriver, Component)
protected:
    void update() override { TarnFramework::GameManager::Instance().Update(engine::Time::deltaTime()); }
};

class FrameworkHostTest : public FrameworkFixture {
protected:
    void bootFramework() {
        rt_->addSystem<engine::Physics>();
        launcher_ = world().create("GameLauncher");
        world().dontDestroyOnLoad(launcher_);
        TarnFramework::GameManager::Instance().InitGameCore(launcher_);
        launcher_->addComponent<FrameworkDriver>();
        ui_ = &TarnFramework::GameManager::Instance().InstallUIMgr();
    }
    // Loads the field scene beside whatever is loaded; false when it does not arrive.
    bool loadField() {
        bool done = false;
        TarnFramework::GameManager::Instance().GetSceneMgr()->LoadSceneAdditiveAsync(
            "Scenes/Framework/Field", [&done](const std::string&) { done = true; });
        for (int i = 0; i < 1000 && !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the file is read on a worker
            frame();
        }
        return done;
    }
    GameObject* field() { return world().find("Field Ground"); }
    std::unique_ptr<TarnFramework::SceneCharacter> spawnPlayer(Vec3 at) {
        GameObject* hero = world().create("Hero");
        hero->transform().setPosition(at);
        hero->addComponent<CharacterController>();
        return std::make_unique<TarnFramework::SceneCharacter>(
            "Models/Hero", hero, TarnFramework::AnimCtrlEnum::CharAnimator, true);
    }
    void tickSeconds(double seconds, double dt = 1.0 / 30) {
        for (double t = 0; t < seconds - 1e-9; t += dt) frame(dt);
    }

    GameObject* launcher_ = nullptr;
    TarnFramework::UIMgr* ui_ = nullptr;
};

}  // namespace frameworktest
