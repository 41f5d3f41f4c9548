/*
 * Checks the foundation helpers against small inputs whose answers can be worked out by hand.
 * Component lookups run on objects built in a fixture's world, with a log catcher beside them
 * because a failed lookup shows both as a null result and as a logged line. The file checks work
 * in a temporary folder that is handed to the fixture as its data folder and deleted at both ends.
 * The random checks freeze the engine's wall clock, which is global, so the last test must put it
 * back.
 */
#include "foundation/MethodExtension.h"
#include "foundation/RandomUtils.h"
#include "foundation/ToolsUtil.h"
#include "foundation/Utils.h"

#include "Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

using foundation::test::Fixture;
using foundation::test::LogCatcher;

namespace Ruinfield {
class Badge : public engine::Component {
    RF_COMPONENT(Badge, engine::Component)
};
}  // namespace Ruinfield

TEST(MethodExtensionTest, FindsAndAddsByPath) {
    Fixture f;
    LogCatcher log;
    engine::GameObject* root = f.world().create("Root");
    engine::GameObject* icon = f.world().create("Icon");
    engine::GameObject* item = f.world().create("Item");
    item->transform().setParent(&root->transform());
    icon->transform().setParent(&item->transform());

    // An empty path means the object itself, and the second call must return the component the
    // first one added.
    auto* a = MethodExtension::GetOrAddComponent<Ruinfield::Badge>(*root, "");
    EXPECT_EQ(MethodExtension::GetOrAddComponent<Ruinfield::Badge>(*root, ""), a) << "added once";
    EXPECT_EQ(root->getComponents<Ruinfield::Badge>().size(), 1u);
    auto* b = MethodExtension::GetOrAddComponent<Ruinfield::Badge>(root->transform(), "Item/Icon");
    EXPECT_EQ(&b->gameObject(), icon);
    EXPECT_EQ(MethodExtension::GetComponentByPath<Ruinfield::Badge>(*a, "Item/Icon"), b);
    EXPECT_EQ(MethodExtension::GetComponentByPath<engine::Transform>(*root, "Item"), &item->transform());
    // Checked before the failing lookups below, so it proves that successful ones log nothing at
    // all.
    EXPECT_TRUE(log.lines().empty());

    // Item exists but has no Badge, which logs a different message from a path that leads to no
    // object.
    EXPECT_EQ(MethodExtension::GetComponentByPath<Ruinfield::Badge>(*root, "Item"), nullptr);
    EXPECT_TRUE(log.contains("GetComponentByPath not Find [ Ruinfield.Badge ] Component at Path:Item "));
    EXPECT_EQ(MethodExtension::GetComponentByPath<Ruinfield::Badge>(*root, "Nope"), nullptr);
    EXPECT_TRUE(log.contains("GetComponentByPath not Find GameObject at Path: Nope"));
    EXPECT_EQ(MethodExtension::GetOrAddComponent<Ruinfield::Badge>(*root, "Nope"), nullptr);
    EXPECT_TRUE(log.contains("GetOrAddComponent not Find GameObject at Path:Nope"));
}

TEST(ToolsUtilTest, BezierAndTexts) {
    const engine::Vec3 s(0, 0, 0), c(1, 2, 0), e(4, 0, 0);
    EXPECT_EQ(ToolsUtil::GetBezierPoint(0, s, c, e), s);
    EXPECT_EQ(ToolsUtil::GetBezierPoint(1, s, c, e), e);
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, which gives (1.5, 1, 0). They are exact in
    // binary, so plain equality works.
    EXPECT_EQ(ToolsUtil::GetBezierPoint(0.5f, s, c, e), 0.25f * s + 0.5f * c + 0.25f * e);
    EXPECT_EQ(ToolsUtil::GetIndexInStringFirstNumble("ab3c"), 2);
    // With no digit the result is 0 and not -1, so a caller can't tell it from a digit at index 0.
    EXPECT_EQ(ToolsUtil::GetIndexInStringFirstNumble("abc"), 0);
    // The limit is not a count of characters: two wide characters already exceed 3 and get cut,
    // while three plain letters fit. The two dots come on top of what is kept.
    EXPECT_EQ(ToolsUtil::GetSubString("中文", 3), "中..");
    EXPECT_EQ(ToolsUtil::GetSubString("abc", 3), "abc");
}

TEST(UtilsTest, ColoursGeometryAndChecks) {
    // The fourth component lands in the top byte, then the first three in order: 4, 1, 2, 3.
    EXPECT_EQ(Utils::Color32ToInt({1, 2, 3, 4}), 0x04010203u);
    // 0.5 * 255 is 127.5 and comes out as 80 hex, which is 128, so channels are rounded and not
    // cut off.
    EXPECT_EQ(Utils::ColorToHex({1, 0, 0.5f, 1}), "FF0080FF");
    const engine::Color c = Utils::HexToColor("FF0080");
    EXPECT_FLOAT_EQ(c.x, 1);
    EXPECT_FLOAT_EQ(c.z, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.w, 1) << "FF appended";
    EXPECT_FLOAT_EQ(Utils::HexToColor("#00000080").w, 128.0f / 255.0f);
    EXPECT_TRUE(Utils::IsInteger("0100"));
    // Leading zeros are accepted in "0100", yet a text of nothing but zeros is refused.
    EXPECT_FALSE(Utils::IsInteger("000"));
    engine::Vec3 hit;
    // Each line is given as a point and a direction, not as two end points. The second one runs
    // through (2, -1, 0) along y, so it meets the x axis at x = 2; read as end points it would
    // cross at x = 1.
    EXPECT_TRUE(Utils::IsLineCross(hit, {0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {0, 1, 0}));
    EXPECT_NEAR(hit.x, 2, 1e-5f);
    EXPECT_FALSE(Utils::IsLineCross(hit, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0})) << "parallel";
    EXPECT_FALSE(Utils::IsLineCross(hit, {0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 1, 0})) << "skew";
    // hit was (2, 0, 0) after the first call, so this shows that a failed call overwrites it with
    // zero.
    EXPECT_EQ(hit, engine::Vec3(0));
}

