/*
 * Splits, joins, converts, checks and strips text held as UTF-8 strings. Plain separators and
 * quotes are looked for byte by byte, width changes and style insertion go through UTF-16, and
 * counting, clipping and blank checks go through code points. The pattern-based methods rely on
 * Foundation::Regex and, when a pattern is bad or the work limit is reached, fall back to the text
 * they had or to false. Apart from the pattern list HtmlToTxt keeps, nothing is stored between
 * calls.
 */
#include "foundation/StringUtils.h"

#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "foundation/Regex.h"
#include "foundation/Utf.h"

#include <charconv>
#include <limits>

using Foundation::Regex;

namespace {
// The ranges leave out zero-width characters: 0x200A is in, U+200B is not.
bool isUnicodeSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}
// Lower-cases every letter that has a lower-case form, character by character.
std::string lowerCase(std::string_view s) {
    std::u32string points = Foundation::ToCodePoints(s);
    for (char32_t& c : points) c = engine::toLowerCase(c);
    return Foundation::FromCodePoints(points);
}
}  // namespace

// Empty pieces are dropped, unlike in GetString2Array: "a,,b," gives "a" and "b". Lower-casing
// happens after the cut, so it has no effect on where the text is split.
std::vector<std::string> StringUtils::GetString2List(std::string_view str, char speater, bool toLower) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= str.size()) {
        std::size_t end = str.find(speater, start);
        if (end == std::string_view::npos) end = str.size();
        if (end > start) {
            std::string part(str.substr(start, end - start));
            out.push_back(toLower ? lowerCase(part) : std::move(part));
        }
        // When no separator is left, end is the size, so start goes one past it and ends the loop.
        start = end + 1;
    }
    return out;
}

std::vector<std::string> StringUtils::GetSubStringList(std::string_view o_str, char sepeater) {
    return GetString2List(o_str, sepeater, false);
}

std::string StringUtils::GetList2String(const std::vector<std::string>& list, std::string_view speater) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += speater;
        out += list[i];
    }
    return out;
}

std::string StringUtils::GetList2String(const std::vector<std::string>& list) {
    return GetList2String(list, "");
}

// Each byte of speater separates on its own and empty pieces are kept: "a,;b" with ",;" gives "a",
// "" and "b". Without separators the whole text is the one piece.
std::vector<std::string> StringUtils::GetString2Array(std::string_view str, std::string_view speater) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = speater.empty() ? std::string_view::npos : str.find_first_of(speater, start);
        if (end == std::string_view::npos) {
            out.emplace_back(str.substr(start));
            return out;
        }
        out.emplace_back(str.substr(start, end - start));
        start = end + 1;
    }
}

// Joins only the second of each pair: {1,5} and {2,7} give "5,7".
std::string StringUtils::GetArrayValueStr(const std::vector<std::pair<int, int>>& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(list[i].second);
    }
    return out;
}

// Cuts at the last occurrence of strchar and drops all that follows it too: "a,b,c" with "," gives
// "a,b". The text comes back whole when strchar is empty or not found.
std::string StringUtils::DelLastChar(std::string_view str, std::string_view strchar) {
    const std::size_t at = strchar.empty() ? std::string_view::npos : str.rfind(strchar);
    return std::string(at == std::string_view::npos ? str : str.substr(0, at));
}

std::vector<std::string> StringUtils::SplitMulti(std::string_view str, std::string_view splitstr) {
    // Regex::split would give one empty piece here; callers get an empty list instead.
    if (str.empty()) return {};
    Regex re(splitstr);
    if (!re.valid()) {
        engine::Log::error("SplitMulti: bad pattern {}: {}", splitstr, re.error());
        return {std::string(str)};
    }
    auto parts = re.split(str);
    if (!parts) {
        engine::Log::error("SplitMulti: the text is too complex for the pattern {}", splitstr);
        // On failure the text comes back as a single piece, so a caller cannot tell this from a
        // text without separators except by the log.
        return {std::string(str)};
    }
    return *parts;
}

