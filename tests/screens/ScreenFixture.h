// The game's screens over the game's own content: a runtime with every type the screens use,
// the real tables and language texts, a player in a data folder of its own, the desktop SDK
// (which answers an advertisement half a second after it is asked) and a lobby-less page that
// hosts the windows under test.
#pragma once

#include "../game/GameFixture.h"

#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handles.h"
#include "gameplay/stage/StageLinks.h"
#include "ui/UIPage.h"

#include <gtest/gtest.h>

#include <string>

namespace screens_test {

// Stands for the in-game page where windows open.
class HostPage : public UIFramework::UIPage {
    RF_COMPONENT(HostPage, UIFramework::UIPage)
public:
    void InitPage(const std::any&) override {}
};

// What the stage controller asked of the screens, in order.
class FakeScreens : public Ruinfield::IStageScreens {
public:
    explicit FakeScreens(std::vector<std::string>& log) : log_(log) {}
    void OpenGamePage() override { log_.push_back("game page"); }
    void OpenLoadingPage() override { log_.push_back("loading page"); }
    void OpenResultWindow() override { log_.push_back("result window"); }
    void OpenUseBoomWindow() override { log_.push_back("fuel-out offer"); }

private:
    std::vector<std::string>& log_;
};

// A stage scene of a bare camera rig, and no flyer.
class FakeScene : public Ruinfield::IStageScene {
public:
    Ruinfield::CameraFunc* FindCameraRig() override;
    Ruinfield::RewardFlyer* SpawnFlyer() override { return nullptr; }
    void DisposeSkills() override {}

private:
    engine::Ref<Ruinfield::CameraFunc> rig_;
};

// A rectangle in world space, upright (the canvas turns nothing but the wheel's pointer).
struct WorldBox {
    engine::Vec2 min{0}, max{0};
    bool overlaps(const WorldBox& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    // The distance from a point to the box, 0 inside it.
    float distanceTo(engine::Vec2 p) const;
};
// Where a widget's rectangle lies.
WorldBox boxOf(const engine::ui::RectTransform& rt);
// Where a text's lines are drawn, outline included, within its rectangle.
WorldBox drawnBoxOf(engine::ui::Text& text);

class ScreenFixture : public ::testing::Test {
protected:
    // `draw`: through a headless window, so that frames can be read back.
    explicit ScreenFixture(bool draw = false);
    ~ScreenFixture() override;

    void frame(double dt = 1.0 / 30);
    // Frames of a tenth of a second for `seconds`.
    void wait(double seconds);
    void pressKey(const std::string& key);
    // Taps the centre of an element through the event system.
    void tap(engine::GameObject* o);
    HostPage* host() const { return host_; }
    // Starts the current stage on the controller, with fakes for what it switches, and ends its
    // intro; its requests of the screens go to `stageLog_`.
    void startStage();
    // Moves the device clock and the network time to `t`.
    void setNow(std::chrono::system_clock::time_point t);
    // Writes the last frame drawn to `name` under RUINFIELD_SCREENSHOTS (else the working folder).
    bool shot(const std::string& name);
    // Every localised text of `root` is set and fits its box, in each of the eight languages.
    void expectTextsFit(engine::GameObject* root);

    std::filesystem::path data_;
    std::unique_ptr<engine::Host> window_;
    engine::Renderer* renderer_ = nullptr;
    engine::ui::CanvasRenderer* canvasRenderer_ = nullptr;
    std::unique_ptr<engine::Runtime> rt_;
    double clock_ = 0;
    std::chrono::system_clock::time_point now_;
    HostPage* host_ = nullptr;
    std::vector<std::string> stageLog_;
};

}  // namespace screens_test
