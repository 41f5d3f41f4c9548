/*
 * Builds a running game for each test, drives it by frames, keys and taps, and takes it down
 * again. The constructor sets the clocks, makes the runtime, registers component types and asset
 * loaders, starts the desktop SDK, loads the tables and the player, and opens a host page. Engine
 * time moves only when frame() adds to `clock_`; wait, pressKey and tap go through it, so no test
 * waits in real time. Managers outlive the runtime, so the destructor releases them by hand to
 * keep one test's state from the next. The helpers at the end check and measure laid-out texts.
 */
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
#include "engine/destruction/DestructionComponents.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/ImageIO.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Layers.h"
#include "foundation/DateTime.h"
#include "foundation/EventDispatcher.h"
#include "foundation/FoundationComponents.h"
#include "foundation/NTPDate.h"
#include "game/ServiceComponents.h"
#include "game/config/AttackPropertiesMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/config/GuideMgr.h"
#include "game/config/SceneConfigMgr.h"
#include "game/config/SkillMgr.h"
#include "game/config/StageMgr.h"
#include "game/config/UnitConvertMgr.h"
#include "game/config/UpItemConfigMgr.h"
#include "game/config/WeaponMgr.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/GameplayComponents.h"
#include "gameplay/skills/SkillTrigger.h"
#include "gameplay/stage/CameraFunc.h"
#include "gameplay/stage/GameCtrl.h"
#include "platform/Components.h"
#include "platform/DesktopSdk.h"
#include "platform/PlatformFactory.h"
#include "screens/ScreenComponents.h"
#include "screens/common/UIFxCtrl.h"
#include "ui/LanguageCtrl.h"
#include "ui/MyText.h"
#include "ui/UIController.h"
#include "ui/UICoreComponents.h"
#include "ui/UiWidgets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <unistd.h>

