#include "game/config/UnitConvertMgr.h"

#include "game/config/Files.h"
#include "platform/TableReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Ruinfield {

void UnitConvert::describe(engine::Fields<UnitConvert>& f) {
    f("x", &UnitConvert::x)("y", &UnitConvert::y);
}

void UnitConvertMgr::Init() {
    _unitConvertDic = TableReader::ReadKeyed(Files::unitConvert, &UnitConvert::x);
}

namespace {

// The shortest text that reads back as `v`, in positional notation ("250", "987.5999755859375",
// "15000000000000000000").
std::string positional(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

// x·10^y with every digit written out. Below 10^15 the product in double precision, as the
// general decimal format writes it; from there on that format would switch to exponent
// notation, so the mantissa's own digits are shifted by the exponent and padded with zeros.
// A value past what a double holds is infinite, written as the invariant culture writes it, so
// that a saved exponent in the billions costs no billions of zeros.
std::string fullText(float x, std::int64_t y) {
    const double v = static_cast<double>(x) * std::pow(10.0, static_cast<double>(y));
    if (!std::isfinite(v) || std::fabs(v) < 1e15) return positional(v);
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    if (ec != std::errc()) return "0";
    const std::string sci(buffer, end);  // "-9.876e+02"
    const auto e = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (sci[i] >= '0' && sci[i] <= '9') digits += sci[i];
    // The digits d0 d1 d2 ... stand for d0.d1d2... · 10^exp.
    const std::int64_t integerDigits = std::stoll(sci.substr(e + 1)) + y + 1;
    std::string out = x < 0 ? "-" : "";
    if (integerDigits >= static_cast<std::int64_t>(digits.size())) {
        out += digits;
        out.append(static_cast<std::size_t>(integerDigits) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(integerDigits));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(integerDigits));
    }
    return out;
}

// The value in units of the largest power of a thousand that it reaches. The power may lie far
// beyond any row of the table (a saved exponent in the billions); a mantissa that is not finite
// stays as it is, in units of one.
struct Scaled {
    std::int64_t k;
    double w;
};
Scaled scaled(const Foundation::Long2& lhs) {
    const double digits = std::log10(std::fabs(static_cast<double>(lhs.x))) + static_cast<double>(lhs.y);
    if (!std::isfinite(digits)) return {0, lhs.x};
    const auto k = static_cast<std::int64_t>(digits / 3);
    // Dividing by an exact power of ten keeps 1500 / 1000 at exactly 1.5.
    const std::int64_t e = lhs.y - 3 * k;
    const double x = lhs.x;
    return {
        k, e >= 0 ? x * std::pow(10.0, static_cast<double>(e)) : x / std::pow(10.0, static_cast<double>(-e))};
}

}  // namespace

std::string UnitConvertMgr::GetIntValue(const Foundation::Long2& lhs, int length) const {
    if (lhs.x == 0) return "0";
    std::string text = fullText(lhs.x, lhs.y);
    const auto dot = text.find('.');
    if (dot == std::string::npos) return text;
    // The cut falls `length` characters past the '.': with 0, just before it.
    return text.substr(0, std::min(text.size(), dot + static_cast<std::size_t>(std::max(length, 0))));
}

std::string UnitConvertMgr::unitOf(std::int64_t power) const {
    return power >= std::numeric_limits<int>::min() && power <= std::numeric_limits<int>::max()
               ? GetUnit(static_cast<int>(power))
               : std::string();
}

std::string UnitConvertMgr::GetUnit(int key) const {
    auto it = _unitConvertDic.find(key);
    return it == _unitConvertDic.end() ? std::string() : it->second.y;
}

std::string UnitConvertMgr::GetValue(const Foundation::Long2& lhs, bool integer) const {
    if (lhs.x == 0) return "0";
    const auto [k, w] = scaled(lhs);
    const std::string number = integer ? positional(std::round(w)) : positional(w);
    return number + unitOf(k);
}

std::string UnitConvertMgr::GetValue(const Foundation::Long2& lhs, int length) const {
    if (lhs.x == 0) return "0";
    const auto [k, w] = scaled(lhs);
    const std::string text = positional(w);
    std::size_t cut = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
    if (cut > 0 && cut < text.size() && text[cut - 1] == '.') ++cut;
    return text.substr(0, cut) + unitOf(k);
}

std::string UnitConvertMgr::GetFloatValue(const Foundation::Long2& lhs, int count) {
    if (lhs.x == 0) return "0";
    const auto [k, w] = scaled(lhs);
    const double scale = std::pow(10.0, count);
    std::string text = positional(std::round(w * scale) / scale);
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text = text.substr(0, std::min(text.size(), dot + 1 + static_cast<std::size_t>(std::max(count, 0))));
    _uni = unitOf(k);
    _aa = text;
    return text + _uni;
}

}  // namespace Ruinfield
