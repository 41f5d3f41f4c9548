/*
 * Checks Long2, which holds a number as a float mantissa x times ten to the power of a 64-bit
 * exponent y, through conversion, arithmetic, text, hashing and JSON. Most expected values follow
 * from one rule: the distance of log10 of the mantissa above 7 is rounded, and that many powers of
 * ten move from x into y. Results mostly go through expectNear, which wants y exact and x within
 * float accuracy. ErrorCount listens to the engine's log where bad input has to leave an error
 * behind.
 */
#include "foundation/Long2.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Foundation::Long2;

namespace {

// Swaps in a listener that holds this object's address and puts the earlier one back on
// destruction, so it has to stay where it was made. The message is copied into last because a
// string_view does not own its text.
struct ErrorCount {
    ErrorCount() {
        previous = engine::Log::setListener([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) {
                ++errors;
                last = m;
            }
        });
    }
    ~ErrorCount() { engine::Log::setListener(previous); }
    engine::Log::Listener previous;
    int errors = 0;
    std::string last;
};

// The tolerance grows with x: about 12 at 1.2345679e7, where neighbouring floats are 1 apart. At
// zero that part vanishes and the fixed 1e-6 remains.
void expectNear(const Long2& v, float x, std::int64_t y, const std::string& what) {
    EXPECT_EQ(v.y, y) << what;
    EXPECT_NEAR(v.x, x, std::fabs(x) * 1e-6f + 1e-6f) << what;
}

}  // namespace

TEST(Long2, NumbersNormaliseAsWorked) {
    struct Case {
        double in;
        float x;
        std::int64_t y;
    };
    // Worked for -2.5e9: log10 of the size is 9.398, less 7 is 2.398, which rounds to 2, so the
    // mantissa becomes -2.5e7 with exponent 2. For 3.2e7 the distance is 0.505, which rounds to 1
    // and gives 3.2e6.
    const std::vector<Case> cases = {
        {100, 100, 0},        {0.5, 0.5f, 0},   {0, 0, 0}, {1.23456789e8, 1.2345679e7f, 1},
        {3.1e7, 3.1e7f, 0},  // just below 10^7.5: stays plain
        {3.2e7, 3.2e6f, 1},  // just above it: one exponent step
        {-2.5e9, -2.5e7f, 2}, {1e20, 1e7f, 13},
    };
    for (const Case& c : cases) expectNear(Long2(c.in), c.x, c.y, std::to_string(c.in));
    expectNear(Long2(1500), 1500, 0, "int");
    expectNear(Long2(static_cast<long>(123456789)), 1.2345679e7f, 1, "long");
}

TEST(Long2, ConvertRoundsHalvesToEven) {
    // log10 of 10^7.5 minus 7 is 0.5, which rounds to 0; 10^8.5 gives 1.5, which rounds to 2.
    float x = static_cast<float>(std::pow(10.0, 7.5));
    std::int64_t y = 0;
    Long2::Convert(x, y);
    EXPECT_EQ(y, 0);
    x = static_cast<float>(std::pow(10.0, 8.5));
    y = 0;
    Long2::Convert(x, y);
    EXPECT_EQ(y, 2);
    // The exponent is set by hand so that Convert meets the pair (0, 10) as it is. A zero mantissa
    // takes 7 off the exponent, 10 - 7 = 3, and the result stops at 0: an exponent of 5 gives 0,
    // not -2.
    Long2 raw;
    raw.y = 10;
    expectNear(Long2::Convert(raw), 0, 3, "zero keeps exponent - 7");
    expectNear(Long2(0.0f, std::int64_t{5}), 0, 0, "zero below 7");
}

