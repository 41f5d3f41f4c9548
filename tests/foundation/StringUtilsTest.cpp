/*
 * Checks string helpers and composite formatting by comparing results with literal expectations.
 * The calls work on their arguments alone, so the tests need no fixture or set order. Apart from
 * ordinary results they pin down edge cases: empty and null text, malformed patterns, numbers out
 * of range and very long input.
 */
#include "foundation/CompositeFormat.h"
#include "foundation/StringUtils.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(StringUtilsTest, ListsAndJoins) {
    EXPECT_EQ(StringUtils::GetString2List("A,,b,C", ',', true), (std::vector<std::string>{"a", "b", "c"}));
    // Letters past ASCII are lower-cased too; ideographs have no case.
    EXPECT_EQ(StringUtils::GetString2List("ÄÖ,ΣΑ,Ж,中文", ',', true),
              (std::vector<std::string>{"äö", "σα", "ж", "中文"}));
    // Empty pieces are dropped here, whereas GetString2Array below keeps them and splits at any
    // one of the given characters.
    EXPECT_EQ(StringUtils::GetSubStringList(",x,", ','), (std::vector<std::string>{"x"}));
    EXPECT_EQ(StringUtils::GetList2String({"a", "b"}, ", "), "a, b");
    EXPECT_EQ(StringUtils::GetList2String({"a", "b"}), "ab");
    EXPECT_EQ(StringUtils::GetString2Array("a,;b,", ",;"), (std::vector<std::string>{"a", "", "b", ""}));
    // Joins the values in the order given; sorting by key would have produced 5,7.
    EXPECT_EQ(StringUtils::GetArrayValueStr({{2, 7}, {1, 5}}), "7,5");
    EXPECT_EQ(StringUtils::GetArrayValueStr({}), "");
    // Cuts at the last occurrence of the mark and drops what follows it too. Without a mark the
    // text stays whole, as the next check shows.
    EXPECT_EQ(StringUtils::DelLastChar("a,b,c", ","), "a,b");
    EXPECT_EQ(StringUtils::DelLastComma("abc"), "abc");
    // The separators appear in the result because the pattern puts them in a capture group.
    EXPECT_EQ(StringUtils::SplitMulti("a1b22c", "(\\d+)"),
              (std::vector<std::string>{"a", "1", "b", "22", "c"}));
    EXPECT_TRUE(StringUtils::SplitMulti("", ",").empty());
}

TEST(StringUtilsTest, WidthsAndClipping) {
    const std::string ascii = " !Az~";
    EXPECT_EQ(StringUtils::ToSBC(ascii), "\u3000！Ａｚ～");
    EXPECT_EQ(StringUtils::ToDBC(StringUtils::ToSBC(ascii)), ascii);
    // A wide character counts as two: 1 + 1 + 2 + 2.
    EXPECT_EQ(StringUtils::StrLength("ab中文"), 6);
    // Limits 4 and 5 both keep five letters, but only 5 appends the ellipsis.
    EXPECT_EQ(StringUtils::ClipString("abcdef", 4), "abcde");
    EXPECT_EQ(StringUtils::ClipString("abcdef", 5), "abcde…");
    EXPECT_EQ(StringUtils::ClipString("ab", 5), "ab");
}

