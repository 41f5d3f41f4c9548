// The launcher over the game's own content: the start-up order reaches the loading page, the
// back key quits on a double press or once in the lobby, and a pause saves and schedules.
#include "app/lib/Game.h"
#include "app/lib/GameLauncher.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/NTPDate.h"
#include "game/config/QuestConfigTaskMgr.h"
#include "game/notify/NotificationInfoCtrl.h"
#include "game/player/PlayerMgr.h"
#include "ui/UIController.h"
#include "ui/UIPage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace Ruinfield;

// The constructor loads the launcher scene, so each test begins with the start-up already run, on
// a clock it moves by hand. The data folder carries the process id, which keeps two test programs
// running at once out of each other's record.
class Launcher : public ::testing::Test {
protected:
    Launcher() : data_(fs::temp_directory_path() / ("ruinfield-launcher-" + std::to_string(::getpid()))) {
        fs::remove_all(data_);
        fs::create_directories(data_);
        // The clock goes in before the runtime is built, so engine time read during the start-up
        // already comes from clock_ and begins at 0.
        engine::Time::reset();
        engine::Time::setRealClock([this] { return clock_; });
        rt_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{RUINFIELD_CONTENT, data_});
        ruinfield::registerComponents(rt_->registry());
        ruinfield::installSystems(*rt_);
        ruinfield::wireUpwardCalls();
        EXPECT_TRUE(rt_->scenes().load("Scenes/Launcher"));
        EXPECT_FALSE(ruinfield::GameLauncher::LaunchError());
    }
    ~Launcher() override {
        // The runtime goes first, while the clock and the data folder it was given still exist;
        // Time::reset() then drops the function that captured this object.
        rt_.reset();
        PlayerMgr::Release();
        engine::Time::reset();
        fs::remove_all(data_);
    }
    void frame(double seconds = 1.0 / 30) {
        clock_ += seconds;
        rt_->frame(false);
    }
    // Presses Escape for one frame. The press is seen in the second frame, so two calls in a row
    // put their presses after + 1/30 s apart; a test that wants 0.71 s passes 0.71 - 1/30.
    void back(double after) {
        frame(after);
        rt_->input().keyDown("Escape");
        frame();
        rt_->input().keyUp("Escape");
    }
    // The write time is the file system's own, so advancing clock_ does not change it.
    fs::file_time_type saved() const { return fs::last_write_time(data_ / "player.esl"); }

    fs::path data_;
    double clock_ = 0;
    std::unique_ptr<engine::Runtime> rt_;
};

TEST_F(Launcher, StartUpOpensTheLoadingPageAfterThePlayerIsRead) {
    ASSERT_NE(PlayerMgr::Instance().GetPlayer(), nullptr);
    EXPECT_TRUE(fs::exists(data_ / "player.esl"));
    auto* ui = UIFramework::UIController::getInstance();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->CurrentPage(), nullptr);
    EXPECT_EQ(ui->CurrentPage()->typeName(), "UILoadingPage");
    EXPECT_EQ(rt_->app().targetFrameRate, 30);
    EXPECT_FALSE(rt_->app().screenSleep);
}

TEST_F(Launcher, TwoBackPressesQuitOnlyWhenCloseEnough) {
    back(0);  // a first press right at the start is only the first
    EXPECT_FALSE(rt_->app().quitRequested());
    // This press comes about 1.03 s after the first, too late to pair with it, and so opens a
    // window of its own.
    back(1.0);
    back(0.71 - 1.0 / 30);  // the presses land 0.71 s apart
    EXPECT_FALSE(rt_->app().quitRequested());
    const auto before = saved();
    back(0.69 - 1.0 / 30);  // 0.69 s after the second, which began a new window
    EXPECT_TRUE(rt_->app().quitRequested());
    EXPECT_GT(saved(), before) << "the record is saved before quitting";
}

TEST_F(Launcher, APauseSavesAndSchedulesAndAResumeOnlyRefreshesTheLogin) {
    frame();
    auto& player = PlayerMgr::Instance();
    const auto before = saved();
    clock_ += 5;
    rt_->app().setPaused(true);
    EXPECT_GT(saved(), before);
    EXPECT_TRUE(NotificationInfoCtrl::Instance()->IsInit());
    // Back a day later: a resume still runs no daily reset.
    const Player& record = *player.GetPlayer();
    const auto login = record.loginTime;
    // Gives the daily counter a value above zero, so that a reset would show; the ASSERT_GT guards
    // against comparing 0 with 0.
    player.OnTaskDataChanged(QuestType::FinishGame, 3);
    const int finished = record.finishGame_daily;
    ASSERT_GT(finished, 0);
    clock_ += 24 * 3600;
    rt_->app().setPaused(false);
    EXPECT_GT(record.loginTime, login);
    const double sinceResume = std::chrono::duration<double>(Foundation::NTPDate::Instance()->Date() -
                                                             record.loginTime.ToTimePoint())
                                   .count();
    EXPECT_NEAR(sinceResume, 0, 0.01) << "the login time is the time of the resume";
    EXPECT_EQ(record.finishGame_daily, finished);
}

}  // namespace
