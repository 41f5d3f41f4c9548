// The upward hooks, wired as the game starts: the vibration setting, the advertisement
// reports and the red-dot rules reach the game's rules.
#include "app/lib/ConfigStep.h"
#include "app/lib/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/ads/IAAMgr.h"
#include "game/ads/VideoLoadItem.h"
#include "game/player/PlayerMgr.h"
#include "platform/AndroidPlatformWrapper.h"
#include "platform/DesktopSdk.h"
#include "ui/RedDotCtrl.h"
#include "ui/UIVibration.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace Ruinfield;

TEST(Wiring, TheHooksReachTheRules) {
    const fs::path data = fs::temp_directory_path() / ("ruinfield-wiring-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    {
        engine::Runtime rt(engine::RuntimeOptions{RUINFIELD_CONTENT, data});
        ruinfield::wireUpwardCalls();
        EXPECT_TRUE(UIFramework::UIVibration::IsEnabled()) << "on before the record is loaded";
        ASSERT_FALSE(ruinfield::runConfigStep());
        auto& player = PlayerMgr::Instance();

        player.SetVibrate(false);
        EXPECT_FALSE(UIFramework::UIVibration::IsEnabled());
        player.SetVibrate(true);
        EXPECT_TRUE(UIFramework::UIVibration::IsEnabled());

        EXPECT_EQ(UIFramework::RedDotCtrl::Instance().RedDotConditionDict.size(), 5u);

        // Whatever bridge an earlier test left, the SDK has no advertisement until it reports one.
        DesktopSdk::setAds(DesktopSdk::Ads::None);
        engine::GameObject* o = rt.world().create("Mark");
        o->addComponent<VideoLoadItem>();
        AndroidPlatformWrapper::rewardLoadListener(false);
        EXPECT_TRUE(o->activeSelf());
        AndroidPlatformWrapper::rewardLoadListener(true);
        EXPECT_FALSE(o->activeSelf());
        AndroidPlatformWrapper::rewardLoadListener(false);
        player.SetIAPNoAllAd();  // tells the marks that every advertisement is granted
        EXPECT_FALSE(o->activeSelf());
    }
    DesktopSdk::setAds(DesktopSdk::Ads::Succeed);
    PlayerMgr::Release();
    IAAMgr::Release();
    UIFramework::RedDotCtrl::Release();
    fs::remove_all(data);
}

}  // namespace
