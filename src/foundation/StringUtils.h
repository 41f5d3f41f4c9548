// Text operations: lists, character widths, patterns and markup.
//
// Texts are UTF-8; the width operations count as the 16-bit code units of the text would.
// Regular expressions work on bounded effort, so hostile input neither hangs nor overflows.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class StringUtils {
public:
    // The marker of a database's null value.
    struct DBNull {};

    static std::vector<std::string> GetString2List(std::string_view str, char speater, bool toLower);
    static std::vector<std::string> GetSubStringList(std::string_view o_str, char sepeater);
    static std::string GetList2String(const std::vector<std::string>& list, std::string_view speater);
    static std::string GetList2String(const std::vector<std::string>& list);
    // Split at every character of `speater`; empty parts stay.
    static std::vector<std::string> GetString2Array(std::string_view str, std::string_view speater);
    static std::vector<std::string> GetString2Array(std::string_view str) {
        return GetString2Array(str, ",");
    }
    // The values, in the order the entries were added, joined with ",".
    static std::string GetArrayValueStr(const std::vector<std::pair<int, int>>& list);
    // The part before the last `strchar`; the text unchanged when it does not occur.
    static std::string DelLastChar(std::string_view str, std::string_view strchar);
    static std::string DelLastComma(std::string_view str) { return DelLastChar(str, ","); }
    // Split by a regular expression, with the text of capture groups between the pieces; no
    // pieces at all for an empty text.
    static std::vector<std::string> SplitMulti(std::string_view str, std::string_view splitstr);

    static std::string ToSBC(std::string_view input);
    static std::string ToDBC(std::string_view input);
    static int StrLength(std::string_view inputString);
    static std::string ClipString(std::string_view inputString, int len);

    static std::string GetCleanStyle(std::string_view StrList, std::string_view SplitString);
    static std::string GetNewStyle(std::string_view StrList, std::string_view NewStyle,
                                   std::string_view SplitString, std::string& Error);
    static std::string SqlSafeString(std::string_view String, bool IsDel);
    static bool QuickValidate(std::string_view _express, std::string_view _value);
    static bool IsNumberId(std::string_view _value);
    // 0 also for a digit run beyond the 32-bit range.
    static int StrToId(std::string_view _value);
    static bool IsNullOrEmpty(const std::any& data);
    template <class T>
    static bool IsNullOrEmpty(const T& data) {
        if constexpr (std::is_pointer_v<T>) {
            if (data == nullptr) return true;
        }
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return isBlank(std::string_view(data));
        } else {
            return std::is_same_v<T, DBNull>;
        }
    }
    static std::string HtmlToTxt(std::string_view strHtml);

private:
    static bool isBlank(std::string_view s);
};
