// The big-number value of money and prices: a float mantissa times a power of ten.
//
// Every result is normalised: large values keep a mantissa of about seven integer digits
// and a positive exponent; values below about 3.16e7 are plain floats with exponent 0.
// The text form is "mantissa,exponent" in the invariant culture, such as "1500,0".
#pragma once

#include "engine/core/Fields.h"

#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Foundation {

// A text whose exponent is not a whole number.
class Long2FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct Long2 {
    float x = 0;
    std::int64_t y = 0;

    Long2() = default;
    explicit Long2(int v);
    explicit Long2(long v);
    explicit Long2(long long v);
    explicit Long2(float v);
    explicit Long2(double v);
    Long2(int x, int y);
    Long2(long x, long y);
    Long2(long long x, long long y);
    Long2(float x, std::int64_t y);
    // Parses "x,y"; a mantissa that is no number gives zero and an error line.
    explicit Long2(std::string_view text);
    explicit Long2(const char* text) : Long2(std::string_view(text)) {}

    static const Long2 zero;
    static const Long2 one;

    static void Convert(float& x, std::int64_t& y);
    static Long2 Convert(Long2 v);

    bool Equals(const Long2& o) const { return x == o.x && y == o.y; }
    // False for an empty value; a value of another type is a bad cast.
    bool Equals(const std::any& o) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;
    operator std::string() const { return ToString(); }  // NOLINT implicit, as the text form

    // 0 reads the mantissa, any other index the exponent.
    float operator[](int index) const { return index == 0 ? x : static_cast<float>(y); }
    void Set(int index, float mantissa);
    void Set(int index, std::int64_t exponent);

    friend Long2 operator+(const Long2& l, const Long2& r);
    friend Long2 operator-(const Long2& l, const Long2& r);
    friend Long2 operator-(const Long2& l);
    friend Long2 operator*(const Long2& l, const Long2& r);
    friend Long2 operator*(const Long2& l, int n);
    friend Long2 operator*(const Long2& l, long n);
    friend Long2 operator*(const Long2& l, long long n);
    friend Long2 operator*(const Long2& l, float f);
    friend Long2 operator*(const Long2& l, double d);
    friend Long2 operator/(const Long2& l, const Long2& r);
    friend Long2 operator/(const Long2& l, int n);
    friend Long2 operator/(const Long2& l, long n);
    friend Long2 operator/(const Long2& l, long long n);
    friend Long2 operator/(const Long2& l, float n);
    friend Long2 operator/(const Long2& l, double d);
    friend bool operator<(const Long2& l, const Long2& r) { return (l - r).x < 0; }
    friend bool operator<=(const Long2& l, const Long2& r) { return (l - r).x <= 0; }
    friend bool operator>(const Long2& l, const Long2& r) { return (l - r).x > 0; }
    friend bool operator>=(const Long2& l, const Long2& r) { return (l - r).x >= 0; }
    friend bool operator==(const Long2& l, const Long2& r) {
        if (l.x == 0 && r.x == 0) return true;
        return l.x == r.x && l.y == r.y;
    }
    friend bool operator!=(const Long2& l, const Long2& r) { return !(l == r); }
};

// The general numeric format of a float in the invariant culture: at most seven significant
// digits, scientific from 1e7 on ("1.234568E+07").
std::string FormatFloatGeneral(float v);

}  // namespace Foundation

// Saved as {"x": mantissa, "y": exponent}, both exactly.
template <>
struct engine::Codec<Foundation::Long2> {
    static const FieldCodec& get();
};
