#include "ScreenFixture.h"

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponents.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/ImageIO.h"
#include "engine/render/RenderComponents.h"
#include "foundation/DateTime.h"
#include "foundation/EventDispatcher.h"
#include "foundation/FoundationComponents.h"
#include "foundation/NTPDate.h"
#include "game/ServiceComponents.h"
#include "game/config/ConstantConfig.h"
#include "game/config/SkillMgr.h"
#include "game/config/StageMgr.h"
#include "game/config/UnitConvertMgr.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/stage/GameCtrl.h"
#include "platform/Components.h"
#include "platform/DesktopSdk.h"
#include "platform/PlatformFactory.h"
#include "screens/ScreenComponents.h"
#include "screens/common/UIFxCtrl.h"
#include "ui/LanguageCtrl.h"
#include "ui/UIController.h"
#include "ui/UICoreComponents.h"
#include "ui/UiWidgets.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

namespace screens_test {

namespace fs = std::filesystem;
using namespace Ruinfield;

ScreenFixture::ScreenFixture() {
    static int serial = 0;
    data_ = fs::temp_directory_path() /
            ("ruinfield-screens-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(data_);
    fs::create_directories(data_);
    engine::Time::reset();
    engine::Time::setRealClock([this] { return clock_; });
    engine::ui::Screen::reset();
    rt_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{RUINFIELD_CONTENT, {}});
    rt_->app().persistentDataPath = data_;
    auto& reg = rt_->registry();
    engine::registerRenderComponents(reg);
    engine::registerAnimComponents(reg);
    engine::registerAudioComponents(reg);
    engine::ui::registerCanvasComponents(reg);
    registerPlatformComponents(reg);
    Foundation::RegisterComponents(reg);
    UIFramework::RegisterUICoreComponents(reg);
    ruinfield::ui::registerWidgetComponents(reg);
    RegisterServiceComponents(reg);
    RegisterScreenComponents(reg);
    reg.add<HostPage>();
    engine::registerAudioAssets(rt_->assets());
    engine::registerAnimAssets(rt_->assets());
    engine::registerRenderAssetLoaders(rt_->assets());
    rt_->addSystem<engine::ui::CanvasRenderer>();
    rt_->addSystem<DesktopSdk::Pump>();
    engine::Tweens::get();

    setJavaBridgeFactory([] { return std::unique_ptr<JavaBridge>(std::make_unique<DesktopSdk>()); });
    PlatformFactory::Instance().initSDK();
    Foundation::NTPDate::SetServer("127.0.0.1", 9);
    const DateTime now = DateTime::FromParts(2026, 12, 29, 10, 0, 0, DateTimeKind::Utc);
    engine::Time::setWallClock([now] { return now.ToTimePoint(); });
    Foundation::NTPDate::Instance()->SetTime(now.ToTimePoint());

    UIFramework::LanguageCtrl::Instance()->Init();
    UnitConvertMgr::Instance().Init();
    ConstantMgr::Init();
    StageMgr::Instance().Init();
    SkillMgr::Instance().Init();
    PlayerMgr::Instance().Init();
    UIFxCtrl::Instance()->Init();
    host_ = UIFramework::UIController::Instance()->OpenPage<HostPage>(
        std::shared_ptr<const UIFramework::PanelTemplate>(new UIFramework::PanelTemplate{
            "Test/HostPage",
            std::make_shared<const nlohmann::json>(nlohmann::json::parse(
                R"({"name": "HostPage", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
                    "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "components": [{"type": "HostPage"}]})"))}));
    frame();
}

ScreenFixture::~ScreenFixture() {
    rt_.reset();
    PlayerMgr::Release();
    StageMgr::Release();
    SkillMgr::Release();
    GameCtrl::Release();
    EventDispatcher::Release();
    ConstantMgr::Config.reset();
    DesktopSdk::takeCalls();
    engine::ui::Screen::reset();
    engine::Time::reset();
    std::error_code ec;
    fs::remove_all(data_, ec);
}

void ScreenFixture::frame(double dt) {
    clock_ += dt;
    rt_->frame(false);
}

void ScreenFixture::wait(double seconds) {
    for (double t = 0; t < seconds - 1e-6; t += 0.1) frame(0.1);
}

void ScreenFixture::pressKey(const std::string& key) {
    rt_->input().keyDown(key);
    frame();
    rt_->input().keyUp(key);
    frame();
}

void ScreenFixture::tap(engine::GameObject* o) {
    auto* r = dynamic_cast<engine::ui::RectTransform*>(&o->transform());
    const auto c = r->worldCorners();
    const engine::Vec2 p = engine::ui::uiWorldToScreen((c[0] + c[2]) * 0.5f);
    rt_->input().pointerDown(0, p);
    frame();
    rt_->input().pointerUp(0, p);
    frame();
}

}  // namespace screens_test
