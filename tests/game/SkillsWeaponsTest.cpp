/*
 * Drives PlayerMgr through its skill and weapon calls, and checks the records it keeps together
 * with the event numbers and report lines it sends out. The fixture starts a new player in memory
 * before each test body, since GoogleTest builds a fresh fixture object per test. takeEvents and
 * takeReports hand over what has gathered since they were last called, so a test drains them
 * before the step it wants to measure. Only the last test works with a save file: it writes one,
 * edits it and loads it again.
 */
#include "GameFixture.h"

#include "engine/core/Random.h"
#include "game/config/SkillMgr.h"
#include "game/config/WeaponMgr.h"
#include "game/player/PlayerMgr.h"
#include "platform/SaveFileStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace Ruinfield;
using game_test::GameFixture;

// Skills of the fixture: meteorite (default), tornado (3 advertisements or 100 money), UFO
// (shop offer only), storm (2 advertisements or 50 money); the nuclear strike needs no unlock.
class SkillsWeapons : public ::testing::Test, public GameFixture {
protected:
    SkillsWeapons() { startNewPlayerInMemory(); }
    PlayerMgr& pm() { return PlayerMgr::Instance(); }
    // Lists the skill types in record order, so that a test can check how an unlock re-sorts the
    // records.
    std::vector<SkillType> order() {
        std::vector<SkillType> types;
        for (const SkillUse& s : pm().Skills()) types.push_back(s.typeId);
        return types;
    }
};

TEST_F(SkillsWeapons, ANewPlayerHasOneRecordPerUnlockableSkillTheDefaultFirst) {
    ASSERT_EQ(pm().Skills().size(), 4u);
    EXPECT_EQ(pm().Skills()[0].typeId, SkillType::Meteorite);
    EXPECT_EQ(pm().Skills()[0].state, SkillUseState::None);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(pm().Skills()[i].state, SkillUseState::Lock);
    EXPECT_FALSE(pm().IsSkillUnlock(SkillType::Nuclear)) << "a skill without a record";
    EXPECT_EQ(SkillMgr::Instance().GetFirstConfig().type, SkillType::Meteorite);
    EXPECT_EQ(SkillMgr::Instance().ConfigList().size(), 4u);
}

// The tornado needs three advertisements. The first two views send event 49 alone; the third also
// unlocks the skill, and 18 and 48 then stand before its 49.
TEST_F(SkillsWeapons, AdvertisementsUnlockASkillAtItsCount) {
    pm().OnWatchSkillAd(SkillType::Tornado);
    pm().OnWatchSkillAd(SkillType::Tornado);
    EXPECT_EQ(takeEvents(), (std::vector<int>{49, 49}));
    EXPECT_FALSE(pm().IsSkillUnlock(SkillType::Tornado));
    pm().OnWatchSkillAd(SkillType::Tornado);
    EXPECT_EQ(takeEvents(), (std::vector<int>{18, 48, 49}));
    EXPECT_EQ(takeReports(), (std::vector<std::string>{"unlock skill=12"}));
    EXPECT_TRUE(pm().IsSkillUnlock(SkillType::Tornado));
    EXPECT_EQ(pm().GetSkillWatchAdTimes(SkillType::Tornado), 3);
    EXPECT_EQ(order()[1], SkillType::Tornado) << "unlocked records sort before locked ones";
    // Unlocking is idempotent: neither a skill that is already unlocked nor one without a record
    // sends an event or a report.
    pm().UnlockSkill(SkillType::Tornado);
    pm().UnlockSkill(SkillType::Nuclear);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_TRUE(takeReports().empty());
}

