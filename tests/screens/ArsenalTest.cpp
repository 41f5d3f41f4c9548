// The arsenal, its reel, the unlock windows and the random box: unlocks by money and by
// advertisement, the reel's stop on the chosen weapon, and one box prize per opening.
#include "ScreenFixture.h"

#include "engine/core/Time.h"
#include "foundation/Long2.h"
#include "game/config/SkillMgr.h"
#include "game/config/WeaponMgr.h"
#include "game/player/PlayerMgr.h"
#include "screens/arsenal/UIRandomWeaponController.h"
#include "screens/arsenal/UIWeaponWindow.h"
#include "screens/end/UIRandomBoxWindow.h"
#include "screens/end/UIUnlockSkillWindow.h"
#include "screens/end/UIUnlockWeaponWindow.h"
#include "ui/UIController.h"

namespace screens_test {

using namespace Ruinfield;
using Foundation::Long2;
using UIFramework::UIController;
using UIFramework::UIPrefabPath;

// Opens the real windows over the player's data. Tests call the button handlers directly where the
// timing of a press matters, and let time pass with wait for advertisements and animations to
// finish.
class ArsenalTest : public ScreenFixture {
protected:
    // May return null, which callers check. The half second lets the opening get under way, so a
    // test that must act on the first frames opens its window itself.
    template <class W>
    W* open(const std::string& path, std::any arg = {}) {
        auto* w = UIController::Instance()->OpenWindow<W>(path, std::move(arg), false, true);
        wait(0.5);
        return w;
    }
    static PlayerMgr& player() { return PlayerMgr::Instance(); }
    // False for a path that does not exist as well as for a hidden node or one under a hidden
    // parent.
    static bool active(UIFramework::UIWindow* w, const char* path) {
        engine::Transform* t = w->transform().find(path);
        return t && t->gameObject().activeInHierarchy();
    }
    int count(const std::string& entry) const {
        return int(std::count(stageLog_.begin(), stageLog_.end(), entry));
    }
};

TEST_F(ArsenalTest, TheBoxEmptiesOnOpeningAndGrantsItsSkillOnceForEachOpening) {
    startStage();
    // Drops the entries of starting the stage, so the count at the end covers the way back to the
    // lobby alone.
    stageLog_.clear();
    player().SetBoxProgress(1.0f);
    auto* box = open<UIRandomBoxWindow>(UIPrefabPath::UI_RandomBoxWindow);
    ASSERT_NE(box, nullptr);
    // The progress is spent by opening the window, before any video is asked for or answered.
    EXPECT_FLOAT_EQ(player().BoxProgress(), 0.0f);
    ASSERT_TRUE(box->IsHaveSkill());
    // The prize is settled when the window opens. Its type is copied here because the window has
    // closed by the time the unlock is checked.
    const SkillType prize = box->Prize()->type;
    EXPECT_FALSE(player().IsSkillUnlock(prize));
    // Asked twice before the first answer: one prize.
    box->OnVedioBtnClick();
    box->OnVedioBtnClick();
    wait(1.0);
    EXPECT_TRUE(player().IsSkillUnlock(prize));
    EXPECT_NE(dynamic_cast<UIUnlockSkillWindow*>(UIController::Instance()->ActiveUIPanel()), nullptr);
    wait(3.0);  // the celebration closes itself and leads back to the lobby
    EXPECT_EQ(count("loading page"), 1);
    // The celebration freezes the game while it shows, so a scale of 1 tells that it was undone on
    // the way out.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ArsenalTest, WithNoSkillLeftTheBoxPaysMoneyAndLeavingGivesNothing) {
    startStage();
    // Must come before the window opens, since the choice between a skill and money is made there.
    player().UnlockAllSkill();
    player().SetBoxProgress(1.0f);
    auto* box = open<UIRandomBoxWindow>(UIPrefabPath::UI_RandomBoxWindow);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsHaveSkill());
    const Long2 before = player().Money();
    box->OnVedioBtnClick();
    wait(1.0);
    EXPECT_EQ(player().Money(), before + Long2("5000,0"));

    // The first opening may have logged its own return, so the log starts empty for the second.
    stageLog_.clear();
    player().SetBoxProgress(1.0f);
    box = open<UIRandomBoxWindow>(UIPrefabPath::UI_RandomBoxWindow);
    pressKey("Escape");
    // The window is already on its way out after Escape, and a late press must not start a video.
    // The money stays at 5000 above the start, not 10000.
    box->OnVedioBtnClick();
    wait(1.0);
    EXPECT_EQ(player().Money(), before + Long2("5000,0"));
    EXPECT_EQ(count("loading page"), 1);
}

