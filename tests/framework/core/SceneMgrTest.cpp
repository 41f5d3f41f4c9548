// Scene loading by the framework: single and additive loads, unloads, and their callbacks.
#include "engine/scene/SceneManager.h"
#include "framework/core/SceneMgr.h"

#include "../FrameworkFixture.h"

#include <chrono>
#include <thread>

namespace frameworktest {

using namespace TarnFramework;

class SceneMgrTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        GameObject* launcher = world().create("Launcher");
        world().dontDestroyOnLoad(launcher);
        // The component lives on an object kept across loads. On an ordinary object a single load
        // would destroy it, and `scenes` would dangle in the middle of a test.
        scenes = launcher->addComponent<SceneMgr>();
    }
    // Frames until `done`, the scene files being read meanwhile on a worker; the frames it took.
    int until(const std::function<bool()>& done) {
        // The condition is tested after each frame, so the result is at least 1. After 1000
        // frames, with 2 ms of sleep between them, it gives up and returns -1, which is why
        // callers assert a value above 0.
        for (int i = 1; i <= 1000; ++i) {
            frame();
            if (done()) return i;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return -1;
    }
    SceneMgr* scenes = nullptr;
};

TEST_F(SceneMgrTest, AnAdditiveLoadKeepsTheSceneBeforeAndCallsBackAFrameAfterItCompleted) {
    std::vector<std::string> calls;
    scenes->LoadSceneAsync("Scenes/Framework/Lobby",
                           [&](const std::string& s) { calls.push_back("single:" + s); });
    ASSERT_GT(until([&] { return !calls.empty(); }), 0);
    EXPECT_EQ(scenes->CurrentScene(), "Scenes/Framework/Lobby");

    bool loadedSeen = false;
    engine::Event<const std::string&>& loaded = rt_->scenes().sceneLoaded;
    // The listener is added after the lobby has arrived, so only the load of the field can set the
    // flag.
    loaded.add([&](const std::string&) { loadedSeen = true; });
    scenes->LoadSceneAdditiveAsync("Scenes/Framework/Field", [&](const std::string& s) {
        calls.push_back("additive:" + s);
        EXPECT_TRUE(loadedSeen);
    });
    // The frame in which the load completes counts as 1. A callback in that same frame would give
    // seenAt 1, and one in the next frame gives 2. If the loop runs out, seenAt stays -1 and fails
    // the check as well.
    int seenAt = -1, framesSinceLoad = 0;
    for (int i = 0; i < 1000 && seenAt < 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        frame();
        if (loadedSeen) ++framesSinceLoad;
        if (calls.size() == 2) seenAt = framesSinceLoad;
    }
    EXPECT_GE(seenAt, 2);  // never in the frame the load completed
    EXPECT_NE(world().find("Lobby Floor"), nullptr);
    EXPECT_NE(world().find("Field Ground"), nullptr);
    EXPECT_EQ(scenes->CurrentScene(), "Scenes/Framework/Field");

    scenes->UnloadSceneAsync("Scenes/Framework/Field",
                             [&](const std::string& s) { calls.push_back("unload:" + s); });
    ASSERT_GT(until([&] { return calls.size() == 3; }), 0);
    EXPECT_EQ(world().find("Field Ground"), nullptr);
    EXPECT_NE(world().find("Lobby Floor"), nullptr);
    // The additive load had made the field the current scene; unloading it hands that place back
    // to the lobby, which stayed loaded throughout.
    EXPECT_EQ(scenes->CurrentScene(), "Scenes/Framework/Lobby");
    EXPECT_EQ(calls.back(), "unload:Scenes/Framework/Field");
}

TEST_F(SceneMgrTest, LoadingTheActiveSceneWarnsAndLoadsItAgainAndIndexesNameTheBuildList) {
    scenes->LoadScene("Scenes/Framework/Lobby");
    // The reference follows this one object and turns false once it is destroyed. A lookup by name
    // could not tell the old floor from the one the second load creates.
    const ObjectRef floor(world().find("Lobby Floor"));
    scenes->LoadScene("Scenes/Framework/Lobby");
    EXPECT_EQ(logged("名为Scenes/Framework/Lobby的场景已经加载过了！", LogLevel::Warning), 1);
    frame();
    EXPECT_FALSE(floor);
    EXPECT_NE(world().find("Lobby Floor"), nullptr);

    int index = -1;
    // An index picks the scene by its place in the build list, where 1 is the field, and the
    // callback gets the index back instead of a name. It is a single load, so the lobby's floor
    // goes away.
    scenes->LoadSceneAsync(1, [&](int i) { index = i; });
    ASSERT_GT(until([&] { return index >= 0; }), 0);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(scenes->CurrentScene(), "Scenes/Framework/Field");
    EXPECT_EQ(world().find("Lobby Floor"), nullptr);
}

TEST_F(SceneMgrTest, AFailedLoadOrUnloadIsReportedAndNeverCalledBack) {
    scenes->LoadScene("Scenes/Framework/Lobby");
    int calls = 0;
    auto counted = [&](const std::string&) { ++calls; };
    // The same missing scene is asked for through three load forms: single, additive, and additive
    // with progress. That accounts for the three errors counted below.
    scenes->LoadSceneAsync("Scenes/Framework/Nowhere", counted);
    scenes->LoadSceneAdditiveAsync("Scenes/Framework/Nowhere", counted);
    scenes->LoadSceneAdditiveAsync(
        "Scenes/Framework/Nowhere", [](float) {}, counted);
    scenes->UnloadSceneAsync("Scenes/Framework/Field", counted);  // not loaded
    bool landed = false;
    // This valid load is the end marker. Loads run in order, so once it has landed the failed ones
    // have been dealt with. The three frames after it leave room for a late callback, since
    // callbacks come a frame after completion.
    scenes->LoadSceneAdditiveAsync("Scenes/Framework/Field", [&](const std::string&) { landed = true; });
    ASSERT_GT(until([&] { return landed; }), 0);  // loads run in the order asked
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(logged("scene not found: Scenes/Framework/Nowhere", LogLevel::Error), 3);
    EXPECT_EQ(logged("scene not loaded: Scenes/Framework/Field", LogLevel::Error), 1);
    EXPECT_EQ(scenes->CurrentScene(), "Scenes/Framework/Field");
}

TEST_F(SceneMgrTest, TheProgressVariantReportsEveryFrameFromTheFirstAndRecordsNoScene) {
    std::vector<float> progress;
    bool done = false;
    scenes->LoadSceneAdditiveAsync(
        "Scenes/Framework/Field", [&](float p) { progress.push_back(p); },
        [&](const std::string&) { done = true; });
    EXPECT_EQ(progress.size(), 1u);  // reported at once, before the first frame
    ASSERT_GT(until([&] { return done; }), 0);
    EXPECT_GE(progress.size(), 2u);
    // Values may repeat from one frame to the next but must not go down.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The additive load without a progress callback makes its scene the current one; this overload
    // leaves the name as it was, empty here because nothing was loaded before.
    EXPECT_EQ(scenes->CurrentScene(), "");
    EXPECT_GE(logged("progress==="), 1);
}

}  // namespace frameworktest
