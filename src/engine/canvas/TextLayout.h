// Lays a text out in a rectangle: shaped, broken into lines where the language allows it
// (LineBreaks.h), aligned, and shrunk to fit when asked: to a size that keeps every word whole
// where one does.
#pragma once

#include "engine/canvas/FontLibrary.h"
#include "engine/canvas/TextAnchor.h"

#include <string>
#include <vector>

namespace engine::ui {

struct TextSettings {
    std::string family;  // empty: the game's face
    float fontSize = 32;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;      // break lines at the rectangle's width
    bool truncate = true;  // drop lines that fall below the rectangle
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
};

struct PlacedGlyph {
    int face = 0;
    std::uint32_t glyph = 0;
    Vec2 pen{0};        // baseline origin in the rectangle's space
    int character = 0;  // the character of the text it draws, counted in code points
};

struct TextLayout {
    float fontSize = 0;  // the size used, after any shrinking
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
    float width = 0;   // widest line
    float height = 0;  // all lines
    bool fits = true;  // within the rectangle at that size, and no word broken
};

// Lays `text` out in `rect` (the rectangle's space, pivot at the origin).
TextLayout layoutText(std::string_view text, const TextSettings& settings, Rect rect);
// The width of the text unbroken, and the height of it broken at `width` (no wrap when <= 0).
Vec2 measureText(std::string_view text, const TextSettings& settings, float width);

}  // namespace engine::ui
