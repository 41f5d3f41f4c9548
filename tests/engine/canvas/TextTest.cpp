#include "CanvasFixture.h"

#include "engine/canvas/FontLibrary.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace canvastest {

using TextTest = CanvasFixture;

namespace {
// The lines of a layout as the pen's heights group them.
std::size_t lineCount(const TextLayout& l) {
    return l.lineWidths.size();
}
}  // namespace

TEST_F(TextTest, LatinWrapsAtSpacesAndCjkBetweenCharacters) {
    FontLibrary::get().setLanguage("zh-Hans");
    TextSettings s;
    s.fontSize = 40;
    s.truncate = false;
    const Rect narrow{-150, -500, 300, 1000};

    const TextLayout latin = layoutText("Destroy every tower before the timer ends", s, narrow);
    EXPECT_GT(lineCount(latin), 2u);
    for (float w : latin.lineWidths) EXPECT_LE(w, 300.5f);
    const TextLayout single = layoutText("Destroy", s, narrow);
    EXPECT_EQ(lineCount(single), 1u);
    const TextLayout unbroken = layoutText("Destroy every tower", s, {0, 0, 10000, 1000});
    EXPECT_EQ(lineCount(unbroken), 1u);
    EXPECT_GT(unbroken.width, 300);

    const TextLayout cjk = layoutText("摧毁所有建筑物以获得更多的金币奖励", s, narrow);
    EXPECT_GT(lineCount(cjk), 1u);
    for (std::size_t i = 0; i < cjk.lineWidths.size(); ++i) {
        EXPECT_LE(cjk.lineWidths[i], 300.5f);
        // Lines but the last are full: CJK breaks between any two characters.
        if (i + 1 < cjk.lineWidths.size()) {
            EXPECT_GT(cjk.lineWidths[i], 300 - 41);
        }
    }
    // Every character found a glyph (no empty boxes from a face without CJK).
    for (const auto& g : cjk.glyphs) EXPECT_NE(g.glyph, 0u);

    // Latin wider than the line with no space breaks where it must.
    const TextLayout longWord = layoutText("Supercalifragilisticexpialidocious", s, narrow);
    EXPECT_GT(lineCount(longWord), 1u);
    for (float w : longWord.lineWidths) EXPECT_LE(w, 300.5f);
}

namespace {
// The characters of each line of a layout, top line first.
std::vector<std::u32string> linesOf(const TextLayout& l, std::string_view text) {
    const std::u32string chars = decodeUtf8(text);
    std::vector<std::pair<float, std::u32string>> lines;  // baseline, characters
    for (const auto& g : l.glyphs) {
        if (lines.empty() || std::abs(lines.back().first - g.pen.y) > 1) lines.push_back({g.pen.y, {}});
        lines.back().second += chars[static_cast<std::size_t>(g.character)];
    }
    std::vector<std::u32string> out;
    for (auto& [y, line] : lines) out.push_back(std::move(line));
    return out;
}
}  // namespace

TEST_F(TextTest, LinesBreakWhereTheLanguageAllows) {
    TextSettings s;
    s.fontSize = 40;
    s.truncate = false;
    struct Case {
        const char* language;
        std::string_view text;
    };
    const Case cases[] = {
        {"ko", "네트워크를 확인하고 다시 시도하세요."},
        {"ko", "건물 부수기가 즐거웠다면 별 다섯 개를 주세요!"},
        {"ja", "接続を確認してもう一度お試しください。"},
        {"ja", "ちょっと「テスト」です、ね。ビルを壊しましょう！"},
    };
    const std::u32string noStart = U"。、！？」』）ゃゅょっャュョッー";
    for (const auto& c : cases) {
        FontLibrary::get().setLanguage(c.language);
        const std::u32string chars = decodeUtf8(c.text);
        // From about one word's width up to the whole text's.
        for (float width = 220; width <= 1000; width += 10) {
            SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(width));
            const auto lines = linesOf(layoutText(c.text, s, {0, 0, width, 2000}), c.text);
            ASSERT_FALSE(lines.empty());
            std::size_t at = 0;  // where the line starts in the text
            for (std::size_t i = 0; i < lines.size(); ++i) {
                while (chars[at] == U' ') ++at;
                if (i > 0) {
                    EXPECT_EQ(noStart.find(lines[i][0]), std::u32string::npos)
                        << "a line starts with a closing mark";
                    // Korean words are spaced, and a line breaks only between them.
                    if (std::string_view(c.language) == "ko") {
                        EXPECT_EQ(chars[at - 1], U' ');
                    }
                }
                at += lines[i].size();
            }
            // The last line is more than a lone character and its full stop.
            if (lines.size() > 1) {
                const auto& last = lines.back();
                EXPECT_GT(
                    std::count_if(last.begin(), last.end(),
                                  [&](char32_t ch) { return noStart.find(ch) == std::u32string::npos; }),
                    1);
            }
        }
    }
    FontLibrary::get().setLanguage("en");
}