// With 99 of the 100 the purchase is refused and the money stays. One more makes 100, the purchase
// goes through and leaves exactly zero, which also shows that the refusal took nothing.
TEST_F(SkillsWeapons, BuyingWithMoneyNeedsTheWholePrice) {
    pm().AddMoney(Long2(99));
    pm().OnBuySkill(SkillType::Tornado);
    EXPECT_FALSE(pm().IsSkillUnlock(SkillType::Tornado));
    pm().AddMoney(Long2(1));
    pm().OnBuySkill(SkillType::Tornado);
    EXPECT_TRUE(pm().IsSkillUnlock(SkillType::Tornado));
    EXPECT_EQ(pm().Money(), Long2::zero);
}

TEST_F(SkillsWeapons, TheRandomBoxNeverGivesAShopOnlyOrUnlockedSkill) {
    engine::Random::seed(7);
    std::set<SkillType> given;
    // Nothing is unlocked inside the loop, so two skills stay drawable and the pointer is not
    // null. Fifty draws are enough for both to turn up; the set would also show a wrong type.
    for (int i = 0; i < 50; ++i) given.insert(pm().GetRandomLockSkillUse()->typeId);
    EXPECT_EQ(given, (std::set<SkillType>{SkillType::Tornado, SkillType::LightningStorm}));
    EXPECT_TRUE(pm().IsHaveLockSkill());
    pm().UnlockSkill(SkillType::Tornado);
    pm().UnlockSkill(SkillType::LightningStorm);
    EXPECT_EQ(pm().GetRandomLockSkillUse(), nullptr);
    EXPECT_FALSE(pm().IsHaveLockSkill()) << "only the shop-only skill is locked";
    // The two questions differ: the UFO is still locked, so not all skills are unlocked, yet the
    // box has nothing left to give.
    EXPECT_FALSE(pm().IsUnlockAllSkill());
}

TEST_F(SkillsWeapons, UnlockingAllForTheArsenalPlaysEachAndEndsOnce) {
    pm().UnlockSkill(SkillType::Tornado);
    // Drops what unlocking the tornado sent, so that the lists below hold the output of
    // BuyAllSkill alone: 44 and a report for each of the two skills still locked, then a single
    // 47.
    takeEvents();
    takeReports();
    pm().BuyAllSkill();
    EXPECT_EQ(takeEvents(), (std::vector<int>{44, 44, 47}));
    EXPECT_EQ(takeReports(), (std::vector<std::string>{"unlock skill=13", "unlock skill=15"}));
    EXPECT_TRUE(pm().IsUnlockAllSkill());
}

TEST_F(SkillsWeapons, CooldownsEndAtTheStageStartAndRecordsFollowTheTableAtLoad) {
    pm().Skills()[0].state = SkillUseState::Using;
    // Only the running state goes back to None. A locked record must stay locked, or the start of
    // a stage would give skills away.
    pm().ResetSkillCD();
    EXPECT_EQ(pm().Skills()[0].state, SkillUseState::None);
    EXPECT_EQ(pm().Skills()[1].state, SkillUseState::Lock);

    // A record of a skill that left the table is dropped; one whose row needs no unlock stays.
    pm().Skills().push_back({SkillType::Skill_4, {}, SkillUseState::Lock, 0});
    pm().Skills().push_back({SkillType::Nuclear, {}, SkillUseState::None, 0});
    // Six records go in, the four of the table and the two added above. Skill_4 is dropped and the
    // nuclear strike stays, which leaves five.
    pm().InitSkillList();
    EXPECT_EQ(pm().Skills().size(), 5u);
    EXPECT_TRUE(pm().IsSkillUnlock(SkillType::Nuclear));
    EXPECT_TRUE(takeReports().empty()) << "the default skill is not reported again";
}

TEST_F(SkillsWeapons, RebuildingSkillsFromTheStagesUnlocksTheStagesSkills) {
    // One view sets the tornado's count to 1, so that the 0 expected after the rebuild shows the
    // count was really lost.
    pm().OnWatchSkillAd(SkillType::Tornado);
    // Two wins take the counter from 1 to 3, which puts stage 2 behind the player.
    pm().OnPassStage();
    pm().OnPassStage();
    pm().UpdateSkillToStage();  // stage 2 names the tornado
    EXPECT_EQ(order()[0], SkillType::Meteorite);
    EXPECT_EQ(order()[1], SkillType::Tornado);
    EXPECT_TRUE(pm().IsSkillUnlock(SkillType::Tornado));
    EXPECT_EQ(pm().GetSkillWatchAdTimes(SkillType::Tornado), 0) << "copies keep no advertisement count";
    EXPECT_EQ(pm().Skills().size(), 4u);
}

