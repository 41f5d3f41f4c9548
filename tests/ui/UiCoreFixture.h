// A runtime over the game's content with the UI framework's types, on a manual clock, and
// helpers to put layouts in place and to tap the screen through the input.
#pragma once

#include "engine/anim/Tweens.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "foundation/DebugUtil.h"
#include "ui/LanguageCtrl.h"
#include "ui/RedDotCtrl.h"
#include "ui/UIController.h"
#include "ui/UICoreComponents.h"
#include "ui/UISound.h"
#include "ui/UIVibration.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace uicoretest {

using namespace engine;
using namespace UIFramework;

// Every engine log line while it lives.
class LogLines {
public:
    LogLines() {
        previous_ = Log::setListener([this](LogLevel, std::string_view line) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    ~LogLines() { Log::setListener(previous_); }
    int count(std::string_view text) {
        LogWriter::Flush();
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& l : lines_) n += l.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    void clear() {
        LogWriter::Flush();
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    Log::Listener previous_;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

class UiFixture : public ::testing::Test {
protected:
    // `content` is the content folder; the game's own by default.
    void start(std::filesystem::path content = RUINFIELD_CONTENT) {
        Time::reset();
        Time::setRealClock([this] { return clock_; });
        ui::Screen::reset();
        Log::forceEnabled();
        rt_ = std::make_unique<Runtime>(RuntimeOptions{std::move(content), {}});
        ui::registerCanvasComponents(rt_->registry());
        RegisterUICoreComponents(rt_->registry());
        rt_->addSystem<ui::CanvasRenderer>();
        Tweens::get();
    }
    void SetUp() override { start(); }
    void TearDown() override {
        rt_.reset();
        layouts_.clear();
        RedDotCtrl::Release();
        UISound::SetPlayer({});
        UIVibration::SetVibrator({});
        UIVibration::SetSetting({});
        ui::Screen::reset();
        Time::reset();
    }

    World& world() { return rt_->world(); }

    // A layout under a resource path, as if it were a file.
    void putLayout(const std::string& path, const std::string& jsonText) {
        auto node = std::make_shared<const nlohmann::json>(nlohmann::json::parse(jsonText));
        auto layout = std::make_shared<PanelTemplate>(PanelTemplate{path, node});
        rt_->assets().put<PanelTemplate>(path, layout);
        layouts_.push_back(layout);  // kept, as a file on disk would be
    }

    void frame(double dt = 1.0 / 30) {
        clock_ += dt;
        rt_->frame(false);
    }
    // Runs frames of a tenth of a second for `seconds`.
    void wait(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 0.1) frame(0.1);
    }

    // The centre of an element on the screen, in input pixels.
    static Vec2 screenPointOf(GameObject* o) {
        auto* r = dynamic_cast<ui::RectTransform*>(&o->transform());
        const auto c = r->worldCorners();
        return ui::uiWorldToScreen((c[0] + c[2]) * 0.5f);
    }
    // A finger down on the element, a frame, up, a frame.
    void tap(GameObject* o) { tapAt(screenPointOf(o)); }
    void tapAt(Vec2 p) {
        rt_->input().pointerDown(0, p);
        frame();
        rt_->input().pointerUp(0, p);
        frame();
    }

    std::unique_ptr<Runtime> rt_;
    double clock_ = 0;
    std::vector<std::shared_ptr<PanelTemplate>> layouts_;
};

}  // namespace uicoretest
