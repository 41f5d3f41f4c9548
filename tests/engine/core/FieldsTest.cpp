/*
 * Checks how JSON numbers become C++ fields, at the edges where a conversion would wrap, round or
 * overflow. The first test feeds single values to the integer reader; the second reads whole
 * objects through a field list and looks at both the record and the error count.
 */
#include "engine/core/Fields.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace engine {
namespace {

// Saves and tables may hold whole numbers written as floats, or numbers past what a long long holds.
TEST(FieldsTest, WholeNumbersReadOnlyWhenALongLongHoldsThem) {
    constexpr long long top = std::numeric_limits<long long>::max();
    constexpr long long bottom = std::numeric_limits<long long>::min();
    struct Case {
        const char* text;
        bool ok;
        long long value;
    };
    // Doubles near 2^63 are 1024 apart below it and 2048 apart above it, so a float text can land
    // on a limit it does not spell out. The bottom, -2^63, is itself a double and is accepted.
    const Case cases[] = {
        {"42", true, 42},
        {"-7", true, -7},
        {"3.0", true, 3},
        {"9223372036854775807", true, top},
        {"-9223372036854775808", true, bottom},
        {"-9223372036854775808.0", true, bottom},
        {"9223372036854775808", false, 0},     // one past the top, unsigned
        {"18446744073709551615", false, 0},    // the unsigned top
        {"9223372036854775808.0", false, 0},   // 2^63 as a float
        {"9223372036854775807.0", false, 0},   // rounds to 2^63
        {"-9223372036854777856.0", false, 0},  // the next double below the bottom
        {"1e300", false, 0},
        {"2.5", false, 0},
        {"\"5\"", false, 0},
        {"null", false, 0},
    };
    for (const Case& c : cases) {
        long long v = 0;
        EXPECT_EQ(json_ops::readInteger(Json::parse(c.text), v), c.ok) << c.text;
        // The output is compared only after a successful read; what a refused read leaves in v is
        // not checked.
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(FieldsTest, AFieldRefusesANumberPastItsRangeAndKeepsItsValue) {
    struct Record {
        int count = 5;
        long long total = 9;
        float share = 0.5f;
        static void describe(Fields<Record>& f) {
            f("count", &Record::count)("total", &Record::total)("share", &Record::share);
        }
    };
    const FieldList& fields = fieldsOf<Record>();
    // Each text breaks one field's range. 4294967296 is 2^32, which would become 0 if cut to a
    // 32-bit int, and 1e39 is past the largest float, about 3.4e38.
    for (const char* text : {R"({"count": 4294967296})", R"({"count": 18446744073709551615})",
                             R"({"total": 9223372036854775808.0})", R"({"total": 18446744073709551615})",
                             R"({"share": 1e39})", R"({"share": -1e300})"}) {
        Record r;
        FieldContext ctx;
        fields.read(Json::parse(text), &r, ctx);
        EXPECT_EQ(r.count, 5) << text;
        EXPECT_EQ(r.total, 9) << text;
        EXPECT_EQ(r.share, 0.5f) << text;
        // One error, though two of the three fields are absent each time: a missing field is not
        // an error.
        EXPECT_EQ(ctx.errors, 1) << text;
    }
    // The largest float itself still reads.
    Record r;
    FieldContext ctx;
    fields.read(Json::parse(R"({"share": 3.4028234663852886e38})"), &r, ctx);
    EXPECT_EQ(r.share, std::numeric_limits<float>::max());
    EXPECT_EQ(ctx.errors, 0);
}

}  // namespace
}  // namespace engine
