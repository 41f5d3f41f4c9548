/*
 * Does arithmetic on numbers held as a float mantissa and a power of ten, and turns them to and
 * from text and JSON. Number constructors and most operators compute a plain result and pass it to
 * normalised, which scales it to about seven integer digits and leaves the last step to Convert.
 * Convert folds a negative exponent back into the mantissa, so small values end with exponent 0.
 * The text constructor and Set fill the fields by their own rules, without Convert.
 */
#include "foundation/Long2.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace Foundation {
namespace {

using i64 = std::int64_t;

// Exponents are summed saturating, so that no input can overflow them.
i64 addExp(i64 a, i64 b) {
    i64 out;
    // A sum overflows only when both signs agree, so the sign of b tells which end to stop at.
    if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<i64>::max() : std::numeric_limits<i64>::min();
    return out;
}
i64 subExp(i64 a, i64 b) {
    i64 out;
    if (__builtin_sub_overflow(a, b, &out))
        return b < 0 ? std::numeric_limits<i64>::max() : std::numeric_limits<i64>::min();
    return out;
}
double pow10(i64 e) {
    return std::pow(10.0, static_cast<double>(e));
}
// log10(|m|) - 7, rounded to the nearest integer with halves to even. A mantissa that is not
// finite is left as it is.
i64 shiftOf(double m) {
    if (!std::isfinite(m) || m == 0) return 0;
    // 1500 gives 3.18 - 7, rounded to -4; 5e9 gives 9.70 - 7, rounded to 3. Dividing by that power
    // of ten brings a mantissa to between about 3.16e6 and 3.16e7.
    return static_cast<i64>(std::nearbyint(std::log10(std::fabs(m)) - 7.0));
}
// The normalisation of an operator's float result against a base exponent.
Long2 normalised(double r, i64 base) {
    if (r == 0) return Long2::zero;
    const i64 e = shiftOf(r);
    float x = static_cast<float>(r / pow10(e));
    i64 y = addExp(base, e);
    Long2::Convert(x, y);
    Long2 out;
    out.x = x;
    out.y = y;
    return out;
}
Long2 fromNumber(double v) {
    if (v == 0) return Long2::zero;
    return normalised(v, 0);
}
Long2 raw(float x, i64 y) {
    Long2 v;
    v.x = x;
    v.y = y;
    return v;
}
void logDivideByZero() {
    engine::Log::error("被除数为零");
}

}  // namespace

const Long2 Long2::zero = raw(0, 0);
const Long2 Long2::one = Long2(1.0f, std::int64_t{0});

void Long2::Convert(float& x, std::int64_t& y) {
    // A zero mantissa lowers the exponent by 7 instead of clearing it: 0, 20 becomes 0, 13.
    // operator== takes two zeros as equal whatever their exponents.
    const i64 e = x == 0 ? -7 : shiftOf(x);
    x = static_cast<float>(static_cast<double>(x) / pow10(e));
    y = addExp(y, e);
    // The exponent never ends below zero. A very negative one makes the power 0, and the value
    // with it.
    if (y < 0) {
        x = static_cast<float>(static_cast<double>(x) * pow10(y));
        y = 0;
    }
}

Long2 Long2::Convert(Long2 v) {
    Convert(v.x, v.y);
    return v;
}

Long2::Long2(int v) : Long2(fromNumber(static_cast<double>(v))) {}
Long2::Long2(long v) : Long2(fromNumber(static_cast<double>(v))) {}
Long2::Long2(long long v) : Long2(fromNumber(static_cast<double>(v))) {}
Long2::Long2(float v) : Long2(fromNumber(static_cast<double>(v))) {}
Long2::Long2(double v) : Long2(fromNumber(v)) {}
Long2::Long2(int x_, int y_) : Long2(static_cast<float>(x_), static_cast<i64>(y_)) {}
Long2::Long2(long x_, long y_) : Long2(static_cast<float>(x_), static_cast<i64>(y_)) {}
Long2::Long2(long long x_, long long y_) : Long2(static_cast<float>(x_), static_cast<i64>(y_)) {}
Long2::Long2(float x_, std::int64_t y_) : x(x_), y(y_) {
    Convert(x, y);
}