TEST_F(ArsenalTest, TheSkillCelebrationClosesOnceInRealTimeAndStartsTheGameAgain) {
    auto* w = open<UIUnlockSkillWindow>(UIPrefabPath::UI_UnlockSkillWindow, std::string("skill_tornado"));
    ASSERT_NE(w, nullptr);
    int calls = 0;
    w->InitData(engine::Vec3(0), engine::Action<>([&calls] { ++calls; }));
    // With game time frozen, the celebration's own two seconds have to run on real time or it
    // would never close.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    pressKey("Escape");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Longer than those two seconds, so a timer that outlived the Escape would show up as a second
    // call.
    wait(3.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(ArsenalTest, ASkillCelebrationClosedWhileItOpensLeavesTheNextOneItsTwoSeconds) {
    // Does not go through open, whose half second would let the scaling finish before the Escape.
    // Each call counts into the variable it is given, which must outlive the window's callback.
    const auto openCelebration = [](int& calls) {
        auto* w = UIController::Instance()->OpenWindow<UIUnlockSkillWindow>(
            UIPrefabPath::UI_UnlockSkillWindow, std::string("skill_tornado"), false, true);
        if (w) w->InitData(engine::Vec3(0), engine::Action<>([&calls] { ++calls; }));
        return w;
    };
    int first = 0, second = 0;
    ASSERT_NE(openCelebration(first), nullptr);
    frame();
    pressKey("Escape");  // still scaling in
    EXPECT_EQ(first, 1);
    wait(2.0);
    // The parked window is opened again; the closed opening's two seconds are not its own.
    ASSERT_NE(openCelebration(second), nullptr);
    // After one second the second celebration still has to be up with time frozen. After three its
    // scaling and its two seconds are over, and it has closed itself.
    wait(1.0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_NE(dynamic_cast<UIUnlockSkillWindow*>(UIController::Instance()->ActiveUIPanel()), nullptr);
    wait(2.0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ArsenalTest, ExactMoneyBuysALockedSkillAndTheMaskLiftsAfterTheCelebration) {
    const auto& skills = SkillMgr::Instance().ConfigList();
    ASSERT_GE(skills.size(), 2u);
    const SkillConfig& first = skills[1];
    ASSERT_FALSE(player().IsSkillUnlock(first.type));
    // Tops the balance up to exactly the price: with 200 in hand and a price of 500 it adds 300.
    // This tests the border where having just enough must count as enough.
    player().AddCoin(CoinType::money, Long2(std::string_view(first.unlockCost)) - player().Money());
    auto* w = open<UIWeaponWindow>(UIPrefabPath::UI_WeaponWindow);
    ASSERT_NE(w, nullptr);
    // Every opening starts on the first skill.
    EXPECT_EQ(w->CurrentSelectSkill(), SkillMgr::Instance().GetFirstConfig().type);
    w->SetCurrentSelectSkill(first.type);
    EXPECT_TRUE(active(w, "Panel/SkillNode/Buttons/BuyNode/BuySkillButton"));
    EXPECT_FALSE(active(w, "Panel/SkillNode/Buttons/BuyNode/BuySkillGray"));
    w->OnBuySkillBtnClick();
    EXPECT_TRUE(player().IsSkillUnlock(first.type));
    EXPECT_TRUE(player().Money() == Long2::zero);
    // The skill is owned at once, but the mask holds off further presses until the celebration and
    // the cell's effect are over.
    EXPECT_TRUE(active(w, "Mask"));
    EXPECT_FALSE(active(w, "Panel/SkillNode/Buttons/BuyNode"));
    wait(4.0);  // the celebration, then the cell's unlock effect
    EXPECT_FALSE(active(w, "Mask"));
}

TEST_F(ArsenalTest, AClosedArsenalDoesNotCelebrateAnUnlockFromElsewhere) {
    auto* w = open<UIWeaponWindow>(UIPrefabPath::UI_WeaponWindow);
    ASSERT_NE(w, nullptr);
    w->OnBackBtnClick();
    wait(1.0);  // closed and parked, still listening
    // Unlocks through the player's data, as another window would, so the parked arsenal hears of
    // it without having asked.
    player().UnlockSkill(SkillMgr::Instance().ConfigList()[1].type);
    wait(0.5);
    EXPECT_EQ(dynamic_cast<UIUnlockSkillWindow*>(UIController::Instance()->ActiveUIPanel()), nullptr);
    EXPECT_FALSE(active(w, "Mask"));
}

TEST_F(ArsenalTest, AnAdvertisementCountsForTheSkillSelectedWhenItWasAsked) {
    auto* w = open<UIWeaponWindow>(UIPrefabPath::UI_WeaponWindow);
    ASSERT_NE(w, nullptr);
    const auto& skills = SkillMgr::Instance().ConfigList();
    ASSERT_GE(skills.size(), 2u);
    w->SetCurrentSelectSkill(skills[1].type);
    w->OnSkillAdBtnClick();
    // The selection changes while the advertisement is still running. The answer must go by the
    // skill remembered at the press and not by the one selected when it arrives.
    w->SetCurrentSelectSkill(skills[0].type);
    wait(1.0);
    EXPECT_EQ(player().GetSkillWatchAdTimes(skills[1].type), 1);
    EXPECT_EQ(player().GetSkillWatchAdTimes(skills[0].type), 0);
}

TEST_F(ArsenalTest, TheReelStopsOnTheChosenWeaponWhichIsGrantedOnlyThen) {
    const auto& weapons = WeaponMgr::Instance().ConfigList();
    ASSERT_GE(weapons.size(), 2u);
    // Leaves the last weapon as the one possible prize, which makes the reel's choice predictable.
    // Writing i + 1 < size avoids size - 1, which would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < weapons.size(); ++i) player().UnlockWeapon(weapons[i].id);
    const int last = weapons.back().id;
    auto* w = open<UIWeaponWindow>(UIPrefabPath::UI_WeaponWindow);
    ASSERT_NE(w, nullptr);
    auto* reel = w->transform().find("Reel")->gameObject().getComponent<UIRandomWeaponController>();
    ASSERT_NE(reel, nullptr);
    tap(&w->transform().find("Panel/Tabs/WeaponTab")->gameObject());
    w->OnWeaponAdBtnClick();
    // Long enough for the advertisement to answer and the reel to start, and too short for it to
    // stop. The weapon must still be locked here.
    wait(0.6);
    EXPECT_TRUE(reel->gameObject().activeSelf());
    EXPECT_FALSE(player().IsWeaponUnlock(last));
    // Waits at most 100 times 0.1 s, ten seconds, and goes on as soon as the reel hides itself.
    // The check after it fails if it never did.
    for (int i = 0; i < 100 && reel->gameObject().activeSelf(); ++i) wait(0.1);
    EXPECT_FALSE(reel->gameObject().activeSelf());
    // The weapon's place in the list is its index on the reel, so the last of five would be index
    // 4.
    EXPECT_FLOAT_EQ(reel->Scroller()->ScrollPosition(),
                    reel->Scroller()->GetScrollPositionForDataIndex(int(weapons.size()) - 1));
    EXPECT_TRUE(player().IsWeaponUnlock(last));
    wait(4.0);  // the celebration and the cell's effect make it current
    EXPECT_EQ(player().CurrentWeaponId(), last);
    EXPECT_EQ(w->NewUnlockWeaponId(), -1);
    EXPECT_FALSE(active(w, "Panel/WeaponNode/WeaponAdButton"));
    // With none left, nothing spins.
    w->OnWeaponAdBtnClick();
    wait(1.0);
    EXPECT_FALSE(reel->gameObject().activeSelf());
}

TEST_F(ArsenalTest, EveryTextFitsInEveryLanguage) {
    player().SetBoxProgress(1.0f);
    // Opened as plain UIWindow, since just the game object is needed. The trace names the window
    // in a failure, which the line number alone would not tell.
    for (const std::string& path : {UIPrefabPath::UI_RandomBoxWindow, UIPrefabPath::UI_UnlockSkillWindow,
                                    UIPrefabPath::UI_UnlockWeaponWindow}) {
        SCOPED_TRACE(path);
        auto* w = open<UIFramework::UIWindow>(path);
        ASSERT_NE(w, nullptr);
        expectTextsFit(&w->gameObject());
    }
    // The arsenal on a locked skill, on the weapon tab, and with its reel showing.
    auto* w = open<UIWeaponWindow>(UIPrefabPath::UI_WeaponWindow);
    ASSERT_NE(w, nullptr);
    w->SetCurrentSelectSkill(SkillMgr::Instance().ConfigList()[1].type);
    expectTextsFit(&w->gameObject());
    tap(&w->transform().find("Panel/Tabs/WeaponTab")->gameObject());
    // Shown by hand and not by an advertisement, so its texts are measured while it stands still.
    w->transform().find("Reel")->gameObject().setActive(true);
    expectTextsFit(&w->gameObject());
}

}  // namespace screens_test
