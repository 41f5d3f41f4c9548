// UTF-8 and UTF-16 conversions. Bytes that are no valid UTF-8 become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace Foundation {

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
// The code points of a UTF-8 text.
std::u32string ToCodePoints(std::string_view utf8);
std::string FromCodePoints(std::u32string_view points);

}  // namespace Foundation