std::string StringUtils::ToSBC(std::string_view input) {
    std::u16string s = Foundation::ToUtf16(input);
    for (char16_t& c : s) {
        if (c == 32) {
            c = 12288;
        } else if (c <= 126) {
            // 'A' is 65 and becomes 65313, its full-width form. The space is handled apart because
            // its wide form, 12288, does not follow this offset.
            c = static_cast<char16_t>(c + 65248);
        }
    }
    return Foundation::ToUtf8(s);
}

std::string StringUtils::ToDBC(std::string_view input) {
    std::u16string s = Foundation::ToUtf16(input);
    for (char16_t& c : s) {
        if (c == 12288) {
            c = 32;
        } else if (c >= 65281 && c <= 65374) {
            c = static_cast<char16_t>(c - 65248);
        }
    }
    return Foundation::ToUtf8(s);
}

int StringUtils::StrLength(std::string_view inputString) {
    // Every character ASCII cannot hold becomes one question mark, which counts 2.
    int n = 0;
    // "a中?" counts 1 + 2 + 2 = 5; a real question mark weighs the same as a replaced character.
    for (char32_t c : Foundation::ToCodePoints(inputString)) n += (c > 127 || c == U'?') ? 2 : 1;
    return n;
}

std::string StringUtils::ClipString(std::string_view inputString, int len) {
    // An odd positive len asks for an ellipsis and gives up one unit for it: 5 leaves w = 4.
    const bool ellipsis = len > 0 && len % 2 == 1;
    const int w = ellipsis ? len - 1 : len;
    std::u32string out;
    int sum = 0;
    for (char32_t c : Foundation::ToCodePoints(inputString)) {
        out += c;
        sum += (c > 127 || c == U'?') ? 2 : 1;
        if (sum > w) break;
    }
    std::string result = Foundation::FromCodePoints(out);
    // ellipsis implies len was at least 1, so w is not negative and the cast cannot wrap.
    if (ellipsis && static_cast<std::size_t>(w) < inputString.size()) result += "…";
    return result;
}

std::string StringUtils::GetCleanStyle(std::string_view StrList, std::string_view SplitString) {
    if (StrList.data() == nullptr) return "";
    std::string out(StrList);
    // An empty separator is found at 0 every time and erases nothing, so the loop below would
    // never end.
    if (SplitString.empty()) return out;
    // Searches from the start after each removal, so a separator formed by joining the two sides
    // goes as well: "aabb" without "ab" ends up empty.
    for (std::size_t at; (at = out.find(SplitString)) != std::string::npos;)
        out.erase(at, SplitString.size());
    return out;
}

std::string StringUtils::GetNewStyle(std::string_view StrList, std::string_view NewStyle,
                                     std::string_view SplitString, std::string& Error) {
    if (StrList.data() == nullptr) {
        Error = "请输入需要划分格式的字符串";
        return "";
    }
    std::u16string text = Foundation::ToUtf16(StrList);
    const std::u16string style = Foundation::ToUtf16(NewStyle);
    const std::u16string sep = Foundation::ToUtf16(SplitString);
    // The style without its separators must be as long as the text, in UTF-16 units. For "ABCD",
    // the style "xx-xx" with "-" leaves "xxxx", and the result is "AB-CD".
    if (Foundation::ToUtf16(GetCleanStyle(NewStyle, SplitString)).size() != text.size()) {
        Error = "样式格式的长度与输入的字符长度不符，请重新输入";
        return "";
    }
    // Must run left to right: each insertion shifts the rest of the text, which keeps index i at
    // the same place in text and style.
    for (std::size_t i = 0; i < style.size(); ++i) {
        if (style.substr(i, 1) == sep) text.insert(std::min(i, text.size()), sep);
    }
    Error.clear();
    return Foundation::ToUtf8(text);
}

// Replaces both kinds of quote with numeric entities, or drops them when IsDel is set: it's
// becomes it&#39;s or its. Other bytes are copied unchanged.
std::string StringUtils::SqlSafeString(std::string_view String, bool IsDel) {
    std::string out;
    out.reserve(String.size());
    for (char c : String) {
        if (c == '\'') {
            if (!IsDel) out += "&#39;";
        } else if (c == '"') {
            if (!IsDel) out += "&#34;";
        } else {
            out += c;
        }
    }
    return out;
}

