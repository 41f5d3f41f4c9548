/*
 * Checks the money, diamond and building piece balances and the counters beside them, with the
 * record held in memory. A change of balance raises an event that takeEvents returns in call
 * order: 1 for money, 2 for diamonds, 3 for pieces. The two currencies and the pieces treat a
 * charge above the balance differently: a currency drops to zero, while the pieces stay as they
 * were.
 */
#include "GameFixture.h"

#include "game/player/PlayerMgr.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Ruinfield;
using game_test::GameFixture;

class Wallet : public ::testing::Test, public GameFixture {
protected:
    Wallet() {
        rt->app().persistentDataPath.clear();
        loadTables();
        startPlayer();
        // Drops whatever the start raised, so the lists below begin with the test's own calls.
        takeEvents();
    }
    PlayerMgr& pm() { return PlayerMgr::Instance(); }
};

TEST_F(Wallet, ChargesClampAtZeroAndEveryChangeRaisesItsEvent) {
    pm().AddMoney(Long2(100));
    pm().CutMoney(Long2(150));
    EXPECT_EQ(pm().Money(), Long2::zero);
    pm().CutDiamond(Long2(25));
    EXPECT_EQ(pm().Diamond(), Long2::zero);
    // The text form is mantissa, comma, power of ten: "2,3" is 2 x 1000.
    pm().AddMoney(std::string("2,3"));
    EXPECT_EQ(pm().Money(), Long2(2000));
    EXPECT_EQ(takeEvents(), (std::vector<int>{1, 1, 2, 1}));
}

TEST_F(Wallet, EnoughMeansAtMostTheBalanceAndOnlyTwoCurrenciesHaveOne) {
    pm().AddMoney(Long2(100));
    EXPECT_TRUE(pm().IsEnoughCoin(CoinType::money, Long2(100)));
    EXPECT_FALSE(pm().IsEnoughCoin(CoinType::money, Long2(100.01f)));
    EXPECT_TRUE(pm().IsEnoughCoin(CoinType::diamond, Long2(20)));
    takeEvents();
    // Neither number names a currency, so adding and cutting do nothing, and even a price of zero
    // counts as not affordable.
    for (int bad : {0, 3}) {
        pm().AddCoin(static_cast<CoinType>(bad), Long2(5));
        pm().CutCoin(static_cast<CoinType>(bad), Long2(5));
        EXPECT_FALSE(pm().IsEnoughCoin(static_cast<CoinType>(bad), Long2::zero));
    }
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(pm().Money(), Long2(100));
    pm().AddCoin(CoinType::diamond, Long2(5));
    pm().CutCoin(CoinType::money, Long2(40));
    EXPECT_EQ(pm().Diamond(), Long2(25));
    EXPECT_EQ(pm().Money(), Long2(60));
    EXPECT_EQ(takeEvents(), (std::vector<int>{2, 1}));
}

TEST_F(Wallet, PiecesAreUsedOnlyWhenEnoughAreHeld) {
    pm().AddBuildingPiece(4);
    pm().UseBuildingPiece(5);
    EXPECT_EQ(pm().BuildingPieceCount(), 4);
    pm().AddBuildingPiece(1);
    pm().UseBuildingPiece(5);
    EXPECT_EQ(pm().BuildingPieceCount(), 0);
    // Four calls but three events: the refused use of 5 out of 4 is silent.
    EXPECT_EQ(takeEvents(), (std::vector<int>{3, 3, 3}));
}

// Counts that a damaged or edited save left at the largest an int holds stay there at their next
// step instead of overflowing; pieces are still spent as before.
TEST_F(Wallet, CountsSavedAtTheLargestStayThere) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    PlayerMgr::OnRecordRead = [](Player& p) {
        // One below the top, so adding 38 would overflow; the count must stop at the largest int
        // instead.
        p.buildingPieceCount = kLargest - 1;
        p.currentStageNum = kLargest;
        p.enterBuildingPageCount = kLargest;
    };
    restartPlayer();
    // The hook is static, so left in place it would alter the records of later starts too.
    PlayerMgr::OnRecordRead = nullptr;
    const Player& p = *pm().GetPlayer();
    pm().AddBuildingPiece(38);
    pm().OnPassStage();
    // The day's counts start at 0 on a new day: they reach the top by their own steps.
    pm().OnTaskDataChanged(QuestType::UseSkill, kLargest);
    pm().OnTaskDataChanged(QuestType::UseSkill, 1);
    pm().AddTaskPro(kLargest);
    pm().AddTaskPro(5);
    pm().EnterBuildPage();
    EXPECT_EQ(p.buildingPieceCount, kLargest);
    EXPECT_EQ(p.currentStageNum, kLargest);
    // UseSkill steps are counted in useProp_daily.
    EXPECT_EQ(p.useProp_daily, kLargest);
    EXPECT_EQ(p.taskProNum_daily, kLargest);
    EXPECT_EQ(p.enterBuildingPageCount, kLargest);
    pm().UseBuildingPiece(kLargest);
    EXPECT_EQ(pm().BuildingPieceCount(), 0);
}

TEST_F(Wallet, ASmallIncomeDoesNotDisturbAHugeBalance) {
    // A float mantissa holds about seven digits, so 3 lies far below the last digit of 1.5 x 10^40
    // and the sum must equal the old balance exactly.
    const Long2 huge(1.5f, std::int64_t{40});
    pm().AddMoney(huge);
    pm().AddMoney(Long2(3));
    EXPECT_EQ(pm().Money(), huge);
}

}  // namespace
