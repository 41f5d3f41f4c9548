// A runtime over the game's content with the framework's types, a screen canvas and a log
// catcher, on a manual clock; the framework's bootstrap starts afresh with each runtime.
#pragma once

#include "../engine/canvas/CanvasFixture.h"
#include "engine/anim/AnimComponents.h"
#include "engine/canvas/Button.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/ImageIO.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Layers.h"
#include "framework/core/AutoResGCMgr.h"
#include "framework/core/FrameworkComponents.h"
#include "framework/core/GameManager.h"
#include "framework/kit/KitComponents.h"

#include <mutex>
#include <string>
#include <vector>

namespace frameworktest {

using namespace engine;
using namespace engine::ui;
using engine::ui::Image;

class FrameworkFixture : public canvastest::CanvasFixture {
protected:
    std::filesystem::path contentDir() const override { return RUINFIELD_CONTENT; }
    void registerTypes(Runtime& rt) override {
        if (auto settings = rt.assets().loadJson("ProjectSettings"))
            Layers::load(*settings, "ProjectSettings.json");
        registerRenderAssetLoaders(rt.assets());
        registerRenderComponents(rt.registry());
        registerPhysicsComponents(rt.registry());
        registerAnimComponents(rt.registry());
        TarnFramework::RegisterFrameworkUiCoreComponents(rt.registry());
        ViredoVodededod::RegisterKitComponents(rt.registry());
    }
    void SetUp() override {
        Log::forceEnabled();
        previous_ = Log::setListener([this](LogLevel level, std::string_view line) {
            std::lock_guard lock(mutex_);
            lines_.push_back({level, std::string(line)});
        });
        CanvasFixture::SetUp();
        TarnFramework::GameManager::Instance();  // the last run's bootstrap goes now
        events_ = world().create("EventSystem");
        events_->addComponent<EventSystem>();
    }
    void TearDown() override {
        CanvasFixture::TearDown();
        TarnFramework::AutoResGCMgr::Release();  // a bootstrap's collector counts on across runs
        Layers::reset();
        Log::setListener(previous_);
    }

    // Log lines so far that contain `text`, at the level when one is given.
    int logged(std::string_view text, std::optional<LogLevel> level = std::nullopt) {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& [l, t] : lines_)
            n += t.find(text) != std::string::npos && (!level || *level == l) ? 1 : 0;
        return n;
    }
    void clearLog() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

    // The centre of an element in input pixels.
    static Vec2 screenPointOf(GameObject* o) {
        const auto c = rectOf(o)->worldCorners();
        return uiWorldToScreen((c[0] + c[2]) * 0.5f);
    }
    void tap(GameObject* o) {
        const Vec2 p = screenPointOf(o);
        rt_->input().pointerDown(0, p);
        frame();
        rt_->input().pointerUp(0, p);
        frame();
    }
    Button* button(const char* name, Transform* parent, Vec2 pos, Vec2 size = Vec2(200, 100)) {
        auto* img = image(name, parent, pos, size);
        return img->gameObject().addComponent<Button>();
    }

    GameObject* events_ = nullptr;

private:
    Log::Listener previous_;
    std::mutex mutex_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace frameworktest
