/*
 * Expands templates with numbered items such as "{0,8:N2}" into text. FormatComposite scans the
 * template, splits each item into index, alignment and spec, and pads what FormatValue returns for
 * that argument. FormatValue settles text, bool and Long2 values first, then reduces numbers to a
 * long long or a double and picks a layout from the first letter of the spec, or else a digit
 * pattern. Malformed templates and specs throw FormatError, while an empty value gives empty text.
 */
#include "foundation/CompositeFormat.h"

#include "foundation/Long2.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Foundation {
namespace {

// any_cast matches only the exact stored type, so each accepted integer type needs its own line
// here.
bool asInteger(const std::any& v, long long& out) {
    if (auto* p = std::any_cast<int>(&v)) return out = *p, true;
    if (auto* p = std::any_cast<long>(&v)) return out = *p, true;
    if (auto* p = std::any_cast<long long>(&v)) return out = *p, true;
    if (auto* p = std::any_cast<unsigned>(&v)) return out = *p, true;
    if (auto* p = std::any_cast<short>(&v)) return out = *p, true;
    if (auto* p = std::any_cast<std::uint8_t>(&v)) return out = *p, true;
    return false;
}
// The single flag lets the caller narrow a float back before general formatting; the widened
// double of 0.1f would print as 0.10000000149011612.
bool asReal(const std::any& v, double& out, bool& single) {
    single = false;
    if (auto* p = std::any_cast<float>(&v)) return single = true, out = *p, true;
    if (auto* p = std::any_cast<double>(&v)) return out = *p, true;
    return false;
}
// The sign is set aside so that it does not count as a digit: "-123456" would otherwise become
// "-,123,456". Commas go in from the right, so earlier insertions do not shift the positions still
// to come.
std::string groupThousands(std::string digits) {
    std::string sign;
    if (!digits.empty() && digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    const std::string rest = point == std::string::npos ? "" : digits.substr(point);
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(static_cast<std::size_t>(i), ",");
    return sign + whole + rest;
}
// Reads the digits after the letter: "F" gives the fallback and "F3" gives 3. The whole remainder
// must be a number from 0 to 99, so "F100" and "F2x" throw.
int precisionOf(std::string_view spec, int fallback) {
    if (spec.size() <= 1) return fallback;
    int p = 0;
    auto [end, ec] = std::from_chars(spec.data() + 1, spec.data() + spec.size(), p);
    if (ec != std::errc() || end != spec.data() + spec.size() || p < 0 || p > 99)
        throw FormatError("bad format");
    return p;
}

}  // namespace

std::string FormatValue(const std::any& value, std::string_view spec) {
    if (!value.has_value()) return "";
    // Text, bool and Long2 values return before the spec is looked at, so a spec on them has no
    // effect.
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    if (auto* s = std::any_cast<const char*>(&value)) return *s ? *s : "";
    if (auto* s = std::any_cast<std::string_view>(&value)) return std::string(*s);
    if (auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    if (auto* l = std::any_cast<Long2>(&value)) return l->ToString();
    long long i = 0;
    double d = 0;
    bool single = false;
    const bool integer = asInteger(value, i);
    const bool real = !integer && asReal(value, d, single);
    if (!integer && !real) return "";
    if (!integer) {
        // Handled ahead of the spec because the layouts below expect digits; NaN therefore prints
        // the same under every spec.
        if (!std::isfinite(d)) return std::isnan(d) ? "NaN" : (d > 0 ? "Infinity" : "-Infinity");
    }
    const double num = integer ? static_cast<double>(i) : d;
    if (spec.empty() || spec == "G" || spec == "g") {
        if (integer) return std::to_string(i);
        if (single) return FormatFloatGeneral(static_cast<float>(d));
        return fmt::format("{}", d);
    }
    const char kind = spec[0];
    switch (kind) {
        case 'F':
        case 'f':
            return fmt::format("{:.{}f}", num, precisionOf(spec, 2));
        case 'N':
        case 'n':
            return groupThousands(fmt::format("{:.{}f}", num, precisionOf(spec, 2)));
        case 'D':
        case 'd': {
            if (!integer) throw FormatError("D needs an integer");
            const int p = precisionOf(spec, 0);
            // Negating in unsigned arithmetic keeps the smallest long long valid, where -i would
            // overflow. The sign is added outside the padding, so -5 with "D3" gives "-005".
            const unsigned long long mag =
                i < 0 ? 0ULL - static_cast<unsigned long long>(i) : static_cast<unsigned long long>(i);
            return (i < 0 ? "-" : "") + fmt::format("{:0{}}", mag, p);
        }
        case 'X':
        case 'x': {
            if (!integer) throw FormatError("X needs an integer");
            const int p = precisionOf(spec, 0);
            const auto u = static_cast<unsigned long long>(i);
            return kind == 'X' ? fmt::format("{:0{}X}", u, p) : fmt::format("{:0{}x}", u, p);
        }
        case 'E':
        case 'e': {
            // For 1234.5 this yields "1.234500e+03"; the exponent is split off, padded to "003"
            // and rejoined as "1.234500E+003".
            std::string s = fmt::format("{:.{}e}", num, precisionOf(spec, 6));
            // Three exponent digits, as the invariant culture writes them.
            const std::size_t e = s.find('e');
            std::string mant = s.substr(0, e);
            std::string ex = s.substr(e + 1);
            const char sign = ex[0];
            ex.erase(0, 1);
            while (ex.size() < 3) ex.insert(0, "0");
            return mant + (kind == 'E' ? "E" : "e") + sign + ex;
        }
        default:
            break;
    }
    // A custom pattern of zeros and an optional point: "00", "0.0", "#0.00".
    std::size_t point = spec.find('.');
    std::string_view whole = spec.substr(0, point);
    std::string_view frac = point == std::string::npos ? std::string_view() : spec.substr(point + 1);
    for (char c : spec)
        if (c != '0' && c != '#' && c != '.') throw FormatError("unknown format");
    int minWhole = 0;
    for (char c : whole) minWhole += c == '0' ? 1 : 0;
    const int decimals = static_cast<int>(frac.size());
    // Rounds the magnitude with halves going up before fmt sees it: 2.5 under "0" becomes 3,
    // whereas fmt alone would print 2.
    const double rounded = std::round(std::fabs(num) * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    std::string s = fmt::format("{:.{}f}", rounded, decimals);
    const std::size_t dot = s.find('.');
    const std::size_t wholeLen = dot == std::string::npos ? s.size() : dot;
    // Only zeros before the point set the minimum width: 7.25 under "000.0" rounds to "7.3" and is
    // padded to "007.3".
    if (static_cast<int>(wholeLen) < minWhole)
        s.insert(0, static_cast<std::size_t>(minWhole) - wholeLen, '0');
    // A pattern with no zero before the point drops a lone leading zero, so 0.5 under "#.00" gives
    // ".50".
    if (minWhole == 0 && s.rfind("0", 0) == 0 && wholeLen == 1 && decimals > 0) s.erase(0, 1);
    // Tests the rounded value too, so -0.04 under "0.0" prints "0.0" and not "-0.0".
    const bool negative = num < 0 && rounded != 0;
    return negative ? "-" + s : s;
}

std::string FormatComposite(std::string_view format, const std::vector<std::any>& args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            // A doubled brace stands for one literal brace; a single closing brace outside an item
            // is an error.
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw FormatError("Input string was not in a correct format.");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) throw FormatError("Input string was not in a correct format.");
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The colon is cut before the comma is searched for, so a comma inside the spec is not
        // taken for an alignment. "{0,8:N2}" leaves spec "N2", alignment 8 and index 0.
        if (std::size_t colon = item.find(':'); colon != std::string_view::npos) {
            spec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int align = 0;
        if (std::size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view a = item.substr(comma + 1);
            while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
            auto [e, ec] = std::from_chars(a.data(), a.data() + a.size(), align);
            // The bound limits how much padding one item can request and keeps the negation of
            // align below in range.
            if (ec != std::errc() || e != a.data() + a.size() || align > 10000 || align < -10000)
                throw FormatError("Input string was not in a correct format.");
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        std::size_t index = 0;
        // Parsing into an unsigned type rejects a minus sign, so a negative index fails here.
        auto [e, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
        if (item.empty() || ec != std::errc() || e != item.data() + item.size())
            throw FormatError("Input string was not in a correct format.");
        if (index >= args.size())
            throw FormatError("Index (zero based) must be less than the size of the argument list.");
        std::string text = FormatValue(args[index], spec);
        const std::size_t width = static_cast<std::size_t>(align < 0 ? -align : align);
        // Width is a minimum counted in bytes, and longer text is never cut. For 42, "{0,5}" puts
        // three spaces in front and "{0,-5}" puts them behind.
        if (text.size() < width) {
            if (align > 0) {
                text.insert(0, width - text.size(), ' ');
            } else {
                text.append(width - text.size(), ' ');
            }
        }
        out += text;
        // Resumes after the closing brace once the loop increments. The inserted text is not
        // scanned again, so braces inside an argument stay literal.
        i = close;
    }
    return out;
}

}  // namespace Foundation
