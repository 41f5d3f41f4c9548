// Fonts for the UI: faces found through fontconfig, shaped with HarfBuzz and rasterised
// with FreeType into one glyph atlas that every text shares.
//
// A text names a family (the game's bold face by default). Characters that face lacks come
// from the CJK face of the current language (Simplified or Traditional Chinese, Japanese or
// Korean), then from whatever face fontconfig finds for them.
#pragma once

#include "engine/canvas/Screen.h"
#include "engine/canvas/UiTexture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct ShapedGlyph {
    int face = 0;
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;  // index of the first character it draws
    float advance = 0;          // in em
    Vec2 offset{0};             // in em
};

struct AtlasGlyph {
    Rect pixels;        // in the atlas, origin top left
    Vec2 bearing{0};    // left and top of the bitmap from the pen, in raster pixels
    bool empty = true;  // nothing to draw (spaces)
};

struct FaceMetrics {
    float ascender = 0.8f;  // in em
    float descender = -0.2f;
    float lineGap = 0;
    float lineHeight() const { return ascender - descender + lineGap; }
};

class FontLibrary {
public:
    static constexpr int kAtlasSize = 2048;
    // The game's face: bold and friendly, clear in big outlined numerals.
    static constexpr std::string_view kDefaultFamily = "Noto Sans:style=Bold";

    static FontLibrary& get();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // A language tag ("en", "zh-Hans", "zh-Hant", "zh-TW", "ja", "ko") picks the CJK face.
    void setLanguage(std::string tag);
    const std::string& language() const { return language_; }

    // Shapes one paragraph (no line breaks) in the family; the empty family is the game's.
    std::vector<ShapedGlyph> shape(std::u32string_view text, std::string_view family);
    FaceMetrics metrics(std::string_view family);

    // The glyph rasterised at `pixelSize` with an outline of `outlinePixels` around it.
    const AtlasGlyph& glyph(int face, std::uint32_t glyph, int pixelSize, int outlinePixels);
    UiTexture& atlas() { return *atlas_; }
    // Bumped whenever the atlas was cleared for room (glyphs taken before then are gone) and
    // when the language changes: texts made before then are made again.
    unsigned generation() const { return generation_; }
    // Lets go of the atlas's GPU texture, while a GL context still lives.
    void releaseGpu() { atlas_->gpu.reset(); }

private:
    FontLibrary();
    struct Face;
    int faceFor(std::string_view spec);
    int fallbackFor(char32_t c);
    int cjkFace();
    bool hasGlyph(int face, char32_t c);
    bool pack(int w, int h, int& x, int& y);
    void clearAtlas();

    void* ft_ = nullptr;  // FT_Library
    std::vector<std::unique_ptr<Face>> faces_;
    std::map<std::string, int, std::less<>> bySpec_;
    std::map<char32_t, int> fallback_;
    std::string language_ = "en";
    std::shared_ptr<UiTexture> atlas_;
    std::shared_ptr<engine::Image> pixels_;
    struct Key {
        int face;
        std::uint32_t glyph;
        int size;
        int outline;
        auto operator<=>(const Key&) const = default;
    };
    std::map<Key, AtlasGlyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    unsigned generation_ = 1;
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view s);

}  // namespace engine::ui