bool StringUtils::QuickValidate(std::string_view _express, std::string_view _value) {
    if (_value.empty()) return false;
    Regex re(_express);
    if (!re.valid()) {
        engine::Log::error("QuickValidate: bad pattern {}: {}", _express, re.error());
        return false;
    }
    // Searches anywhere in the value, so a pattern meant for the whole of it needs its own
    // anchors. Reaching the work limit counts as no match.
    return re.search(_value).value_or(false);
}

bool StringUtils::IsNumberId(std::string_view _value) {
    // Leading zeros pass, since the first part may match nothing: "007" is accepted. The $ also
    // matches before a final newline.
    return QuickValidate("^[1-9]*[0-9]*$", _value);
}

int StringUtils::StrToId(std::string_view _value) {
    if (!IsNumberId(_value)) return 0;
    int v = 0;
    std::string_view digits = _value;
    // IsNumberId lets one final newline through, which from_chars would stop at; "42\n" thus gives
    // 42.
    if (!digits.empty() && digits.back() == '\n') digits.remove_suffix(1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // A number too large for int, such as 3000000000, gives 0, the same as a text that is no
    // number.
    return ec == std::errc() && end == digits.data() + digits.size() ? v : 0;
}

bool StringUtils::isBlank(std::string_view s) {
    for (char32_t c : Foundation::ToCodePoints(s))
        if (!isUnicodeSpace(c)) return false;
    return true;
}

bool StringUtils::IsNullOrEmpty(const std::any& data) {
    // Each cast asks for the exact stored type and gives null for another, so types not listed, an
    // int 0 for example, count as not empty.
    if (!data.has_value()) return true;
    if (std::any_cast<DBNull>(&data)) return true;
    if (auto* s = std::any_cast<std::string>(&data)) return isBlank(*s);
    if (auto* s = std::any_cast<std::string_view>(&data)) return isBlank(*s);
    // The null test comes first because a string_view must not be built from a null pointer.
    if (auto* s = std::any_cast<const char*>(&data)) return !*s || isBlank(*s);
    return false;
}

std::string StringUtils::HtmlToTxt(std::string_view strHtml) {
    // Compiled once, on the first call. Order matters: script elements go before the general tag
    // pattern, which would take only their tags and leave the script text behind.
    static const std::vector<Regex> patterns = [] {
        std::vector<Regex> out;
        for (
            const char* p : {
                R"re(<script[^>]*?>.*?</script>)re",
                R"re(<(\/\s*)?!?((\w+:)?\w+)(\w+(\s*=?\s*((["'])(\\["'tbnr]|[^\7])*?\7|\w+)|.{0})|\s)*?(\/\s*)?>)re",
                R"re(([\r\n])[\s]+)re",
                R"re(&(quot|#34);)re",
                R"re(&(amp|#38);)re",
                R"re(&(lt|#60);)re",
                R"re(&(gt|#62);)re",
                R"re(&(nbsp|#160);)re",
                R"re(&(iexcl|#161);)re",
                R"re(&(cent|#162);)re",
                R"re(&(pound|#163);)re",
                R"re(&(copy|#169);)re",
                R"re(&#(\d+);)re",
                R"re(-->)re",
                R"re(<!--.*\n)re",
            })
            out.emplace_back(p, Regex::IgnoreCase);
        return out;
    }();
    std::string text(strHtml);
    for (const Regex& re : patterns) {
        // Each match is replaced by nothing, so entities are removed, not decoded. If one pattern
        // gives up, the text stays as it was and the next pattern still runs.
        if (auto replaced = re.replaceAll(text, "")) {
            text = std::move(*replaced);
        } else {
            engine::Log::error("HtmlToTxt: the text is too complex to strip");
        }
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops angle brackets that belonged to no matched tag, so "1<2" becomes "12". Below, a
        // \r\n pair is dropped while a lone \r or \n stays.
        if (text[i] == '<' || text[i] == '>') continue;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}