TEST(Long2, ArithmeticAndComparison) {
    const Long2 a(5e6f, std::int64_t{10});
    const Long2 diff = a - a;
    expectNear(diff, 0, 3, "(5e6,10)-(5e6,10)");
    // The two comparisons differ on purpose in this check: == takes (0, 3) for zero, while Equals
    // also compares the exponents, 3 against 0.
    EXPECT_TRUE(diff == Long2::zero);
    EXPECT_FALSE(diff.Equals(Long2::zero));
    const Long2 b(5e6f, std::int64_t{3});
    expectNear(b - b, 0, 0, "(5e6,3)-(5e6,3)");
    expectNear(Long2::one + Long2::one, 2, 0, "one+one");
    expectNear(Long2(1000) * Long2(1000), 1e6f, 0, "product");
    // The product 3e8 lies 1.477 above 7 in log10, so one power of ten moves over: 3e7 with
    // exponent 1.
    expectNear(Long2(3e7) * 10, 3e7f, 1, "times int");
    expectNear(Long2(3e7) / 3.0, 1e7f, 0, "over double");
    EXPECT_TRUE(Long2(100) < Long2(101));
    // Both sides normalise to exponent 23, as 1e7 and 9e6, so the mantissas have to decide.
    EXPECT_TRUE(Long2(1e30) > Long2(9e29));
    EXPECT_TRUE(Long2(5) >= Long2(5));
    EXPECT_TRUE(Long2(5) <= Long2(5));
    EXPECT_TRUE(Long2(7) != Long2(8));
    expectNear(-Long2(42), -42, 0, "negation");
}

TEST(Long2, DivisionByZeroLogsAndKeepsTheLeft) {
    ErrorCount log;
    const Long2 v(1234);
    EXPECT_TRUE((v / Long2::zero).Equals(v));
    EXPECT_TRUE((v / 0).Equals(v));
    EXPECT_TRUE((v / 0.0).Equals(v));
    EXPECT_EQ(log.errors, 3);
    EXPECT_EQ(log.last, "被除数为零");
}

TEST(Long2, TextFormAndParsing) {
    EXPECT_EQ(Long2(1500).ToString(), "1500,0");
    EXPECT_EQ(Long2(0.5).ToString(), "0.5,0");
    // Seven significant digits are written. The mantissa 12345679 needs eight and switches to the
    // exponent form, while -1234567 below fits and stays plain.
    EXPECT_EQ(Long2(1.23456789e8).ToString(), "1.234568E+07,1");
    EXPECT_EQ(static_cast<std::string>(Long2(2.5f, std::int64_t{0})), "2.5,0");
    EXPECT_EQ(Foundation::FormatFloatGeneral(0.0001f), "0.0001");
    EXPECT_EQ(Foundation::FormatFloatGeneral(0.00001f), "1E-05");
    EXPECT_EQ(Foundation::FormatFloatGeneral(-1234567.0f), "-1234567");
    EXPECT_EQ(Foundation::FormatFloatGeneral(1.0f / 3.0f), "0.3333333");

    expectNear(Long2("2.5,3"), 2.5f, 3, "small mantissa kept");
    expectNear(Long2("100,3"), 100, 3, "100,3");
    expectNear(Long2("123456789,0"), 1.2345679e7f, 1, "scaled down");
    expectNear(Long2("25000000,1"), 2.5e7f, 1, "kept at 2.5e7");
    expectNear(Long2("42"), 42, 0, "no comma");
    expectNear(Long2("0,99"), 0, 0, "zero mantissa");
    // A negative exponent is folded into the mantissa, 5 / 100 = 0.05, and the stored exponent
    // becomes 0.
    expectNear(Long2("5,-2"), 0.05f, 0, "negative exponent");
    // The text form reads back.
    const Long2 v(9.87654e12);
    // v is held as 9876540 with exponent 6. Seven digits are enough for that mantissa, so the text
    // loses nothing.
    expectNear(Long2(v.ToString()), v.x, v.y, "round trip");
}

