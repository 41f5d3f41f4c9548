#include "foundation/AdjustContentCtrl.h"

#include "Fixture.h"

#include <gtest/gtest.h>

using namespace Foundation;
using foundation::test::Fixture;

namespace {
class Attribution : public ::testing::Test, public Fixture {
  protected:
    Attribution() {
        AdjustContentCtrl::Release();
        ctrl().Init();
    }
    ~Attribution() override { AdjustContentCtrl::Release(); }
    static AdjustContentCtrl& ctrl() { return AdjustContentCtrl::Instance(); }
    const std::vector<RecordingAttributionSink::Call>& calls() { return ctrl().Recorded().calls; }
};
}  // namespace

TEST_F(Attribution, TheFirstMatchingRowIsReportedTwiceInOrder) {
    ctrl().Check(AdjustContentType::PassLevel, 5, -1, true);
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].kind, "AdjustEvent");
    EXPECT_EQ(calls()[0].token, "pass5a");
    EXPECT_TRUE(calls()[0].isSetOrderId);
    EXPECT_EQ(calls()[1].kind, "AboutFirebase");
    EXPECT_EQ(calls()[1].category, "level_5");
    EXPECT_FALSE(calls()[1].action);
    EXPECT_FALSE(calls()[1].label);
    for (int i = 0; i < 3; ++i) ctrl().Check(AdjustContentType::ThirdDayLogin, -1, -1, true);
    EXPECT_EQ(calls().size(), 8u) << "reported again each time";
}

TEST_F(Attribution, NoMatchOrNoTokenReportsNothing) {
    ctrl().Check(AdjustContentType::PassLevel, 6, -1, true);  // its row wants Parameter2 0
    ctrl().Check(AdjustContentType::PassLevel, 7, -1, true);  // empty token
    ctrl().Check(AdjustContentType::FirstDayWatchAd, 1, -1, true);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(ctrl().GetToken(AdjustContentType::FirstDayWatchAd, 1, -1), std::nullopt);
    EXPECT_EQ(ctrl().GetToken(AdjustContentType::PassLevel, 99, -1), std::string());
    EXPECT_EQ(ctrl().GetToken(AdjustContentType::PassLevel, 5, -1), std::string("pass5a"));
}

TEST_F(Attribution, ASinkTakesTheCallsAndABadTableLeavesNone) {
    RecordingAttributionSink sink;
    ctrl().SetSink(&sink);
    ctrl().Check(AdjustContentType::ThirdDayLogin, -1, -1, false);
    EXPECT_EQ(sink.calls.size(), 2u);
    EXPECT_FALSE(sink.calls[0].isSetOrderId);
    EXPECT_TRUE(calls().empty());
    ctrl().SetSink(nullptr);

    foundation::test::LogCatcher log;
    ctrl().SetTableReader([](std::string_view) { return std::optional<std::string>("{ not json"); });
    ctrl().Init();
    EXPECT_TRUE(ctrl().Rows().empty());
    EXPECT_TRUE(log.contains("读取配置文件JsonData/AdjustContentData失败："));
    ctrl().SetTableReader([](std::string_view) { return std::optional<std::string>(); });
    ctrl().Init();
    ctrl().Check(AdjustContentType::ThirdDayLogin, -1, -1, true);
    EXPECT_TRUE(calls().empty());
}
