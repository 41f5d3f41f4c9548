// Texts with numbered placeholders, such as "{0} of {1:00}", filled in the invariant culture.
//
// A placeholder is {index[,alignment][:format]}; "{{" and "}}" stand for braces. Formats:
// none, "0"-patterns ("00" pads to two digits), "F2", "D3", "N0", "X2" and "E3"-style.
#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Throws FormatError for a malformed text or an index beyond the arguments.
std::string FormatComposite(std::string_view format, const std::vector<std::any>& args);
// One value in one of the formats above; texts, numbers and bools are understood.
std::string FormatValue(const std::any& value, std::string_view spec);

}  // namespace Foundation