TEST(StringUtilsTest, PatternsChecksAndMarkup) {
    // Starts non-empty so that the check after the first call proves that success clears it.
    std::string error = "x";
    // The pattern without its separators must be as long as the input: nine characters less one
    // dash is eight.
    EXPECT_EQ(StringUtils::GetNewStyle("12345678", "1234-5678", "-", error), "1234-5678");
    EXPECT_EQ(error, "");
    EXPECT_EQ(StringUtils::GetNewStyle("123", "1234-5678", "-", error), "");
    EXPECT_EQ(error, "样式格式的长度与输入的字符长度不符，请重新输入");
    EXPECT_EQ(StringUtils::GetNewStyle(std::string_view(), "1-2", "-", error), "");
    EXPECT_EQ(error, "请输入需要划分格式的字符串");
    EXPECT_EQ(StringUtils::SqlSafeString("it's \"x\"", false), "it&#39;s &#34;x&#34;");
    EXPECT_EQ(StringUtils::SqlSafeString("it's \"x\"", true), "its x");
    EXPECT_TRUE(StringUtils::IsNumberId("007"));
    EXPECT_FALSE(StringUtils::IsNumberId("12a"));
    EXPECT_FALSE(StringUtils::IsNumberId(""));
    EXPECT_EQ(StringUtils::StrToId("42"), 42);
    // The number does not fit in 32 bits and yields 0 instead of a wrapped value.
    EXPECT_EQ(StringUtils::StrToId("99999999999"), 0);
    EXPECT_FALSE(StringUtils::QuickValidate("([", "x")) << "a bad pattern matches nothing";
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(std::any()));
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(std::any(std::string(" \t "))));
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(StringUtils::DBNull{}));
    EXPECT_FALSE(StringUtils::IsNullOrEmpty(std::string("x")));
    EXPECT_FALSE(StringUtils::IsNullOrEmpty(3));
    // Entities are removed, not decoded, so the spaces on both sides of the ampersand remain as
    // two. The script body goes along with its tags.
    EXPECT_EQ(StringUtils::HtmlToTxt("<p class=\"a\">Hi &amp; <b>you</b></p><script>x()</script>"),
              "Hi  you");
}

TEST(StringUtilsTest, HostileInputNeitherHangsNorOverflows) {
    const auto start = std::chrono::steady_clock::now();
    // Unclosed brackets in this number would exhaust the stack of a parser that recursed once per
    // bracket.
    std::string deep(200000, '<');
    deep += std::string(200000, 'a');
    EXPECT_EQ(StringUtils::HtmlToTxt(deep), std::string(200000, 'a'));
    // Builds 80,000 characters of quotes that never pair up properly. For this input and the two
    // nested-repeat patterns only the return matters, so the results are discarded.
    std::string attrs = "<a ";
    for (int i = 0; i < 20000; ++i) attrs += "b=\"'";
    (void)StringUtils::HtmlToTxt(attrs);
    (void)StringUtils::QuickValidate("(a+)+$", std::string(5000, 'a') + "!");
    (void)StringUtils::SplitMulti(std::string(100000, 'x'), "(x*)*y");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(CompositeFormatTest, PlaceholdersInTheInvariantCulture) {
    using Foundation::FormatComposite;
    EXPECT_EQ(FormatComposite("{0:00}:{1:00}", {5, 61}), "05:61");
    // The double nearest to 1.005 lies slightly below it, so two decimals give 1.00.
    EXPECT_EQ(FormatComposite("{0:F2}", {1.005}), "1.00");
    EXPECT_EQ(FormatComposite("{0:F2}", {2.5f}), "2.50");
    // A positive width aligns to the right, a negative one to the left.
    EXPECT_EQ(FormatComposite("{0,5}|{1,-3}|", {std::string("ab"), 7}), "   ab|7  |");
    EXPECT_EQ(FormatComposite("{{{0}}}", {1}), "{1}");
    EXPECT_EQ(FormatComposite("{0:N0}", {1234567}), "1,234,567");
    // The precision counts digits only; the sign comes on top.
    EXPECT_EQ(FormatComposite("{0:D3}", {-5}), "-005");
    EXPECT_EQ(FormatComposite("{0:X2}", {255}), "FF");
    // Formatted as a float: widened to double it would show further digits.
    EXPECT_EQ(FormatComposite("{0}", {0.1f}), "0.1");
    // The index is past the single argument; the next two are an unclosed placeholder and a lone
    // closing brace.
    EXPECT_THROW(FormatComposite("{1}", {1}), Foundation::FormatError);
    EXPECT_THROW(FormatComposite("{0", {1}), Foundation::FormatError);
    EXPECT_THROW(FormatComposite("}", {}), Foundation::FormatError);
}
