// The stage controller's screens and stage scene, wired once: the screens it switches are
// above its floor, and the scene's pieces are found in whichever stage scene is loaded.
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
            // Without its own layout the way back takes the start-up one, which loads the same
            // scene and opens the lobby too, rather than leaving no page at all.
            if (!ui->OpenPage<UILoadingPage>(UIPrefabPath::UI_LoadingPage_Game))
                ui->OpenPage<UILoadingPage>(UIPrefabPath::UI_LoadingPage);
        }
    }
    void OpenResultWindow() override {
        auto* ui = UIController::Instance();
        if (ui &&
            ui->OpenWindow<UIGameResultWindow>(UIPrefabPath::UI_GameResultWindow, {}, false, true, false))
            return;
        // With no result window the ended stage leads back to the lobby by itself, once the
        // controller has finished ending it (a win is passed first, so the next stage's scene loads).
        engine::Runtime::get().atEndOfFrame(engine::Action<>([] {
            if (GameCtrl::Instance().StagePhase() == GameCtrl::Phase::Ended)
                GameCtrl::Instance().ReturnToMainPage();
        }));
    }
    void OpenUseBoomWindow() override {
        auto* ui = UIController::Instance();
        // An offer that cannot be shown is an offer declined: the stage ends lost rather than
        // staying in play with no fuel.
        if (!ui || !ui->OpenWindow<UIUseBoomWindow>(UIPrefabPath::UI_UseBoomWindow, {}, false, true, false))
            GameCtrl::Instance().FaildEndGame(false);
    }
};

class StageScene final : public IStageScene {
public:
    CameraFunc* FindCameraRig() override {
        CameraFunc* found = nullptr;
        engine::Runtime::get().world().forEachLive([&found](engine::Component& c) {
            if (auto* rig = dynamic_cast<CameraFunc*>(&c); rig && !found) found = rig;
        });
        return found;
    }
    // With no flyer row, or no flyer template, no flyer comes.
    RewardFlyer* SpawnFlyer() override {
        if (FlyerMgr::Instance().ConfigList().empty()) return nullptr;
        if (!engine::Runtime::get().assets().exists(PrefabName::rewardFlyer, {".json"})) return nullptr;
        auto* flyer = ModelCreater::CreateModel<RewardFlyer>(PrefabName::rewardFlyer);
        return flyer && flyer->Init() ? flyer : nullptr;
    }
    void DisposeSkills() override { SkillTrigger::Instance().Dispose(); }
};

}  // namespace

void wireStage() {
    GameCtrl::Instance().SetScreens(std::make_unique<StageScreens>());
    GameCtrl::Instance().SetScene(std::make_unique<StageScene>());
}

}  // namespace ruinfield
