// Number text: money, diamonds and prices as plain integer text, and the unit-suffix
// formatters (thousands, millions, ...) over the table "JsonData/UnitConvert".
#pragma once

#include "engine/core/Fields.h"
#include "foundation/Long2.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <map>
#include <string>

namespace Ruinfield {

// The suffix of one power of a thousand.
struct UnitConvert {
    int x = 0;      // the power k
    std::string y;  // the suffix of values of 1000^k and more

    static void describe(engine::Fields<UnitConvert>& f);
};

class UnitConvertMgr : public Singleton<UnitConvertMgr> {
public:
    // Reads the suffix table; throws TableReadError when it is missing, does not decode or
    // repeats a power.
    void Init() override;

    // The value as decimal text cut `length` characters past the '.' (with 0 just before it,
    // so the fraction is dropped), never rounded. Every digit is written up to the largest
    // double; past it the value reads "Infinity".
    std::string GetIntValue(const Foundation::Long2& lhs, int length = 0) const;
    // The suffix of power `key`; empty when the table has none.
    std::string GetUnit(int key) const;

    // The value in units of the largest power of a thousand it reaches, with that suffix:
    // rounded to an integer or in full.
    std::string GetValue(const Foundation::Long2& lhs, bool integer) const;
    // The same, its text cut to `length` characters.
    std::string GetValue(const Foundation::Long2& lhs, int length) const;
    // The same, rounded to `count` decimals; keeps the suffix and the text it gave.
    std::string GetFloatValue(const Foundation::Long2& lhs, int count);

private:
    std::string unitOf(std::int64_t power) const;

    std::map<int, UnitConvert> _unitConvertDic;
    std::string _uni;
    std::string _aa;
};

}  // namespace Ruinfield
