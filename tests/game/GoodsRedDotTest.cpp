/*
 * Runs the goods text of shop offers through parsing and granting and checks the player, the
 * events and the reports that result. The same player then serves the cooldown of advertisement
 * offers and the rules of the red dots. Expected numbers come from the tables in GameFixture.cpp,
 * so changing a row there can change a result here.
 */
#include "GameFixture.h"

#include "game/config/ShopGoodsMgr.h"
#include "game/goods/Goods.h"
#include "game/player/PlayerMgr.h"
#include "game/reddot/RedDotRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Ruinfield;
using game_test::GameFixture;

class GoodsRedDot : public ::testing::Test, public GameFixture {
protected:
    // Starts with both records empty, so the lists compared below hold only what the test itself
    // caused.
    GoodsRedDot() { startNewPlayerInMemory(); }
    PlayerMgr& pm() { return PlayerMgr::Instance(); }
};

TEST_F(GoodsRedDot, AnOfferGrantsItsGoodsInOrder) {
    const ShopGoodsConfig* offer = ShopGoodsMgr::Instance().GetShopGoods(1);
    ASSERT_NE(offer, nullptr);
    // Offer 1 reads "1:5000,2:30": 5000 gold, then 30 building pieces, one entry of the list for
    // each pair.
    const GoodsList goods = ParseGoods(offer->content);
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_EQ(goods[0]->GetGoodsType(), GoodsType::Gold);
    ReceiveGoods(goods, true);
    EXPECT_EQ(pm().Money(), Long2(5000));
    EXPECT_EQ(pm().BuildingPieceCount(), 30);
    // The whole list is compared, so an additional event or a different order fails as well.
    EXPECT_EQ(takeEvents(), (std::vector<int>{1, 38, 3, 39}));
    // The shop table has the rows 1, 2 and 6; an id without a row gives null.
    EXPECT_EQ(ShopGoodsMgr::Instance().GetShopGoods(3), nullptr);
    EXPECT_EQ(PieceCountOf(ShopGoodsMgr::Instance().GetShopGoods(2)->content), 25);
}

TEST_F(GoodsRedDot, TheGoodsTextFormTakesSkillsByNameOrNumberAndSkipsTheRest) {
    for (const char* content : {"5:Tornado", "5:4"}) {
        const GoodsList goods = ParseGoods(content);
        ASSERT_EQ(goods.size(), 1u) << content;
        // The cast to a reference throws if the entry is of another kind, which fails the test
        // instead of reading a wrong object.
        EXPECT_EQ(dynamic_cast<const UnlockSingleSkillGoods&>(*goods[0]).SkillType, SkillType::Tornado);
    }
    // Four ways to be skipped: two type numbers that yield no goods, a type that is no number, and
    // a valid type whose amount is no number.
    EXPECT_TRUE(ParseGoods("0:1,7:3,x:2,2:many").empty());
    const GoodsList ads = ParseGoods("3:0,4:0");
    ReceiveGoods(ads, false);
    EXPECT_TRUE(pm().GetIAPNoAd() && pm().GetIAPNoAllAd());
    EXPECT_EQ(takeEvents(), (std::vector<int>{53, 54}));
}

TEST_F(GoodsRedDot, UnlockingEverySkillTwiceReportsOnlyTheFirstTime) {
    ReceiveGoods(ParseGoods("6:0"), false);
    // Skill 11 is the default one and already open, and 14 needs no unlocking, which leaves 12, 13
    // and 15. Number 13 is opened too, although it is otherwise for purchase only.
    EXPECT_EQ(takeReports(),
              (std::vector<std::string>{"unlock skill=12", "unlock skill=13", "unlock skill=15"}));
    EXPECT_TRUE(pm().IsUnlockAllSkill());
    ReceiveGoods(ParseGoods("6:0"), false);
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(GoodsRedDot, AnAdvertisementOfferWaitsItsCooldown) {
    EXPECT_FALSE(pm().ContainAdGoods(2));
    EXPECT_EQ(pm().GetAdGoodsStartTime(2), DateTime{});
    EXPECT_EQ(AdGoodsCooldownLeft(2), 0);
    const DateTime watched = pm().Now();
    pm().OnWatchAdGoods(2);
    EXPECT_TRUE(pm().ContainAdGoods(2));
    // The cooldown is 300 seconds. The 0.4 still left count as 1, so 0 appears only once the wait
    // is really over.
    setNow(watched.AddSeconds(299.6));
    EXPECT_EQ(AdGoodsCooldownLeft(2), 1);
    setNow(watched.AddSeconds(300.2));
    EXPECT_EQ(AdGoodsCooldownLeft(2), 0);
    // A clock set back a day after the watch: the offer waits one cooldown, not a day more, and
    // that wait counts down.
    setNow(watched.AddSeconds(-86400));
    EXPECT_EQ(AdGoodsCooldownLeft(2), 300);
    setNow(watched.AddSeconds(-86400 + 60));
    // A mere cap at 300 would still give 300 here, as the watch lies almost a day ahead. 240 shows
    // that the wait runs from the clock that was set back.
    EXPECT_EQ(AdGoodsCooldownLeft(2), 240);
}

TEST_F(GoodsRedDot, TheRedDotsFollowThePlayersState) {
    RegisterRedDotRules();
    UIFramework::RedDotCtrl& dots = UIFramework::RedDotCtrl::Instance();
    dots.Init();
    using UIFramework::RedDotType;
    auto shown = [&](RedDotType t) { return dots.Check(t, {}, {}); };
    EXPECT_FALSE(shown(RedDotType::Build));
    pm().AddBuildingPiece(1);
    EXPECT_TRUE(shown(RedDotType::Build));

    EXPECT_TRUE(shown(RedDotType::Weapon));
    // Weapon 1 is the default, so 2 to 5 complete the five rows of the table.
    for (int id = 2; id <= 5; ++id) pm().UnlockWeapon(id);
    EXPECT_FALSE(shown(RedDotType::Weapon));

    EXPECT_TRUE(shown(RedDotType::Skill));
    pm().UnlockSkill(SkillType::Tornado);
    pm().UnlockSkill(SkillType::LightningStorm);
    EXPECT_FALSE(shown(RedDotType::Skill)) << "only a shop-only skill is locked";

    EXPECT_FALSE(shown(RedDotType::Task));
    // The first daily quest asks for 3 and is now complete but unclaimed; the flag set below marks
    // it as claimed.
    pm().OnTaskDataChanged(QuestType::FinishGame, 3);
    EXPECT_TRUE(shown(RedDotType::Task));
    pm().DailyTaskList()[0].isAgainReward = true;
    EXPECT_FALSE(shown(RedDotType::Task));
    // 30 is exactly the mark of the first chest.
    pm().AddTaskPro(30);
    EXPECT_TRUE(shown(RedDotType::Task)) << "a chest reached but not opened";

    EXPECT_FALSE(shown(RedDotType::Handbook));
    pm().OnPassStage();
    EXPECT_TRUE(shown(RedDotType::Handbook));
    // The fixture does not release the red dots, so the test does.
    UIFramework::RedDotCtrl::Release();
}

}  // namespace
