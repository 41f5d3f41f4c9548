// The bootstrap: what it starts, what it ticks, and its timed resource clean-up.
#include "foundation/FrameworkTimer.h"
#include "framework/core/AutoResGCMgr.h"
#include "framework/core/CommonUtil.h"
#include "framework/core/SceneMgr.h"

#include "../FrameworkFixture.h"

namespace frameworktest {

using namespace TarnFramework;

// A message center that counts what the bootstrap asks of it.
struct CountingCenter : IManager, IUpdateProxy {
    int inits = 0, updates = 0;
    void Init() override { ++inits; }
    void Update(float) override { ++updates; }
    float TimeSinceUpdate() const override { return 0; }
    void SetTimeSinceUpdate(float) override {}
};

class GameManagerTest : public FrameworkFixture {
protected:
    void TearDown() override {
        GameManager::SetNetMessageCenterSource({});
        AutoResGCMgr::Release();
        FrameworkFixture::TearDown();
    }
    CountingCenter center;
};

TEST_F(GameManagerTest, NothingTicksBeforeStartAndEachTickRunsTimersThenMessagesThenTheCollector) {
    GameManager::SetNetMessageCenterSource([this] { return NetMessageCenterLink{&center, &center}; });
    GameManager& gm = GameManager::Instance();
    int fired = 0;
    const auto timer = Timer::RunBySeconds(0.5f, Timer::Callback([&fired] { ++fired; }), nullptr);
    for (int i = 0; i < 6; ++i) {
        frame(0.1);  // the timers run on game time
        gm.Update(0.1f);
    }
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(center.updates, 0);
    EXPECT_FLOAT_EQ(AutoResGCMgr::Instance().Tick(), 0);

    GameObject* launcher = world().create("Launcher");
    gm.InitGameCore(launcher);
    EXPECT_TRUE(gm.IsInit());
    EXPECT_EQ(center.inits, 1);
    EXPECT_NE(gm.GetSceneMgr(), nullptr);
    EXPECT_NE(CommonUtil::AssetTrackMgr(), nullptr);
    auto* tracker = CommonUtil::AssetTrackMgr();
    frame(0.1);
    gm.Update(0.1f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(center.updates, 1);

    gm.InitGameCore(launcher);  // a second start adds a second scene manager, keeps the tracker
    EXPECT_EQ(launcher->getComponents<SceneMgr>().size(), 2u);
    EXPECT_EQ(CommonUtil::AssetTrackMgr(), tracker);
    EXPECT_EQ(center.inits, 2);
    Timer::Cancel(timer);  // it counts into this test's stack, should it not have run
}

TEST_F(GameManagerTest, TheCollectorRunsWhenThirtySecondsAreReachedAndDropsTheSurplus) {
    GameManager& gm = GameManager::Instance();
    gm.InitGameCore(world().create("Launcher"));
    for (int i = 0; i < 59; ++i) gm.Update(0.5f);
    EXPECT_FLOAT_EQ(AutoResGCMgr::Instance().Tick(), 29.5f);
    gm.Update(0.5f);
    EXPECT_FLOAT_EQ(AutoResGCMgr::Instance().Tick(), 0);

    for (int i = 0; i < 42; ++i) gm.Update(0.7f);
    EXPECT_GT(AutoResGCMgr::Instance().Tick(), 29);
    gm.Update(0.7f);
    EXPECT_FLOAT_EQ(AutoResGCMgr::Instance().Tick(), 0);

    // A second start keeps the count: only a collection sets it back.
    for (int i = 0; i < 20; ++i) gm.Update(0.5f);
    gm.InitGameCore(world().create("Launcher2"));
    EXPECT_FLOAT_EQ(AutoResGCMgr::Instance().Tick(), 10);
}

TEST_F(GameManagerTest, MissingManagersAreReportedAndTheBackKeyQuits) {
    GameManager& gm = GameManager::Instance();
    EXPECT_EQ(gm.GetUIMgr(), nullptr);
    EXPECT_EQ(gm.GetUIMgr(), nullptr);
    EXPECT_EQ(logged("uiMgr构造异常", LogLevel::Warning), 2);
    GameObject* launcher = world().create("Launcher");
    gm.InitGameCore(launcher);
    world().destroy(launcher);
    frame();
    EXPECT_EQ(gm.GetSceneMgr(), nullptr);
    EXPECT_EQ(logged("sceneMgr构造异常", LogLevel::Warning), 1);

    gm.InitGameCore(world().create("Launcher2"));
    frame();
    EXPECT_FALSE(rt_->app().quitRequested());
    rt_->input().keyDown("Escape");
    frame();
    EXPECT_TRUE(rt_->app().quitRequested());
}

}  // namespace frameworktest
