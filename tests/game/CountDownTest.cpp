// The 24-hour countdown from the first login, and the widget that shows it.
#include "GameFixture.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/countdown/CountDownCtrl.h"
#include "game/countdown/MyCountDownText.h"
#include "game/player/PlayerMgr.h"
#include "ui/LanguageCtrl.h"

#include <gtest/gtest.h>

namespace game_test {
namespace {

using namespace Ruinfield;

class CountDownTest : public ::testing::Test, public GameFixture {
protected:
    // The first login time belongs to the player, so it is read after startPlayer, which in turn
    // needs the tables.
    CountDownTest() {
        loadTables();
        startPlayer();
        first = PlayerMgr::Instance().FirstLoginTime();
    }
    ~CountDownTest() override { engine::Time::setTimeScale(1); }
    CountDownCtrl& ctrl() { return *CountDownCtrl::Instance(); }
    // Moves the clock only. A test calls Init afterwards where the countdown has to be worked out
    // anew from that moment.
    void at(double secondsAfterFirstLogin) { setNow(first.AddSeconds(secondsAfterFirstLogin)); }
    DateTime first;
};

TEST_F(CountDownTest, PeriodsCountFromTheFirstLogin) {
    struct Case {
        double after;
        int left;
    };
    // 36 hours are 129600 seconds: one full period of 86400 and 43200 of the next, which leaves
    // 43200. A begun second still counts as left, so 10.5 seconds in gives 86390 and 0.75 seconds
    // into the fourth period gives 86400. A clock 100 seconds before the first login gives more
    // than a whole period, 86500.
    for (const Case c : {Case{36 * 3600, 43200}, Case{0, 86400}, Case{86400 * 3 + 0.75, 86400},
                         Case{10.5, 86390}, Case{-100, 86500}}) {
        at(c.after);
        ctrl().Init();
        EXPECT_EQ(ctrl().CountDownTime(), c.left) << c.after;
    }
    at(36 * 3600);
    ctrl().Init();
    EXPECT_EQ(ctrl().CountDownTimeStr(), "12:00:00");
}

TEST_F(CountDownTest, TicksOnGameTimeAndStartsTheNextPeriodAtItsEnd) {
    at(86400 - 2);
    ctrl().Init();
    EXPECT_EQ(ctrl().CountDownTime(), 2);
    frames(30);
    EXPECT_EQ(ctrl().CountDownTime(), 1);
    engine::Time::setTimeScale(0);
    frames(60);
    EXPECT_EQ(ctrl().CountDownTime(), 1) << "stands still while the game is paused";
    engine::Time::setTimeScale(1);
    // The wall clock stands where at() put it however many frames run, so it is moved to the
    // period's end by hand before the last second runs out.
    at(86400);
    // Steps until the count leaves 1, for 40 frames at most, so a timer that stands still fails
    // the check below instead of looping for ever.
    for (int i = 0; i < 40 && ctrl().CountDownTime() == 1; ++i) frame();
    const int restarted = ctrl().CountDownTime();
    EXPECT_GE(restarted, 86399) << "at 0 the next period starts at once";
    frames(30);
    EXPECT_EQ(ctrl().CountDownTime(), restarted - 1) << "one timer ticks, not two";
    frames(30);
    EXPECT_EQ(ctrl().CountDownTime(), restarted - 2);
}

TEST_F(CountDownTest, TheWidgetShowsTheShortOrTheLongForm) {
    // The prefix of the long form is row 103, so the table is written before the language control
    // reads it.
    writeTable("JsonData/LanguageData", R"([{"Id":103,"English":"Resets in "}])");
    auto* language = UIFramework::LanguageCtrl::Instance();
    language->Init();
    language->setLanguage(UIFramework::Language::English);
    at(36 * 3600);
    ctrl().Init();
    EXPECT_EQ(ctrl().CountDownTimeMoreStr(), "Resets in 12:00:00");

    auto text = [&](bool more) {
        engine::GameObject* o =
            world().create("Countdown", nullptr, std::make_unique<engine::ui::RectTransform>());
        auto* t = o->addComponent<engine::ui::Text>();
        // The object is switched off while the widget is added, so that _isMore is set before the
        // widget wakes. The Text it writes to is already there by then.
        o->setActive(false);
        o->addComponent<MyCountDownText>()->_isMore = more;
        o->setActive(true);
        return t;
    };
    engine::ui::Text* shortForm = text(false);
    engine::ui::Text* longForm = text(true);
    EXPECT_EQ(shortForm->text(), "12:00:00");
    EXPECT_EQ(longForm->text(), "Resets in 12:00:00");
    // Enough frames for one tick: 43200 becomes 43199, shown as 11:59:59.
    frames(31);
    EXPECT_EQ(shortForm->text(), "11:59:59");
}

// Destroyed, the countdown is gone for the rest of the run, as every component singleton.
TEST_F(CountDownTest, OnceDestroyedThereIsNoneForTheRestOfTheRun) {
    ctrl().Init();
    world().destroy(&ctrl().gameObject());
    // The destruction is carried out in the course of a frame, so one has to run before Instance
    // is asked.
    frame();
    EXPECT_EQ(CountDownCtrl::Instance(), nullptr);
    frames(3);
    EXPECT_EQ(CountDownCtrl::Instance(), nullptr);
}

}  // namespace
}  // namespace game_test
