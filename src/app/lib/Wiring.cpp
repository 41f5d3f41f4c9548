// The few calls that go up a floor, wired once: the widgets to the UI controller, the
// buttons to the audio manager and to the player's vibration setting, the SDK's advertisement
// reports to the advertisement gate, the red-dot badges to the game's rules, and the touch kit
// to the on-screen stick.
#include "app/lib/Game.h"
#include "app/lib/StageWiring.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "foundation/AudioCtrl.h"
#include "foundation/CustomMathfTool.h"
#include "foundation/InputManager.h"
#include "foundation/VibrationCtrl.h"
#include "game/ads/IAAMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/reddot/RedDotRules.h"
#include "gameplay/build/BuildUiHooks.h"
#include "gameplay/stage/StageUiHooks.h"
#include "platform/AndroidPlatformWrapper.h"
#include "screens/build/UIBuidlCompleteWindow.h"
#include "screens/common/ScreenText.h"
#include "screens/common/TipsCtrl.h"
#include "screens/common/UIFxCtrl.h"
#include "screens/stage/UIFxTouchAimModel.h"
#include "ui/UIController.h"
#include "ui/UIPanel.h"
#include "ui/UIPrefabPath.h"
#include "ui/UIServices.h"
#include "ui/UISound.h"
#include "ui/UIVibration.h"
#include "ui/VirtualRockerCtrl.h"

namespace ruinfield {

void wireUpwardCalls() {
    UIFramework::UISound::SetPlayer([](const std::string& clip) {
        TarnFramework::AudioCtrl::Instance().PlaySingleSound2D(clip, false, 1);
    });
    UIFramework::UIVibration::SetVibrator([](long milliseconds, int amplitude) {
        if (auto* v = Foundation::VibrationCtrl::Instance()) v->TriggerVibrate(milliseconds, amplitude);
    });
    // Before the record is loaded the setting reads as on.
    UIFramework::UIVibration::SetSetting([] {
        auto& player = Ruinfield::PlayerMgr::Instance();
        return !player.GetPlayer() || player.IsVibrate();
    });
    // The SDK's reports of a loaded advertisement, and the removal of every advertisement,
    // reach the ready marks on the advertisement buttons.
    AndroidPlatformWrapper::rewardLoadListener = [](bool isLoad) {
        Ruinfield::IAAMgr::Instance().NotifyAll(isLoad);
    };
    Ruinfield::PlayerMgr::NotifyAllAds = [](bool isLoad) { Ruinfield::IAAMgr::Instance().NotifyAll(isLoad); };
    Ruinfield::RegisterRedDotRules();
    ui::UIServices::playSingleSound2D = [](const std::string& path, bool loop, float speed) {
        TarnFramework::AudioCtrl::Instance().PlaySingleSound2D(path, loop, speed);
    };
    ui::UIServices::gameRoot = []() -> engine::ui::RectTransform* {
        auto* c = UIFramework::UIController::Instance();
        return c ? dynamic_cast<engine::ui::RectTransform*>(c->GameRoot()) : nullptr;
    };
    ui::UIServices::uiCanvas = []() -> engine::ui::Canvas* {
        auto* c = UIFramework::UIController::Instance();
        return c ? c->UICanvas() : nullptr;
    };
    ui::UIServices::onPanelAfterOpen = [](engine::GameObject& panelObject, engine::Action<> listener) {
        if (auto* panel = panelObject.getComponentInParent<UIFramework::UIPanel>())
            panel->AfterOpen.add(listener);
    };
    wireStage();
    ViredoVodededod::InputManager::SetVirtualRocker(
        {[] { ViredoVodededod::VirtualRockerCtrl::Instance().Init(); },
         [] { ViredoVodededod::VirtualRockerCtrl::Instance().Dispose(); }});
    // The shooter's touch aim mark, played and placed by the UI effects.
    Ruinfield::StageUiHooks::PlayTouchAim = [](const std::string& path,
                                               const std::vector<std::any>& args) -> engine::GameObject* {
        Ruinfield::UIFxCtrl* fx = Ruinfield::UIFxCtrl::Instance();
        auto* mark = fx ? dynamic_cast<Ruinfield::UIFxTouchAimModel*>(fx->PlayUIFx(path, args)) : nullptr;
        return mark ? &mark->gameObject() : nullptr;
    };
    Ruinfield::StageUiHooks::AimAt = [](engine::GameObject& go, const std::vector<std::any>& args,
                                        bool animate) {
        auto* mark = go.getComponent<Ruinfield::UIFxTouchAimModel>();
        if (!mark) return;
        if (animate)
            mark->InitAnimation(args);
        else
            mark->InitPos(args);
    };
    // Build mode's flying piece, its toast and the completion window.
    Ruinfield::BuildUiHooks::PlayBuildPieceFlimo =
        [](const std::string& path, engine::Vec3 startPos, engine::Vec3 target,
           std::shared_ptr<engine::ui::Sprite> sprite, float startScale, float endScale) {
            Ruinfield::UIFxCtrl* fx = Ruinfield::UIFxCtrl::Instance();
            UIFramework::UIController* ui = UIFramework::UIController::Instance();
            engine::Camera* main = engine::Camera::main();
            engine::ui::RectTransform* root = fx ? fx->FxRoot() : nullptr;
            if (!fx || !ui || !main || !root) return;
            engine::GameObject* uiCamGo = ui->UICamera();
            const engine::Camera* uiCam = uiCamGo ? uiCamGo->getComponent<engine::Camera>() : nullptr;
            const engine::Vec2 end =
                ViredoVodededod::CustomMathfTool::WorldToAnchorPosition(*main, uiCam, target, *root);
            fx->PlayBuildPieceFlimo(path, startPos, engine::Vec3(end.x, end.y, 0), std::move(sprite), {},
                                    startScale, endScale);
        };
    Ruinfield::BuildUiHooks::ShowUsePropTips = [](int textId) {
        if (Ruinfield::TipsCtrl* tips = Ruinfield::TipsCtrl::Instance())
            tips->ShowUsePropTips(Ruinfield::languageText(textId));
    };
    Ruinfield::BuildUiHooks::OpenCompleteWindow = [](int buildingId) {
        if (UIFramework::UIController* ui = UIFramework::UIController::Instance())
            ui->OpenWindow<Ruinfield::UIBuidlCompleteWindow>(
                UIFramework::UIPrefabPath::UI_BuidlCompleteWindow, std::any(buildingId), false, true, false);
    };
}

}  // namespace ruinfield