namespace {
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || (s.front() >= '\t' && s.front() <= '\r'))) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || (s.back() >= '\t' && s.back() <= '\r'))) s.remove_suffix(1);
    return s;
}
// Drops one leading '+'; false when another sign follows it, as in "+-5".
bool dropPlus(std::string_view& s) {
    if (s.empty() || s.front() != '+') return true;
    s.remove_prefix(1);
    return s.empty() || s.front() != '-';
}
// A float in the invariant culture; false for anything that is no finite float.
bool parseFloat(std::string_view s, float& out) {
    s = trim(s);
    if (!dropPlus(s) || s.empty()) return false;
    double d = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so the end is compared to refuse text
    // such as "12abc".
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    // from_chars also reads "inf" and "nan", and a double can exceed a float; both are refused
    // before the narrowing.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}
bool parseInt(std::string_view s, i64& out) {
    s = trim(s);
    if (!dropPlus(s) || s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}
}  // namespace

// The exponent is read first, so a bad one throws before the mantissa is looked at: "5," throws,
// while "abc,2" logs and leaves zero. Without a comma the exponent is 0, and text after a second
// comma is ignored.
Long2::Long2(std::string_view text) {
    const std::size_t comma = text.find(',');
    const std::string_view first = text.substr(0, comma);
    i64 a = 0;
    if (comma != std::string_view::npos) {
        std::string_view second = text.substr(comma + 1);
        second = second.substr(0, second.find(','));
        if (!parseInt(second, a))
            throw Long2FormatError("Input string was not in a correct format: " + std::string(second));
    }
    float m = 0;
    if (!parseFloat(first, m)) {
        engine::Log::error("long {}溢出Input string was not in a correct format.", text);
        return;
    }
    if (m == 0) return;
    const i64 f = shiftOf(m);
    // Only large mantissas are scaled: "5e9,2" becomes 5e6, 5. A smaller one keeps its exponent,
    // so "5,3" stays 5, 3 where Long2(5, 3) gives 5000, 0.
    if (f >= 0) {
        m = static_cast<float>(static_cast<double>(m) / pow10(f));
        a = addExp(a, f);
    }
    x = m;
    y = a;
    if (y < 0) {
        x = static_cast<float>(static_cast<double>(x) * pow10(y));
        y = 0;
    }
}

bool Long2::Equals(const std::any& o) const {
    if (!o.has_value()) return false;
    return Equals(std::any_cast<const Long2&>(o));
}

std::int32_t Long2::GetHashCode() const {
    // Truncation toward zero; out of range gives the integer's smallest value, as the
    // processor's own conversion does.
    std::uint32_t xi = 0x80000000u;
    // The bounds keep the cast defined. -2147483649.0f rounds to -2147483648, so that value itself
    // fails the test and takes the default, which has the same bits.
    if (std::isfinite(x) && x > -2147483649.0f && x < 2147483648.0f)
        xi = static_cast<std::uint32_t>(static_cast<std::int32_t>(x));
    const auto yi = static_cast<std::uint32_t>(static_cast<std::uint64_t>(y));
    return static_cast<std::int32_t>((xi * 73856093u) ^ (yi * 19349663u));
}

std::string FormatFloatGeneral(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";
    // Seven significant digits, then the shorter of the two notations as the general format picks.
    std::string sci = fmt::format("{:.6e}", static_cast<double>(v));  // d.dddddde±XX
    const std::size_t epos = sci.find('e');
    // Read from the rounded text, so the notation follows the digits shown: 0.00001f, stored just
    // below 1e-5, still prints as 1E-05.
    const int exp10 = std::stoi(sci.substr(epos + 1));
    std::string digits = sci.substr(0, epos);
    bool negative = false;
    if (digits.front() == '-') {
        negative = true;
        digits.erase(0, 1);
    }
    digits.erase(1, 1);  // drop the point: seven digits
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = negative ? "-" : "";
    if (exp10 >= 7 || exp10 <= -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += fmt::format("E{}{:02}", exp10 < 0 ? '-' : '+', exp10 < 0 ? -exp10 : exp10);
    } else if (exp10 >= 0) {
        // 1500 leaves the digits 15 with exp10 = 3, so whole is 4 and two zeros are added; for 1.5
        // whole is 1 and the point goes after the 1.
        const std::size_t whole = static_cast<std::size_t>(exp10) + 1;
        if (digits.size() <= whole) {
            out += digits + std::string(whole - digits.size(), '0');
        } else {
            out += digits.substr(0, whole) + "." + digits.substr(whole);
        }
    } else {
        out += "0." + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
    }
    return out;
}

std::string Long2::ToString() const {
    // Seven digits may not bring back the same float: 16777216 is written as 1.677722E+07. The
    // JSON object form keeps the full mantissa.
    return FormatFloatGeneral(x) + "," + std::to_string(y);
}

// Writes one field without normalising; a caller that needs the normal form has to run Convert
// afterwards. An exponent given as a float is cut toward zero.
void Long2::Set(int index, float mantissa) {
    if (index == 0) {
        x = mantissa;
    } else {
        y = static_cast<i64>(mantissa);
    }
}
void Long2::Set(int index, std::int64_t exponent) {
    if (index == 0) {
        x = static_cast<float>(exponent);
    } else {
        y = exponent;
    }
}

Long2 operator+(const Long2& l, const Long2& r) {
    // Both mantissas are brought to the larger exponent, so the powers are at most 1: 5e6, 3 plus
    // 1500, 0 gives 5e6 + 1.5 at exponent 3. A much smaller operand is lost in the float sum.
    const i64 m = std::max(l.y, r.y);
    const float s =
        static_cast<float>(pow10(subExp(l.y, m)) * l.x) + static_cast<float>(pow10(subExp(r.y, m)) * r.x);
    if (s == 0) return Long2::zero;
    return normalised(s, m);
}

// The ordering operators in the header test only the sign of this result's mantissa, so it has to
// be exactly 0 for equal operands.
Long2 operator-(const Long2& l, const Long2& r) {
    const i64 m = std::max(l.y, r.y);
    float d =
        static_cast<float>(pow10(subExp(l.y, m)) * l.x) - static_cast<float>(pow10(subExp(r.y, m)) * r.x);
    i64 y = m;
    Long2::Convert(d, y);
    return raw(d, y);
}

Long2 operator-(const Long2& l) {
    return Long2(-l.x, l.y);
}

Long2 operator*(const Long2& l, const Long2& r) {
    const float p = l.x * r.x;
    if (p == 0) return Long2::zero;
    // 5e6, 3 times itself gives 2.5e13 at exponent 6, which is shifted by 6 to 2.5e7, 12.
    return normalised(p, addExp(l.y, r.y));
}
Long2 operator*(const Long2& l, long long n) {
    const float p = static_cast<float>(n) * l.x;
    if (p == 0) return Long2::zero;
    return normalised(p, l.y);
}
Long2 operator*(const Long2& l, int n) {
    return l * static_cast<long long>(n);
}
Long2 operator*(const Long2& l, long n) {
    return l * static_cast<long long>(n);
}
Long2 operator*(const Long2& l, float f) {
    const float p = l.x * f;
    if (p == 0) return Long2::zero;
    return normalised(p, l.y);
}
Long2 operator*(const Long2& l, double d) {
    const float p = static_cast<float>(static_cast<double>(l.x) * d);
    if (p == 0) return Long2::zero;
    return normalised(p, l.y);
}

Long2 operator/(const Long2& l, const Long2& r) {
    // A zero divisor throws nothing: the dividend comes back unchanged after a log line. The
    // scalar overloads do the same.
    if (r.x == 0) {
        logDivideByZero();
        return l;
    }
    const float q = l.x / r.x;
    if (q == 0) return Long2::zero;
    return normalised(q, subExp(l.y, r.y));
}
Long2 operator/(const Long2& l, float n) {
    if (n == 0) {
        logDivideByZero();
        return l;
    }
    const float q = l.x / n;
    if (q == 0) return Long2::zero;
    return normalised(q, l.y);
}
Long2 operator/(const Long2& l, int n) {
    return l / static_cast<float>(n);
}
Long2 operator/(const Long2& l, long n) {
    return l / static_cast<float>(n);
}
Long2 operator/(const Long2& l, long long n) {
    return l / static_cast<float>(n);
}
Long2 operator/(const Long2& l, double d) {
    if (d == 0) {
        logDivideByZero();
        return l;
    }
    const float q = static_cast<float>(static_cast<double>(l.x) / d);
    if (q == 0) return Long2::zero;
    return normalised(q, l.y);
}

}  // namespace Foundation