namespace screens_test {

namespace fs = std::filesystem;
using namespace Ruinfield;

ScreenFixture::ScreenFixture(bool draw) {
    static int serial = 0;
    // The process id keeps parallel runs apart and the serial keeps apart the tests of one run. A
    // folder left by an earlier process with the same id is removed first.
    data_ = fs::temp_directory_path() /
            ("ruinfield-screens-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(data_);
    fs::create_directories(data_);
    engine::Time::reset();
    // The lambda holds `this`, so the destructor has to reset Time before the fixture is gone.
    engine::Time::setRealClock([this] { return clock_; });
    engine::ui::Screen::reset();
    if (draw) {
        window_ = std::make_unique<engine::Host>();
        engine::HostOptions o;
        o.headless = true;
        o.width = 540;
        o.height = 960;
        // An empty string means the window opened; otherwise the test's message shows the error.
        EXPECT_EQ(window_->open(o), "");
    }
    rt_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{RUINFIELD_CONTENT, {}});
    // Set before PlayerMgr is initialised below, so that the player comes from this test's folder.
    rt_->app().persistentDataPath = data_;
    if (auto settings = rt_->assets().loadJson("ProjectSettings"))
        engine::Layers::load(*settings, "ProjectSettings.json");
    auto& reg = rt_->registry();
    engine::registerRenderComponents(reg);
    engine::registerAnimComponents(reg);
    engine::registerAudioComponents(reg);
    engine::ui::registerCanvasComponents(reg);
    engine::registerPhysicsComponents(reg);
    engine::registerDestructionComponents(reg);
    RegisterGameplayComponents(reg);
    registerPlatformComponents(reg);
    Foundation::RegisterComponents(reg);
    UIFramework::RegisterUICoreComponents(reg);
    ruinfield::ui::registerWidgetComponents(reg);
    RegisterServiceComponents(reg);
    RegisterScreenComponents(reg);
    // The page template below names this type, so it must be registered before the page opens.
    reg.add<HostPage>();
    engine::registerAudioAssets(rt_->assets());
    engine::registerAnimAssets(rt_->assets());
    engine::registerRenderAssetLoaders(rt_->assets());
    if (window_) renderer_ = &window_->attach(*rt_);
    // The canvas system is added in both modes; only the drawing pass depends on there being a
    // renderer.
    canvasRenderer_ = &rt_->addSystem<engine::ui::CanvasRenderer>();
    if (renderer_) renderer_->addPass(canvasRenderer_);
    rt_->addSystem<DesktopSdk::Pump>();
    rt_->addSystem<engine::Physics>();
    engine::Tweens::get();

    // The factory is set before initSDK, so that the bridge is the desktop one from the start.
    setJavaBridgeFactory([] { return std::unique_ptr<JavaBridge>(std::make_unique<DesktopSdk>()); });
    PlatformFactory::Instance().initSDK();
    // The time server is this machine itself, so the tests do not depend on a network answer;
    // setNow supplies the time.
    Foundation::NTPDate::SetServer("127.0.0.1", 9);
    setNow(DateTime::FromParts(2026, 12, 29, 10, 0, 0, DateTimeKind::Utc).ToTimePoint());

    UIFramework::LanguageCtrl::Instance()->Init();
    UnitConvertMgr::Instance().Init();
    ConstantMgr::Init();
    AttackPropertiesMgr::Instance().Init();
    StageMgr::Instance().Init();
    UpItemConfigMgr::Instance().Init();
    SkillMgr::Instance().Init();
    SceneConfigMgr::Instance().Init();
    GuideMgr::Instance().Init();
    WeaponMgr::Instance().Init();
    PlayerMgr::Instance().Init();
    UIFxCtrl::Instance()->Init();
    // The page is written here rather than taken from the game's content. Its anchors run from 0
    // to 1 with no size added, so it fills its parent at any screen size.
    host_ = UIFramework::UIController::Instance()->OpenPage<HostPage>(
        std::shared_ptr<const UIFramework::PanelTemplate>(new UIFramework::PanelTemplate{
            "Test/HostPage",
            std::make_shared<const nlohmann::json>(nlohmann::json::parse(
                R"({"name": "HostPage", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
                    "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "components": [{"type": "HostPage"}]})"))}));
    frame();
}

ScreenFixture::~ScreenFixture() {
    // The pass belongs to a system that dies with the runtime, while the renderer was handed out
    // by the window, which closes later. Left in place, the pass would be a dangling pointer.
    if (renderer_) renderer_->removePass(canvasRenderer_);
    rt_.reset();
    if (window_) window_->close();
    // The managers go after the runtime, so components can still reach them while they are being
    // destroyed.
    PlayerMgr::Release();
    StageMgr::Release();
    AttackPropertiesMgr::Release();
    UpItemConfigMgr::Release();
    SceneConfigMgr::Release();
    GuideMgr::Release();
    WeaponMgr::Release();
    SkillMgr::Release();
    GameCtrl::Release();
    SkillTrigger::Release();
    EventDispatcher::Release();
    ConstantMgr::Config.reset();
    // Throws away the recorded calls, so that the next test does not count them as its own.
    DesktopSdk::takeCalls();
    engine::ui::Screen::reset();
    engine::Time::reset();
    std::error_code ec;
    // With an error code a failed removal does not throw, which in a destructor would end the
    // whole test run.
    fs::remove_all(data_, ec);
}

Ruinfield::CameraFunc* FakeScene::FindCameraRig() {
    // The rig is made at the first request and kept, so later requests get the same one.
    if (!rig_) rig_ = engine::Runtime::get().world().create("Rig")->addComponent<Ruinfield::CameraFunc>();
    return rig_.get();
}

void ScreenFixture::startStage() {
    // The fakes go in before the stage starts, so its first requests are logged too. A test that
    // wants only later entries clears the log after this method.
    GameCtrl::Instance().SetScreens(std::make_unique<FakeScreens>(stageLog_));
    GameCtrl::Instance().SetScene(std::make_unique<FakeScene>());
    GameCtrl::Instance().StartGame();
    if (Ruinfield::CameraFunc* rig = GameCtrl::Instance().CameraRig()) rig->OnTimelineEnd();
    frame();
}

void ScreenFixture::setNow(std::chrono::system_clock::time_point t) {
    now_ = t;
    // The wall clock stands still between calls: frame() moves only `clock_`, so a test that needs
    // a later date has to call this again.
    engine::Time::setWallClock([this] { return now_; });
    Foundation::NTPDate::Instance()->SetTime(t);
}

void ScreenFixture::frame(double dt) {
    // The clock moves before the step, so that the frame about to run sees `dt` as its elapsed
    // time.
    clock_ += dt;
    if (window_)
        window_->step(*rt_);
    else
        rt_->frame(false);
}

void ScreenFixture::wait(double seconds) {
    // The small margin absorbs rounding: ten steps of 0.1 add up to slightly less than 1, and
    // without it wait(1) would run an eleventh frame. A part of a step counts as a whole one, so
    // wait(0.25) runs three frames.
    for (double t = 0; t < seconds - 1e-6; t += 0.1) frame(0.1);
}

void ScreenFixture::pressKey(const std::string& key) {
    rt_->input().keyDown(key);
    // A frame between press and release lets the game see the key held; the frame after it lets
    // the release take effect before the caller checks.
    frame();
    rt_->input().keyUp(key);
    frame();
}

void ScreenFixture::tap(engine::GameObject* o) {
    auto* r = dynamic_cast<engine::ui::RectTransform*>(&o->transform());
    const auto c = r->worldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the centre. The input takes screen
    // positions, hence the conversion from world space.
    const engine::Vec2 p = engine::ui::uiWorldToScreen((c[0] + c[2]) * 0.5f);
    rt_->input().pointerDown(0, p);
    frame();
    rt_->input().pointerUp(0, p);
    frame();
}

}  // namespace screens_test

