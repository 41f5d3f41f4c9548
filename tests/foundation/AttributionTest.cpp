/*
 * Checks which attribution events are sent when a condition is met, and how the table behind them
 * is loaded. A check looks for a matching row and, if that row has a token, passes two calls
 * through the platform to the desktop SDK, which records them for the tests to take. The fixture
 * resets the shared controller around every test, and the table test swaps the file on disk and
 * loads it again.
 */
#include "foundation/AdjustContentCtrl.h"

#include "Fixture.h"
#include "platform/DesktopSdk.h"
#include "platform/PlatformFactory.h"
#include "platform/PlexonAPI.h"
#include "platform/StringEncryption.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace Foundation;
using foundation::test::Fixture;

namespace {
// The reports reach the SDK through the platform; the desktop's SDK keeps them.
class Attribution : public ::testing::Test, public Fixture {
protected:
    Attribution() {
        // The factory is set before initSDK, so that the platform gets the recording SDK.
        setJavaBridgeFactory([] { return std::unique_ptr<JavaBridge>(std::make_unique<DesktopSdk>()); });
        PlatformFactory::Instance().initSDK();
        // Discards whatever initialisation reported, so the tests see only calls made by their own
        // checks.
        DesktopSdk::takeCalls();
        AdjustContentCtrl::Release();
        ctrl().Init();
    }
    ~Attribution() override { AdjustContentCtrl::Release(); }
    static AdjustContentCtrl& ctrl() { return AdjustContentCtrl::Instance(); }
    // Taking the calls also empties the record, so each look returns only what was reported since
    // the last one.
    static std::vector<DesktopSdk::Call> calls() { return DesktopSdk::takeCalls(); }
};
}  // namespace

TEST_F(Attribution, TheFirstMatchingRowIsReportedTwiceInOrder) {
    ctrl().Check(AdjustContentType::PassLevel, 5, -1, true);
    auto c = calls();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].method, "KzAdjustEvent");
    EXPECT_EQ(c[0].args, (std::vector<std::string>{"pass5a", "true"}));
    EXPECT_EQ(c[1].method, "KzAboutFirebase");
    EXPECT_EQ(c[1].args, (std::vector<std::string>{"level_5", "null", "null"}));
    for (int i = 0; i < 3; ++i) ctrl().Check(AdjustContentType::ThirdDayLogin, -1, -1, false);
    c = calls();
    // Three checks with two reports each make 6; the earlier two were already taken.
    EXPECT_EQ(c.size(), 6u) << "reported again each time";
    EXPECT_EQ(c[0].args.back(), "false");
}

TEST_F(Attribution, NoMatchOrNoTokenReportsNothing) {
    ctrl().Check(AdjustContentType::PassLevel, 6, -1, true);  // its row wants Parameter2 0
    ctrl().Check(AdjustContentType::PassLevel, 7, -1, true);  // empty token
    ctrl().Check(AdjustContentType::FirstDayWatchAd, 1, -1, true);
    EXPECT_TRUE(calls().empty());
    // No value and an empty token are different answers: the first check expects nothing at all,
    // the next a string that is present but empty.
    EXPECT_EQ(ctrl().GetToken(AdjustContentType::FirstDayWatchAd, 1, -1), std::nullopt);
    EXPECT_EQ(ctrl().GetToken(AdjustContentType::PassLevel, 99, -1), std::string());
    EXPECT_EQ(ctrl().GetToken(AdjustContentType::PassLevel, 5, -1), std::string("pass5a"));
}

TEST(AttributionTable, PlainAndEncipheredTablesLoadAndADamagedOneIsNamed) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("ruinfield-attribution-tables-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "JsonData");
    engine::Runtime rt({dir, {}});
    const std::string rows = R"([{"Id":1,"Type":5,"Parameter1":-1,"Parameter2":-1,"AndroidToken":"day3"}])";
    auto load = [&](const std::string& text) {
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete before it is read.
        std::ofstream(dir / "JsonData" / "AdjustContentData.json", std::ios::trunc) << text;
        rt.assets().releaseUnused();  // read the file afresh
        AdjustContentCtrl::Release();
        AdjustContentCtrl::Instance().Init();
        return AdjustContentCtrl::Instance().Rows().size();
    };
    EXPECT_EQ(load(rows), 1u);
    // The same rows enciphered give the same count through the same call, so the loader itself
    // tells the two forms apart.
    EXPECT_EQ(load(StringEncryption::EncryptDES(rows, PlexonAPI::TableKey())), 1u);
    foundation::test::LogCatcher log;
    // Text in place of a numeric id leaves the table empty and logs the file's name; no exception
    // reaches the caller.
    EXPECT_EQ(load(R"([{"Id":"one"}])"), 0u);
    EXPECT_TRUE(log.contains("读取配置文件JsonData/AdjustContentData失败："));
    AdjustContentCtrl::Release();
    std::filesystem::remove_all(dir);
}
