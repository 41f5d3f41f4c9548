// Draws the lobby over the fixture's 3D plot, the two loading pages and the offline popup,
// headless, and keeps the pictures (RUINFIELD_SCREENSHOTS names the folder, docs/screenshots to
// refresh them). Every localised text of the lobby fits its box in every language.
#include "ScreenFixture.h"

#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/Screen.h"
#include "engine/destruction/DestructionComponents.h"
#include "engine/host/Host.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "foundation/Long2.h"
#include "game/config/UpItemConfigMgr.h"
#include "game/player/Player.h"
#include "game/player/PlayerMgr.h"
#include "screens/common/NetworkCtrl.h"
#include "screens/common/UINetworkWindow.h"
#include "screens/lobby/UILoadingPage.h"
#include "screens/lobby/UIMainPage.h"
#include "ui/LanguageCtrl.h"
#include "ui/MyText.h"
#include "ui/UIController.h"

#include <cstdlib>

namespace screens_test {
namespace {

using namespace Ruinfield;
using UIFramework::UIController;
using UIFramework::UIPrefabPath;

// Draws the lobby, the offline popup and the loading pages without a visible window, saves them as
// PNG files and checks that their localised texts are present and fit. HeadlessHost opens the
// drawing context, and the fixture attaches a renderer to its runtime and adds the canvas as a
// pass. The test then prepares a player, opens a page, lets draw() advance clock and frames
// together, and has shot() save the pixels. The player must be prepared before the page that shows
// it is opened.
std::filesystem::path screenshotDir() {
    const char* dir = std::getenv("RUINFIELD_SCREENSHOTS");
    // A variable that is set but empty counts as unset, and the pictures go to the current
    // directory.
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

// The drawing context exists before the fixture's runtime.
struct HeadlessHost {
    HeadlessHost() {
        engine::HostOptions o;
        o.headless = true;
        o.width = 540;
        o.height = 960;
        // Keeps the error text, empty on success, for the test to assert; a googletest ASSERT
        // cannot be used in a constructor.
        opened = window.open(o);
    }
    engine::Host window;
    std::string opened;
};

// The order of the bases matters: they are built left to right and destroyed in reverse, so the
// drawing context exists before the runtime and outlives it.
class LobbyScreenshotTest : public HeadlessHost, public ScreenFixture {
protected:
    LobbyScreenshotTest() {
        UpItemConfigMgr::Instance().Init();
        // The component types are registered here, ahead of the scene load in the test that may
        // need them.
        engine::registerPhysicsComponents(rt_->registry());
        engine::registerDestructionComponents(rt_->registry());
        rt_->addSystem<engine::Physics>();
        renderer_ = &window.attach(*rt_);
        renderer_->addPass(rt_->system<engine::ui::CanvasRenderer>());
    }
    ~LobbyScreenshotTest() override {
        // Done while the renderer and the canvas system both still live. The runtime goes next,
        // with the fixture base, and the renderer would be left pointing at a dead pass.
        renderer_->removePass(rt_->system<engine::ui::CanvasRenderer>());
        UpItemConfigMgr::Release();
    }
    void draw(double seconds) {
        // Fixed steps of a thirtieth of a second, with the clock moved before each one. Any
        // positive duration gives at least one step, and draw(1.0 / 30) gives exactly one.
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            clock_ += 1.0 / 30;
            window.step(*rt_);
        }
    }
    // Saves whatever was drawn last, so draw() has to run after a change for the picture to show
    // it. An existing folder is no error.
    bool shot(const std::string& name) {
        const auto out = screenshotDir();
        std::filesystem::create_directories(out);
        return engine::Renderer::savePng(renderer_->readPixels(), out / (name + ".png"));
    }
    void preparePlayer(int stage, const Foundation::Long2& money) {
        // Drops the old player so that Init reads a record again, with the hook filling in the
        // values below. A page still open would be showing the former player, so the test closes
        // the lobby before its second call.
        PlayerMgr::Release();
        PlayerMgr::OnRecordRead = [=](Player& p) {
            p.currentStageNum = stage;
            p.hadGuideIds = {{GuideType::LookOil_103, true}};
            p.money = money;
            p.diamond = Foundation::Long2(25, 0);
            p.buildingPieceCount = 12;
            p.powerLv = 6;
            p.oilLv = 4;
            p.intervalLv = 9;
            p.boxProgress = 0.4f;
        };
        PlayerMgr::Instance().Init();
        PlayerMgr::OnRecordRead = nullptr;
    }
    // Every shown localised text below `root` has a text and fits its box.
    static void expectTextsFit(engine::GameObject& root, const std::string& tag) {
        for (UIFramework::MyText* t : root.getComponentsInChildren<UIFramework::MyText>()) {
            // Also skips texts whose parent is hidden, since those need no valid layout.
            if (!t->gameObject().activeInHierarchy()) continue;
            EXPECT_FALSE(t->text().empty()) << t->gameObject().name() << " in " << tag;
            EXPECT_TRUE(t->layout().fits) << t->gameObject().name() << " in " << tag << ": " << t->text();
        }
    }
    void inEveryLanguage(engine::GameObject& screen) {
        // Held as an ObjectRef because the frames drawn in the loop can close the screen; get()
        // then gives null, where the plain reference would dangle.
        const engine::ObjectRef root(&screen);
        for (const auto& [language, tag] : kLanguages) {
            UIFramework::LanguageCtrl::Instance()->setLanguage(language);
            // The texts are laid out anew in the new language before they are measured.
            draw(0.1);
            ASSERT_NE(root.get(), nullptr) << "the screen closed while the languages were looked at";
            expectTextsFit(*root.get(), tag);
        }
        // Back to English, so that later pictures do not depend on the last language of the list.
        UIFramework::LanguageCtrl::Instance()->setLanguage(UIFramework::Language::English);
        draw(0.1);
    }
    // The tag goes into picture names and failure messages.
    static inline const std::vector<std::pair<UIFramework::Language, std::string>> kLanguages = {
        {UIFramework::Language::English, "en"},
        {UIFramework::Language::Chinese, "zh"},
        {UIFramework::Language::ChineseTraditional, "zh-Hant"},
        {UIFramework::Language::Japanese, "ja"},
        {UIFramework::Language::Korean, "ko"},
        {UIFramework::Language::German, "de"},
        {UIFramework::Language::French, "fr"}};
    engine::Renderer* renderer_ = nullptr;
};

TEST_F(LobbyScreenshotTest, LobbyLoadingAndOfflineScreens) {
    ASSERT_EQ(opened, "");
    ASSERT_TRUE(rt_->scenes().load("Scenes/TowerTest"));
    preparePlayer(3, Foundation::Long2(2350, 0));
    UIMainPage* lobby = UIController::Instance()->OpenPage<UIMainPage>(UIPrefabPath::UI_MainPage);
    ASSERT_NE(lobby, nullptr);
    draw(1.5);
    EXPECT_TRUE(rt_->assets().takeMissing().empty());
    for (const auto& [language, tag] : kLanguages) {
        UIFramework::LanguageCtrl::Instance()->setLanguage(language);
        draw(0.2);
        expectTextsFit(lobby->gameObject(), tag);
        // All the languages are measured, but only these three are kept as pictures.
        if (tag == "en" || tag == "zh" || tag == "de") {
            EXPECT_TRUE(shot("lobby-" + tag));
        }
    }
    UIFramework::LanguageCtrl::Instance()->setLanguage(UIFramework::Language::English);
    // Short of money: the advertisement faces.
    UIController::Instance()->ClosePage<UIMainPage>();
    preparePlayer(3, Foundation::Long2(0, 0));
    UIController::Instance()->OpenPage<UIMainPage>(UIPrefabPath::UI_MainPage);
    draw(1.5);
    EXPECT_TRUE(shot("lobby-short"));
    // Offline over the lobby.
    rt_->app().reachability = engine::Reachability::NotReachable;
    // Called by hand, so the popup does not depend on when the next check would come.
    NetworkCtrl::Instance()->Check();
    draw(1);
    EXPECT_TRUE(shot("lobby-offline"));
    if (auto* popup = UIController::Instance()->CurrentPage()->GetWindowByType<UINetworkWindow>())
        inEveryLanguage(popup->gameObject());
    else
        ADD_FAILURE() << "no offline popup";
    NetworkCtrl::Instance()->CloseNetworkWindow();
    UIController::Instance()->ClosePage<UIMainPage>();
    draw(0.5);

    // The loading pages, caught mid-way.
    UIController::Instance()->OpenPage<UILoadingPage>(UIPrefabPath::UI_LoadingPage_Game);
    draw(0.5);
    EXPECT_TRUE(shot("lobby-loading-game"));
    inEveryLanguage(UIController::Instance()->CurrentPage()->gameObject());
    UIController::Instance()->ClosePage<UILoadingPage>();
    draw(0.2);
    UILoadingPage* start = UIController::Instance()->OpenPage<UILoadingPage>(UIPrefabPath::UI_LoadingPage);
    ASSERT_NE(start, nullptr);
    // Stops once progress reaches 0.45, or after 60 frames, about two seconds, so a stalled
    // loading page cannot hang the test.
    for (int i = 0; i < 60 && start->CurrentProcess() < 0.45f; ++i) draw(1.0 / 30);
    EXPECT_TRUE(shot("lobby-loading"));
}

}  // namespace
}  // namespace screens_test