namespace screens_test {

bool ScreenFixture::shot(const std::string& name) {
    // A fixture made without `draw` has nothing to read back, and the caller's check then fails.
    if (!renderer_) return false;
    const char* dir = std::getenv("RUINFIELD_SCREENSHOTS");
    // A variable that is set but empty counts as unset.
    const fs::path out = dir && *dir ? fs::path(dir) : fs::current_path();
    fs::create_directories(out);
    // No frame is run here, so whatever should be in the picture must have been drawn before the
    // call.
    return engine::Renderer::savePng(renderer_->readPixels(), out / name);
}

void ScreenFixture::expectTextsFit(engine::GameObject* root) {
    using UIFramework::Language;
    for (Language l : {Language::English, Language::Chinese, Language::ChineseTraditional, Language::Japanese,
                       Language::Korean, Language::German, Language::French}) {
        // Each language is switched in the live screen, so the same open window is measured again
        // and need not be reopened.
        UIFramework::LanguageCtrl::Instance()->setLanguage(l);
        frame();
        frame();
        for (UIFramework::MyText* t : root->getComponentsInChildren<UIFramework::MyText>()) {
            // Hidden texts are passed over, so a caller must first bring up the parts it wants
            // checked.
            if (!t->gameObject().activeInHierarchy()) continue;
            // Texts that code sets may be empty on purpose (a locked skill has none).
            if (!t->textInfo()->isLockFont) {
                EXPECT_FALSE(t->text().empty())
                    << t->gameObject().name() << " under " << t->transform().parent()->gameObject().name()
                    << " in " << int(l);
            }
            // This applies also to the texts that were excused from the check for emptiness.
            EXPECT_TRUE(t->layout().fits) << t->gameObject().name() << " in " << int(l) << ": " << t->text();
        }
    }
    // Later steps of the test, such as a picture, then find the language they started with.
    UIFramework::LanguageCtrl::Instance()->setLanguage(Language::English);
    frame();
}

float WorldBox::distanceTo(engine::Vec2 p) const {
    // On each axis at most one of the two differences is positive, and the 0 covers a point
    // between the sides. For a box from (0, 0) to (2, 2) and the point (5, 6), dx is 3, dy is 4
    // and the distance 5.
    const float dx = std::max({min.x - p.x, p.x - max.x, 0.0f});
    const float dy = std::max({min.y - p.y, p.y - max.y, 0.0f});
    return std::hypot(dx, dy);
}

WorldBox boxOf(const engine::ui::RectTransform& rt) {
    const auto c = rt.worldCorners();
    // Sorting the two opposite corners keeps min below max even for a mirrored widget. The result
    // is the true outline only while the widget is upright.
    return {{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y)},
            {std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)}};
}

WorldBox drawnBoxOf(engine::ui::Text& text) {
    const auto& rt = dynamic_cast<const engine::ui::RectTransform&>(text.transform());
    const WorldBox whole = boxOf(rt);
    const engine::ui::Rect r = rt.rect();
    // Turns the rectangle's own units into world units. It is taken from the width and used for
    // both axes, so the text must be scaled evenly and its rectangle must have a width.
    const float scale = (whole.max.x - whole.min.x) / r.width;
    const engine::ui::TextLayout& l = text.layout();
    const engine::Vec2 align = engine::ui::anchorFractions(text.alignment());
    const float pad = text.outlineWidth();
    // The free space is shared out by the alignment, whose vertical part counts from the top,
    // hence 1 - align.y. A centred text of 100 by 20 in a rectangle of 200 by 50, with an outline
    // of 2, starts at left 48 and bottom 13.
    const float left = (r.width - l.width) * align.x - pad,
                bottom = (r.height - l.height) * (1 - align.y) - pad;
    const engine::Vec2 min = whole.min + engine::Vec2(left, bottom) * scale;
    // The outline adds its width on both sides, so the text in that example measures 104 by 24
    // before scaling.
    return {min, min + engine::Vec2(l.width + 2 * pad, l.height + 2 * pad) * scale};
}

}  // namespace screens_test
