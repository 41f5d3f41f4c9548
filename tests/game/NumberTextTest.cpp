// Money and prices as text: integer text of every size, and the unit-suffix formatters.
#include "../foundation/Fixture.h"
#include "GameFixture.h"
#include "game/config/UnitConvertMgr.h"
#include "platform/TableReader.h"

#include <gtest/gtest.h>

#include <limits>

namespace game_test {
namespace {

using Foundation::Long2;
using Ruinfield::UnitConvertMgr;

// A value as stored, mantissa and exponent as given.
Long2 raw(float x, std::int64_t y) {
    Long2 v;
    v.x = x;
    v.y = y;
    return v;
}

class NumberTextTest : public ::testing::Test, public GameFixture {
protected:
    ~NumberTextTest() override { UnitConvertMgr::Release(); }
    UnitConvertMgr& mgr() { return UnitConvertMgr::Instance(); }
};

TEST_F(NumberTextTest, IntegerTextDropsTheFractionAndKeepsEveryDigit) {
    struct Case {
        float x;
        std::int64_t y;
        std::string text;
    };
    const Case cases[] = {
        {0, 0, "0"},
        {0, 12, "0"},
        {987.6f, 0, "987"},
        {2.5f, 2, "250"},
        {0.75f, 0, "0"},
        {12, 1, "120"},
        {4.5f, 3, "4500"},
        {-2.5f, 2, "-250"},
        {9999999, 7, "99999990000000"},
        // From 10^15 on the digits stay written out in full.
        {1234567, 9, "1234567000000000"},
        {1.5f, 20, "150000000000000000000"},
        {5, 30, "5000000000000000000000000000000"},
        {987.6f, 13, "9876000000000000"},
        {1234567, 90, "1234567" + std::string(90, '0')},
    };
    for (const auto& c : cases) EXPECT_EQ(mgr().GetIntValue(raw(c.x, c.y), 0), c.text) << c.x << "e" << c.y;

    // Up to the largest double every digit; past it the value is infinite, however large the
    // exponent a save holds.
    EXPECT_EQ(mgr().GetIntValue(raw(1.5f, 300), 0), "15" + std::string(299, '0'));
    EXPECT_EQ(mgr().GetIntValue(raw(1.5f, 400), 0), "Infinity");
    EXPECT_EQ(mgr().GetIntValue(raw(-5, 4'000'000'000'000), 0), "-Infinity");
    EXPECT_EQ(mgr().GetIntValue(raw(5, std::numeric_limits<std::int64_t>::max()), 0), "Infinity");
    EXPECT_EQ(mgr().GetIntValue(raw(std::numeric_limits<float>::quiet_NaN(), 0), 0), "NaN");
}

TEST_F(NumberTextTest, IntegerTextCutsPastThePointWithoutRounding) {
    EXPECT_EQ(mgr().GetIntValue(raw(987.75f, 0), 0), "987");
    EXPECT_EQ(mgr().GetIntValue(raw(987.75f, 0), 2), "987.7");
    EXPECT_EQ(mgr().GetIntValue(raw(987.75f, 0), 40), "987.75");
    EXPECT_EQ(mgr().GetIntValue(raw(250, 0), 3), "250");
}

TEST_F(NumberTextTest, SuffixFormattersWriteInPowersOfAThousand) {
    writeTable("JsonData/UnitConvert", R"([{"x":0,"y":""},{"x":1,"y":"K"},{"x":2,"y":"M"},{"x":3,"y":""}])");
    mgr().Init();
    EXPECT_EQ(mgr().GetUnit(1), "K");
    EXPECT_EQ(mgr().GetUnit(3), "");
    EXPECT_EQ(mgr().GetUnit(9), "");

    EXPECT_EQ(mgr().GetValue(raw(1500, 0), true), "2K");
    EXPECT_EQ(mgr().GetValue(raw(1500, 0), false), "1.5K");
    EXPECT_EQ(mgr().GetValue(raw(999, 0), true), "999");
    EXPECT_EQ(mgr().GetValue(raw(1234567, 0), 4), "1.23M");
    EXPECT_EQ(mgr().GetValue(raw(1234567, 0), 2), "1.2M") << "a cut on the point takes one more";
    EXPECT_EQ(mgr().GetValue(raw(0, 5), 2), "0");
    EXPECT_EQ(mgr().GetFloatValue(raw(1234567, 0), 2), "1.23M");
    EXPECT_EQ(mgr().GetFloatValue(raw(2, 3), 2), "2K");
    EXPECT_EQ(mgr().GetFloatValue(raw(2.5f, 12), 1), "2.5");  // a power without a row has no suffix
    // A power far past the table, and a mantissa that is not finite.
    EXPECT_EQ(mgr().GetValue(raw(5, 4'000'000'000'000), true), "50");
    EXPECT_EQ(mgr().GetFloatValue(raw(std::numeric_limits<float>::infinity(), 0), 1), "Infinity");
    EXPECT_EQ(mgr().GetValue(raw(std::numeric_limits<float>::quiet_NaN(), 0), false), "NaN");
}

TEST_F(NumberTextTest, AMissingOrBrokenTableStopsWithItsName) {
    for (const char* text :
         {static_cast<const char*>(nullptr), "{\"x\":1}", R"([{"x":1,"y":"K"},{"x":1,"y":"k"}])"}) {
        if (text) writeTable("JsonData/UnitConvert", text);
        try {
            mgr().Init();
            ADD_FAILURE() << "no error for " << (text ? text : "a missing table");
        } catch (const TableReadError& e) {
            EXPECT_EQ(e.path(), "JsonData/UnitConvert");
        }
    }
}

}  // namespace
}  // namespace game_test