TEST_F(TextTest, BestFitShrinksLongTextAndKeepsShortTextLarge) {
    GameObject* o = rect("Label", nullptr, Vec2(0), Vec2(300, 120));
    auto* text = o->addComponent<Text>();
    text->setResizeTextForBestFit(true);
    text->setResizeTextRange(12, 60);
    text->setText("OK");
    EXPECT_EQ(text->layout().fontSize, 60);
    EXPECT_TRUE(text->layout().fits);

    text->setText("Watch a short video to double every reward of this stage and keep your streak");
    const TextLayout& l = text->layout();
    EXPECT_LT(l.fontSize, 40);
    EXPECT_GE(l.fontSize, 12);
    EXPECT_TRUE(l.fits);
    EXPECT_LE(l.height, 120.5f);
    // One size up would not fit.
    TextSettings bigger = text->settings();
    bigger.bestFit = false;
    bigger.fontSize = l.fontSize + 1;
    EXPECT_FALSE(layoutText(text->text(), bigger, rectOf(o)->rect()).fits);
}

TEST_F(TextTest, BestFitShrinksAWordBeforeBreakingIt) {
    // A counter's value: a number fits on one line at a smaller size rather than in two halves.
    GameObject* o = rect("Value", nullptr, Vec2(0), Vec2(190, 76));
    auto* text = o->addComponent<Text>();
    text->setResizeTextForBestFit(true);
    text->setResizeTextRange(24, 54);
    text->setText("9989999771118");
    EXPECT_EQ(lineCount(text->layout()), 1u);
    EXPECT_TRUE(text->layout().fits);
    EXPECT_LE(text->layout().width, 190.5f);
    // Too long for the smallest size: broken where it must be, and reported as not fitting.
    text->setText("99900000000000000000000000000000000000000");
    EXPECT_GT(lineCount(text->layout()), 1u);
    EXPECT_FALSE(text->layout().fits);
    // Words still wrap at their spaces, at the largest size.
    auto* label = rect("Label", nullptr, Vec2(0), Vec2(300, 200))->addComponent<Text>();
    label->setResizeTextForBestFit(true);
    label->setResizeTextRange(24, 60);
    label->setText("Hold to build");
    EXPECT_EQ(lineCount(label->layout()), 2u);
    EXPECT_EQ(label->layout().fontSize, 60);
    EXPECT_TRUE(label->layout().fits);
}

TEST_F(TextTest, AlignmentPlacesLinesAndPreferredSizeFeedsTheLayout) {
    GameObject* o = rect("Label", nullptr, Vec2(0), Vec2(600, 200));
    auto* text = o->addComponent<Text>();
    text->setFontSize(50);
    text->setText("12345");
    text->setAlignment(TextAnchor::MiddleRight);
    const TextLayout& l = text->layout();
    ASSERT_FALSE(l.glyphs.empty());
    EXPECT_NEAR(l.glyphs.front().pen.x, 300 - l.width, 0.5f);
    text->calculateLayoutInputHorizontal();
    text->calculateLayoutInputVertical();
    EXPECT_NEAR(text->preferredWidth(), l.width, 0.5f);
    EXPECT_GT(text->preferredHeight(), 50);
    // Outlined numerals draw an outline quad behind each glyph.
    text->setOutline(Color(0, 0, 0, 1), 4);
    EXPECT_EQ(text->mesh().vertices.size(), 2u * 4u * l.glyphs.size());
}

}  // namespace canvastest

namespace canvastest {

TEST_F(TextTest, LanguagePicksTheRegionalCjkFace) {
    FontLibrary& fonts = FontLibrary::get();
    std::vector<int> faces;
    for (const char* lang : {"zh-Hans", "zh-Hant", "ja", "ko"}) {
        fonts.setLanguage(lang);
        const auto glyphs = fonts.shape(U"直", "");
        ASSERT_EQ(glyphs.size(), 1u);
        EXPECT_NE(glyphs[0].glyph, 0u) << lang;
        faces.push_back(glyphs[0].face);
    }
    std::sort(faces.begin(), faces.end());
    EXPECT_EQ(std::unique(faces.begin(), faces.end()) - faces.begin(), 4);
    // Latin stays in the game's face whatever the language.
    const auto latin = fonts.shape(U"A", "");
    fonts.setLanguage("en");
    EXPECT_EQ(fonts.shape(U"A", "")[0].face, latin[0].face);
}

TEST_F(TextTest, ATextOnScreenTakesTheFaceOfANewLanguage) {
    // "設定" reads the same in traditional Chinese and in Japanese, so the text stays as it is.
    FontLibrary& fonts = FontLibrary::get();
    fonts.setLanguage("zh-Hant");
    auto* text = rect("Title", nullptr, Vec2(0), Vec2(400, 100))->addComponent<Text>();
    text->setText("設定");
    const int traditional = text->layout().glyphs.at(0).face;
    fonts.setLanguage("ja");
    const int japanese = fonts.shape(U"設", "").at(0).face;
    ASSERT_NE(japanese, traditional);
    EXPECT_EQ(text->layout().glyphs.at(0).face, japanese);
    fonts.setLanguage("en");
}

}  // namespace canvastest
