// The stage controller's screens and stage scene, wired once: the screens it switches are
// above its floor, and the scene parts are found in whichever stage scene is loaded.
#include "app/lib/StageWiring.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/config/FlyerMgr.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/skills/SkillTrigger.h"
#include "gameplay/stage/CameraFunc.h"
#include "gameplay/stage/GameCtrl.h"
#include "gameplay/stage/ModelCreater.h"
#include "gameplay/stage/RewardFlyer.h"
#include "gameplay/stage/Shooter.h"
#include "screens/end/UIGameResultWindow.h"
#include "screens/end/UIUseBoomWindow.h"
#include "screens/lobby/UILoadingPage.h"
#include "screens/lobby/UIMainPage.h"
#include "screens/stage/UIGamePage.h"
#include "ui/UIController.h"
#include "ui/UIPrefabPath.h"

#include <memory>

namespace ruinfield {

namespace {

using namespace Ruinfield;
using UIFramework::UIController;
using UIFramework::UIPrefabPath;

class StageScreens final : public IStageScreens {
public:
    void OpenGamePage() override {
        if (auto* ui = UIController::Instance()) {
            ui->ClosePage<UIMainPage>();
            ui->OpenPage<UIGamePage>(UIPrefabPath::UI_GamePage);
        }
    }
    void OpenLoadingPage() override {
        if (auto* ui = UIController::Instance()) {
            ui->ClosePage<UIGamePage>();
            ui->OpenPage<UILoadingPage>(UIPrefabPath::UI_LoadingPage_Game);
        }
    }
    void OpenResultWindow() override {
        if (auto* ui = UIController::Instance())
            ui->OpenWindow<UIGameResultWindow>(UIPrefabPath::UI_GameResultWindow, {}, false, true, false);
    }
    void OpenUseBoomWindow() override {
        if (auto* ui = UIController::Instance())
            ui->OpenWindow<UIUseBoomWindow>(UIPrefabPath::UI_UseBoomWindow, {}, false, true, false);
    }
};

class StageScene final : public IStageScene {
public:
    bool FindCameraRig() override {
        rig_ = {};
        engine::Runtime::get().world().forEachLive([this](engine::Component& c) {
            if (auto* rig = dynamic_cast<CameraFunc*>(&c); rig && !rig_) rig_ = rig;
        });
        return static_cast<bool>(rig_);
    }
    void PlayMoveAnim(engine::Action<> onIntroEnd) override {
        if (CameraFunc* rig = rig_.get()) rig->PlayMoveAnim(std::move(onIntroEnd));
    }
    void PlayFocusAnim() override {
        if (CameraFunc* rig = rig_.get()) rig->PlayFocusAnim();
    }
    void DisposeCameraRig() override {
        if (CameraFunc* rig = rig_.get()) rig->Dispose();
    }
    void ForgetCameraRig() override { rig_ = {}; }
    engine::Vec3 ShootPos() const override {
        CameraFunc* rig = rig_.get();
        return rig && rig->ShootPos() ? rig->ShootPos()->position() : engine::Vec3(0);
    }
    engine::Vec3 GunPos() const override {
        CameraFunc* rig = rig_.get();
        return rig && rig->GunTrans() ? rig->GunTrans()->position() : engine::Vec3(0);
    }
    void InitShooter() override {
        if (!shooter_) shooter_ = std::make_unique<Shooter>();
        shooter_->Init();
    }
    void DisposeShooter() override {
        if (shooter_) shooter_->Dispose();
    }
    void DisposeSkills() override { SkillTrigger::Instance().Dispose(); }
    // With no flyer row, or no flyer template, no flyer comes.
    bool SpawnFlyer() override {
        if (FlyerMgr::Instance().ConfigList().empty()) return false;
        if (!engine::Runtime::get().assets().exists(PrefabName::rewardFlyer, {".json"})) return false;
        auto* flyer = ModelCreater::CreateModel<RewardFlyer>(PrefabName::rewardFlyer);
        if (!flyer || !flyer->Init()) return false;
        flyer_ = flyer;
        return true;
    }
    void DestroyFlyer() override {
        if (RewardFlyer* flyer = flyer_.get()) flyer->DestroyModel();
        flyer_ = {};
    }

private:
    engine::Ref<CameraFunc> rig_;
    std::unique_ptr<Shooter> shooter_;
    engine::Ref<RewardFlyer> flyer_;
};

}  // namespace

void wireStage() {
    GameCtrl::Instance().SetScreens(std::make_unique<StageScreens>());
    GameCtrl::Instance().SetScene(std::make_unique<StageScene>());
}

}  // namespace ruinfield
