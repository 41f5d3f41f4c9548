// Draws a layout made of every shared piece of the look, headless, in four languages, and
// keeps the pictures under docs/screenshots for a look.
#include "engine/anim/Tweens.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/Screen.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "ui/LanguageCtrl.h"
#include "ui/MessageBox.h"
#include "ui/MyText.h"
#include "ui/RedDotCtrl.h"
#include "ui/UIController.h"
#include "ui/UICoreComponents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace uicoretest {

// Where the pictures go: RUINFIELD_SCREENSHOTS when set (docs/screenshots to refresh them),
// else the working folder of the test run.
inline std::filesystem::path screenshotDir() {
    // An empty value counts as unset, and the null test comes first because getenv() returns null
    // for a variable that does not exist.
    const char* dir = std::getenv("RUINFIELD_SCREENSHOTS");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

using namespace engine;
using namespace UIFramework;

TEST(ScreenshotTest, SharedPiecesInFourLanguages) {
    constexpr int kWidth = 720, kHeight = 1280;
    double clock = 0;
    Time::reset();
    // The lambda refers to the local clock, so time moves only when the test adds to it, and
    // nothing may ask for the time through it once the test body has returned.
    Time::setRealClock([&clock] { return clock; });
    ui::Screen::reset();
    Host host;
    HostOptions o;
    o.headless = true;
    o.width = kWidth;
    o.height = kHeight;
    // open() answers with an error text, and an empty one means success.
    ASSERT_EQ(host.open(o), "");
    {
        // The runtime lives in a block of its own so that it is destroyed, with everything made in
        // it, before host.close() runs below.
        Runtime rt(RuntimeOptions{RUINFIELD_CONTENT, {}});
        ui::registerCanvasComponents(rt.registry());
        RegisterUICoreComponents(rt.registry());
        Renderer& renderer = host.attach(rt);
        auto& canvasRenderer = rt.addSystem<ui::CanvasRenderer>();
        renderer.addPass(&canvasRenderer);
        Tweens::get();
        LanguageCtrl::Instance()->Init();

        UIController* ctrl = UIController::Instance();
        ASSERT_NE(ctrl, nullptr);
        // The layout is found next to the test content folder: with RUINFIELD_TEST_CONTENT at a/b
        // the path is a/ui/content/Showcase.json.
        const auto file =
            std::filesystem::path(RUINFIELD_TEST_CONTENT).parent_path() / "ui" / "content" / "Showcase.json";
        const nlohmann::json node = nlohmann::json::parse(std::ifstream(file));
        TemplateBuilder builder(rt.assets(), rt.registry());
        GameObject* show = builder.instantiate(node, "Showcase", ctrl->UIContent());
        ASSERT_NE(show, nullptr);
        // Catches an asset that the layout names but the content does not have, which a picture
        // alone might not make obvious.
        EXPECT_TRUE(rt.assets().takeMissing().empty());

        const auto out = screenshotDir();
        std::filesystem::create_directories(out);
        // All six languages go through the fit checks below, but only the first four are saved as
        // pictures.
        const std::vector<std::pair<Language, std::string>> languages = {
            {Language::English, "en"}, {Language::Chinese, "zh"}, {Language::Japanese, "ja"},
            {Language::Korean, "ko"},  {Language::German, "de"},  {Language::French, "fr"}};
        for (const auto& [language, tag] : languages) {
            LanguageCtrl::Instance()->setLanguage(language);
            // The checks and the picture come after three whole frames of 1/30 s, so they see the
            // screen as drawn since the language changed.
            for (int i = 0; i < 3; ++i) {
                clock += 1.0 / 30;
                host.step(rt);
            }
            // Every localised text fits its box at the size it was shrunk to.
            for (MyText* t : show->getComponentsInChildren<MyText>()) {
                // An empty text has nothing to overflow, so the fit check alone would let a
                // missing translation pass.
                EXPECT_FALSE(t->text().empty()) << t->gameObject().name() << " in " << tag;
                EXPECT_TRUE(t->layout().fits) << t->gameObject().name() << " in " << tag << ": " << t->text();
            }
            if (tag != "de" && tag != "fr") {
                EXPECT_TRUE(Renderer::savePng(renderer.readPixels(), out / ("ui-" + tag + ".png")));
            }
        }
        // The message box over the same screen, set up as opening it would.
        LanguageCtrl::Instance()->setLanguage(Language::English);
        auto layout = UIController::LoadTemplate("Prefabs/UI/MessageBox/MessageBox");
        ASSERT_NE(layout, nullptr);
        GameObject* boxObject = builder.instantiate(*layout->node, layout->path, ctrl->UIContent());
        // The null test keeps a failed instantiate from being dereferenced; the ASSERT below then
        // stops the test both for that and for a layout without a MessageBox.
        auto* box = boxObject ? boxObject->getComponent<MessageBox>() : nullptr;
        ASSERT_NE(box, nullptr);
        box->InitPopup();
        box->SetMessageBox("Leave the stage? Your progress will be lost.", "OK", "Cancel");
        for (int i = 0; i < 3; ++i) {
            clock += 1.0 / 30;
            host.step(rt);
        }
        // A label was given for the second button, so that button has to be showing.
        EXPECT_TRUE(box->RefuseButton()->gameObject().activeSelf());
        EXPECT_TRUE(Renderer::savePng(renderer.readPixels(), out / "ui-messagebox.png"));
        // The renderer was given a plain pointer to a system that belongs to rt, so the pass is
        // taken out before rt goes at the end of this block.
        renderer.removePass(&canvasRenderer);
    }
    RedDotCtrl::Release();
    host.close();
    ui::Screen::reset();
    Time::reset();
}

}  // namespace uicoretest