TEST(Long2, BadTextIsZeroWithOneErrorOrAFailure) {
    ErrorCount log;
    for (const char* text : {"abc", "", "1e999,0", "inf,2", "nan", "+-5,1"}) {
        // Counted afresh for each text, so one that logs twice cannot make up for one that logs
        // nothing.
        const int before = log.errors;
        expectNear(Long2(text), 0, 0, text);
        EXPECT_EQ(log.errors, before + 1) << text;
    }
    EXPECT_NE(log.last.find("溢出"), std::string::npos);
    // A bad exponent after a good mantissa throws, unlike the bad mantissas above, which log and
    // give zero.
    EXPECT_THROW(Long2("5,x"), Foundation::Long2FormatError);
    EXPECT_THROW(Long2("5,+-2"), Foundation::Long2FormatError);  // one sign only
    // Exponents at the ends of the range saturate rather than overflow.
    const Long2 huge("5,9223372036854775807");
    EXPECT_EQ(huge.y, INT64_MAX);
    // Adding the two exponents would overflow a signed 64-bit integer. The margin of 10 leaves
    // room for normalising to shift the result a little.
    EXPECT_GT((huge * huge).y, INT64_MAX - 10);
}

TEST(Long2, EqualityHashAndIndexer) {
    const Long2 v(1.5e8);
    EXPECT_TRUE(v.Equals(std::any(v)));
    EXPECT_FALSE(v.Equals(std::any()));
    EXPECT_THROW((void)v.Equals(std::any(3)), std::bad_any_cast);
    // The mantissa is cut to a whole number, 15000000, and made unsigned, so that the
    // multiplication wraps instead of overflowing a signed type. The exponent of 1.5e8 is 1, hence
    // the 1u.
    const auto xi = static_cast<std::uint32_t>(static_cast<std::int32_t>(v.x));
    EXPECT_EQ(v.GetHashCode(), static_cast<std::int32_t>((xi * 73856093u) ^ (1u * 19349663u)));
    EXPECT_EQ(v[0], v.x);
    EXPECT_EQ(v[1], 1.0f);
    Long2 w;
    w.Set(0, 3.0f);
    w.Set(1, std::int64_t{4});
    EXPECT_EQ(w.x, 3.0f);
    EXPECT_EQ(w.y, 4);
}

TEST(Long2, ReadFromJsonAsStoredAndAMantissaPastAFloatKeepsItsValue) {
    const auto read = [](const char* text) {
        engine::FieldContext ctx;
        Long2 v;
        EXPECT_TRUE(engine::Codec<Long2>::get().read(engine::Json::parse(text), &v, ctx)) << text;
        return v;
    };
    const Long2 stored = read(R"({"x": 1.5, "y": 40})");
    EXPECT_EQ(stored.x, 1.5f);
    EXPECT_EQ(stored.y, 40) << "a value is read as it stands, not normalised";
    // 1e39 is beyond the largest float, about 3.4e38, so it must be scaled before it is narrowed.
    // In powers of ten, 39 + 2 = 41 = 7 + 34.
    const Long2 wide = read(R"({"x": 1e39, "y": 2})");
    EXPECT_TRUE(std::isfinite(wide.x));
    expectNear(wide, 1e7f, 34, "1e39 times 10^2");
    expectNear(read(R"({"x": -4e40, "y": 0})"), -4e6f, 34, "negative");
}

TEST(Long2, ReadFromJsonRefusesWhatItCannotHoldAndKeepsTheValue) {
    // A damaged save: an exponent that is no number, or one that the mantissa would push past the top.
    for (const char* text : {R"("5,x")", R"("5,1.5")", R"({"x": 1e39, "y": 9223372036854775807})"}) {
        engine::FieldContext ctx;
        // Both start values are chosen to show a failure: a refused read that still wrote would
        // change the 7, and read has to be turned from true to false. The last text would need 39
        // - 7 = 32 more on an exponent already at its maximum.
        Long2 v(7);
        bool read = true;
        EXPECT_NO_THROW(read = engine::Codec<Long2>::get().read(engine::Json::parse(text), &v, ctx)) << text;
        EXPECT_FALSE(read) << text;
        EXPECT_EQ(ctx.errors, 1) << text;
        expectNear(v, 7, 0, text);
    }
}