TEST(UtilsTest, FilesFoldersAndXml) {
    // The process id keeps test processes that run side by side out of each other's folder.
    const auto data =
        std::filesystem::temp_directory_path() / ("ruinfield-utils-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    Fixture f(data);
    EXPECT_EQ(Utils::GetDefaultFilePath(), data.string() + "/");
    Utils::CreateDir(data.string() + "/saves");
    EXPECT_TRUE(Utils::IsDirectoryExist(data.string() + "/saves"));
    { std::ofstream(data / "saves" / "a.json") << "{}"; }
    { std::ofstream(data / "saves" / "b.txt") << "x"; }
    EXPECT_TRUE(Utils::IsFileExistInDefaultPath("saves/a.json"));
    const auto found = Utils::GetAllFileFullNameInDir(data.string() + "/saves", "*.json");
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1u);
    EXPECT_NE(found->front().find("a.json"), std::string::npos);
    // A missing folder gives no result, which a caller can tell apart from a list.
    EXPECT_FALSE(Utils::GetAllFileFullNameInDir(data.string() + "/none", "*"));
    EXPECT_EQ(Utils::GetStreamingAssetsPath().rfind("file://", 0), 0u);

    auto doc = Utils::GetLocalXmlDoc("Xml/Settings.xml");
    EXPECT_STREQ(doc->child("settings").child("sound").attribute("on").value(), "true");
    // A refused path still yields a document object, just one without children, so callers test
    // first_child() and not the pointer.
    EXPECT_FALSE(Utils::GetLocalXmlDoc("../../etc/passwd")->first_child())
        << "no climbing out of the content";
    const std::string text = Utils::ConvertXmlToString(*doc);
    auto again = Utils::ConvertByteArrayToXmlDoc(Utils::StringToUTF8ByteArray(text));
    EXPECT_STREQ(again->child("settings").child("sound").attribute("on").value(), "true");
    // Malformed input is reported the same way, as an empty document.
    EXPECT_FALSE(Utils::ConvertByteArrayToXmlDoc({'<', 'a'})->first_child());
    EXPECT_EQ(Utils::UTF8ByteArrayToString(Utils::StringToUTF8ByteArray("中a")), "中a");
    std::filesystem::remove_all(data);
}

namespace {
// Every reading returns the same instant until the clock is set again or reset.
void clockAt(std::int64_t unixSeconds) {
    engine::Time::setWallClock(
        [unixSeconds] { return engine::Time::WallClock::time_point(std::chrono::seconds(unixSeconds)); });
}
}  // namespace

TEST(RandomUtilsTest, RangesCodesAndShuffles) {
    clockAt(1767225600);
    EXPECT_EQ(RandomUtils::GetRandomInt(5, 5), 5);
    for (int i = 0; i < 50; ++i) {
        const double d = RandomUtils::GetRandomDouble(2, 4);
        EXPECT_GE(d, 2);
        EXPECT_LT(d, 4);
        // With one argument the range starts at 0 and the bound itself is never returned.
        const int n = RandomUtils::GetRandomInt(3);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
    }
    // With the clock frozen, two separate calls to Random() must yield the same first number.
    EXPECT_EQ(RandomUtils::Random().Next(), RandomUtils::Random().Next()) << "one second, one sequence";
    const std::string s = RandomUtils::GetRandomString(40);
    EXPECT_EQ(s.size(), 40u);
    EXPECT_TRUE(std::all_of(s.begin(), s.end(),
                            [](char c) { return RandomUtils::RandomString.find(c) != std::string::npos; }));

    // The length counts pieces, and a piece never follows itself, so two pieces allow only these
    // two results.
    const std::string code = RandomUtils::GetRandomCode("a,b", 4);
    EXPECT_TRUE(code == "abab" || code == "baba") << code;
    EXPECT_EQ(RandomUtils::GetRandomCode("x", 3), "xxx") << "a one-piece list returns";
    const std::string check = RandomUtils::GetCheckCode(200);
    EXPECT_TRUE(std::all_of(check.begin(), check.end(),
                            [](char c) { return std::isdigit(c) || (c >= 'A' && c <= 'Z'); }));
    const std::string digits = RandomUtils::GenerateCheckCodeNum(20);
    EXPECT_TRUE(std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(c); }));
    // The clock stands still here, so the difference must come from something other than the time.
    EXPECT_NE(RandomUtils::GetCheckCode(16), RandomUtils::GetCheckCode(16)) << "the same tick, another seed";

    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    RandomUtils::GetRandomArray(v);
    // Compares the contents without their order: nothing may be lost or doubled, but an unchanged
    // order would pass too.
    EXPECT_EQ(std::multiset<int>(v.begin(), v.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The frozen clock would otherwise leak into later tests of the same process.
    engine::Time::reset();
}
