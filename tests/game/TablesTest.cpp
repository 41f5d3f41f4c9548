// The tutorial, notification and scene tables as their readers use them.
#include "../foundation/Fixture.h"
#include "GameFixture.h"
#include "game/config/GuideMgr.h"
#include "game/config/NotificationInfoMgr.h"
#include "game/config/SceneConfigMgr.h"
#include "game/res/GameAudio.h"
#include "platform/TableReader.h"

#include <gtest/gtest.h>

#include <set>

namespace game_test {
namespace {

using namespace Ruinfield;

// Each test writes the tables it needs and calls Init itself, so a table that was not written
// counts as missing.
class TablesTest : public ::testing::Test, public GameFixture {
protected:
    // Both managers are singletons that these tests fill. Releasing them lets the next test start
    // with unloaded ones, which the check made before Init depends on.
    ~TablesTest() override {
        GuideMgr::Release();
        NotificationInfoMgr::Release();
    }
};

// The ids stand as 101, 103, 102, so a search for the next larger id would give 102 after 101,
// while the row order gives 103.
TEST_F(TablesTest, TheStepAfterFollowsTheTableOrder) {
    writeTable("JsonData/GuideConfig",
               R"([{"id":101,"descId":1},{"id":103,"descId":3},{"id":102,"descId":2}])");
    auto& guides = GuideMgr::Instance();
    guides.Init();
    ASSERT_EQ(guides.GuideConfigs().size(), 3u);
    EXPECT_EQ(guides.GetNextGuideId(101), 103);
    EXPECT_EQ(guides.GetNextGuideId(103), 102);
    EXPECT_EQ(guides.GetNextGuideId(102), -1) << "the last row has no step after it";
    // An unknown id gives the same -1 as the last step, so the result alone does not tell the two
    // apart.
    EXPECT_EQ(guides.GetNextGuideId(7), -1);
}

TEST_F(TablesTest, RequiredTablesThrowWithTheirPath) {
    try {
        // This test has written no guide table, so Init must throw because the file is missing.
        GuideMgr::Instance().Init();
        ADD_FAILURE();
    } catch (const TableReadError& e) {
        EXPECT_EQ(e.path(), "JsonData/GuideConfig");
    }
    // Here the file exists and is valid JSON, but it holds a single object where a list of rows is
    // expected. That has to fail in the same way as a missing file.
    writeTable("JsonData/NotificationInfoData", R"({"Id":1})");
    try {
        NotificationInfoMgr::Instance().Init();
        ADD_FAILURE();
    } catch (const TableReadError& e) {
        EXPECT_EQ(e.path(), "JsonData/NotificationInfoData");
    }
}

TEST_F(TablesTest, ANotificationIsDrawnAmongTheRowsOfItsKind) {
    writeTable("JsonData/NotificationInfoData", R"([
        {"Id":1,"titleId":11,"tipsLangId":21,"type":1,"triggerTime":0},
        {"Id":2,"titleId":12,"tipsLangId":22,"type":2,"triggerTime":8},
        {"Id":3,"titleId":13,"tipsLangId":23,"type":1,"triggerTime":0},
        {"Id":4,"titleId":14,"tipsLangId":24,"type":2,"triggerTime":9}])");
    auto& notes = NotificationInfoMgr::Instance();
    // Before loading there are no rows to draw from, and the answer is null, not a failure.
    EXPECT_EQ(notes.GetNotificationByType(NotificationType::Offline), nullptr) << "before Init";
    notes.Init();
    std::set<int> offline, timing;
    // With two rows of each kind, 200 draws make it practically certain that both come up, so the
    // exact sets can be compared without a fixed seed.
    for (int i = 0; i < 200; ++i) {
        offline.insert(notes.GetNotificationByType(NotificationType::Offline)->Id);
        timing.insert(notes.GetNotificationByType(NotificationType::Timing)->Id);
    }
    EXPECT_EQ(offline, (std::set<int>{1, 3}));
    EXPECT_EQ(timing, (std::set<int>{2, 4}));
    // No row is of this kind, so even a loaded table answers null.
    EXPECT_EQ(notes.GetNotificationByType(NotificationType::None), nullptr);
}

// The lookups are static and need no loaded table. Type 3 selects the metal sounds and type 2 the
// glass ones; 1, 0 and the unknown 9 all end at the plain sound, so a bad type in a scene row is
// still audible.
TEST_F(TablesTest, HitSoundsFollowTheSceneMaterial) {
    struct Case {
        int type;
        const char* bullet;
        const char* meteorite;
        const char* bob;
    };
    const Case cases[] = {
        {3, GameAudio::normalBulletMetalHit, GameAudio::meteoriteMetalHit, GameAudio::pendulumBobMetalHit},
        {2, GameAudio::normalBulletGlassHit, GameAudio::meteoriteGlassHit, GameAudio::pendulumBobGlassHit},
        {1, GameAudio::normalBulletHit, GameAudio::meteoriteHit, GameAudio::pendulumBobHit},
        {0, GameAudio::normalBulletHit, GameAudio::meteoriteHit, GameAudio::pendulumBobHit},
        {9, GameAudio::normalBulletHit, GameAudio::meteoriteHit, GameAudio::pendulumBobHit},
    };
    for (const auto& c : cases) {
        // STREQ compares the characters of the names; comparing the pointers would depend on where
        // the constants are stored.
        EXPECT_STREQ(SceneConfigMgr::GetNormalBulletHitAudio(c.type), c.bullet) << c.type;
        EXPECT_STREQ(SceneConfigMgr::GetMeteoriteHitAudio(c.type), c.meteorite) << c.type;
        EXPECT_STREQ(SceneConfigMgr::GetPendulumBobHitAudio(c.type), c.bob) << c.type;
    }
}

}  // namespace
}  // namespace game_test