TEST_F(SkillsWeapons, WeaponsUnlockOnceAndTheLockedListShrinks) {
    EXPECT_EQ(pm().CurrentWeaponId(), 1);
    EXPECT_EQ(pm().LockWeaponIdList(), (std::vector<int>{2, 3, 4, 5}));
    engine::Random::seed(3);
    for (int i = 0; i < 20; ++i) {
        const int id = pm().GetRandomLockWeapon();
        EXPECT_TRUE(id >= 2 && id <= 5) << id;
    }
    pm().UnlockWeapon(3);
    // The repeated unlock and the repeated selection below are silent: the two pairs of calls send
    // one 50 and one 40.
    pm().UnlockWeapon(3);
    EXPECT_EQ(pm().LockWeaponIdList(), (std::vector<int>{2, 4, 5}));
    pm().SelectWeapon(3);
    pm().SelectWeapon(3);
    EXPECT_EQ(takeEvents(), (std::vector<int>{50, 40}));
    std::vector<int> stack = {4};
    // Five weapons are asked for, but only 2, 4 and 5 are locked. The stack therefore grows from
    // one entry to three, and the 4 it already holds is not added twice.
    pm().SetUnlockAnimWeapon(stack, 5);
    EXPECT_EQ(stack.size(), 3u);
    EXPECT_EQ(std::set<int>(stack.begin(), stack.end()), (std::set<int>{2, 4, 5}));
    for (int id : {2, 4, 5}) pm().UnlockWeapon(id);
    EXPECT_TRUE(pm().IsAllWeaponUnlock());
    EXPECT_EQ(pm().GetRandomLockWeapon(), -1);
    EXPECT_EQ(pm().GetLockedWeaponCount(), 0);
    EXPECT_EQ(WeaponMgr::Instance().GetWeaponIndex(4), 3);
    // An unknown id answers 0, which is also the position of the first row, so the result can't be
    // used to test whether a weapon exists.
    EXPECT_EQ(WeaponMgr::Instance().GetWeaponIndex(9), 0);
}

TEST_F(SkillsWeapons, ASaveWithoutTheDefaultWeaponGetsItBackSelected) {
    rt->app().persistentDataPath = data;
    // The manager is released after the data path is set, so that the new one works with a save in
    // that folder.
    PlayerMgr::Release();
    startPlayer();
    pm().UnlockWeapon(3);
    pm().SelectWeapon(3);
    pm().RecordPlayer();
    restartPlayer();
    EXPECT_EQ(pm().CurrentWeaponId(), 3) << "a saved selection stays";
    // The save as an older game left it: weapon 3 owned and held, the default not owned.
    Player older = *pm().GetPlayer();
    // The list goes from {1, 3} to {3}. The edit is made on a copy, because the manager's own
    // player does not outlive the Release below.
    std::erase(older.unlockWeaponList, 1);
    PlayerMgr::Release();
    {
        // The store uses the encryption and password with which the player's save is read. Its
        // scope ends before startPlayer, so the file is written and the store gone when the
        // manager loads it.
        SaveFileStore store(data / "player.esl",
                            {SaveSettings::Encryption::AES, SaveSettings::DefaultPassword()});
        store.Save("Player", older);
        ASSERT_TRUE(store.Sync());
    }
    startPlayer();
    // The missing default goes to the end of the list, behind the weapon already owned, and takes
    // over the selection although weapon 3 was held.
    EXPECT_EQ(pm().GetPlayer()->unlockWeaponList, (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(pm().CurrentWeaponId(), 1);
}

}  // namespace