namespace {
struct Long2Codec final : engine::FieldCodec {
    bool read(const engine::Json& j, void* t, engine::FieldContext& ctx) const override {
        auto& v = *static_cast<Foundation::Long2*>(t);
        if (j.is_string()) {  // the text form "x,y"
            try {
                // A bad exponent throws and fails the read; a bad mantissa is only logged by the
                // constructor, and the read succeeds with zero.
                v = Foundation::Long2(j.get<std::string>());
            } catch (const Foundation::Long2FormatError& e) {
                ctx.error(e.what());
                return false;
            }
            return true;
        }
        if (!j.is_object() || !j.contains("x") || !j.contains("y") || !j["x"].is_number() ||
            !j["y"].is_number_integer()) {
            ctx.error("expected {\"x\": mantissa, \"y\": exponent}");
            return false;
        }
        const double x = j["x"].get<double>();
        const auto y = j["y"].get<std::int64_t>();
        if (std::fabs(x) > std::numeric_limits<float>::max() && std::isfinite(x)) {
            // A mantissa past what a float holds keeps its value in the exponent.
            const Foundation::Long2 scaled(x);
            // scaled.y is positive here, so the subtraction cannot overflow. 1e40 gives 1e7, 33,
            // and a y of 2 makes the exponent 35.
            if (y > std::numeric_limits<std::int64_t>::max() - scaled.y) {
                ctx.error("the number is past the largest exponent");
                return false;
            }
            v = scaled;
            v.y += y;
            return true;
        }
        // Stored as read, without normalising, so that a saved pair comes back unchanged.
        v.x = static_cast<float>(x);
        v.y = y;
        return true;
    }
    void write(engine::Json& j, const void* s, engine::FieldContext&) const override {
        const auto& v = *static_cast<const Foundation::Long2*>(s);
        j = engine::Json{{"x", v.x}, {"y", v.y}};
    }
};
}  // namespace

const engine::FieldCodec& engine::Codec<Foundation::Long2>::get() {
    static const Long2Codec codec;
    return codec;
}
