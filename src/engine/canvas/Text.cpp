/*
 * Turns a string and its style into glyph quads, and measures it for the layout system. Setters
 * store a value and mark the mesh dirty; populateMesh later lays the text out and adds the shadow,
 * outline and face quads from the shared glyph atlas. Glyphs are rasterised for their scale on
 * screen, so the mesh depends on that scale as well as on the atlas generation. Preferred sizes
 * take a separate path, which keeps one key per axis and measures again when that key differs.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/Canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::ui {

void Text::describe(Fields<Text>& f) {
    f("text", &Text::text_)("font", &Text::font_)("fontSize", &Text::fontSize_)(
        "lineSpacing", &Text::lineSpacing_)("alignment", &Text::alignment_)(
        "horizontalOverflow", &Text::hOverflow_)("verticalOverflow", &Text::vOverflow_)(
        "resizeTextForBestFit", &Text::bestFit_)("resizeTextMinSize", &Text::minSize_)(
        "resizeTextMaxSize", &Text::maxSize_)("outlineColor", &Text::outlineColor_)(
        "outlineWidth", &Text::outlineWidth_)("shadowColor", &Text::shadowColor_)("shadowOffset",
                                                                                  &Text::shadowOffset_);
}

void Text::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    setVerticesDirty();
}
void Text::setFont(std::string family) {
    font_ = std::move(family);
    setVerticesDirty();
}
// A size of 0 would make the line height 0, by which layoutText divides when it truncates.
void Text::setFontSize(int size) {
    fontSize_ = std::max(1, size);
    setVerticesDirty();
}
void Text::setAlignment(TextAnchor a) {
    alignment_ = a;
    setVerticesDirty();
}
void Text::setResizeTextForBestFit(bool v) {
    bestFit_ = v;
    setVerticesDirty();
}
void Text::setResizeTextRange(int minSize, int maxSize) {
    minSize_ = std::max(1, minSize);
    maxSize_ = std::max(minSize_, maxSize);
    setVerticesDirty();
}
void Text::setOutline(Color c, float width) {
    outlineColor_ = c;
    outlineWidth_ = std::max(0.0f, width);
    setVerticesDirty();
}
void Text::setShadow(Color c, Vec2 offset) {
    shadowColor_ = c;
    shadowOffset_ = offset;
    setVerticesDirty();
}

TextSettings Text::settings() const {
    TextSettings s;
    s.family = font_;
    s.fontSize = static_cast<float>(fontSize_);
    s.lineSpacing = lineSpacing_;
    s.alignment = alignment_;
    s.wrap = hOverflow_ == HorizontalOverflow::Wrap;
    s.truncate = vOverflow_ == VerticalOverflow::Truncate;
    s.bestFit = bestFit_;
    s.minSize = static_cast<float>(minSize_);
    s.maxSize = static_cast<float>(maxSize_);
    return s;
}

const TextLayout& Text::layout() {
    mesh();
    return layout_;
}

UiTexture* Text::mainTexture() const {
    return &FontLibrary::get().atlas();
}

float Text::rasterScale() const {
    const Canvas* c = canvas();
    const float canvasScale = c ? c->pixelScale() : Screen::pixelScale();
    // Dividing by the root canvas's scale leaves what was set below it: 1.5 under a root of 0.5 is
    // 3, and a canvas at 2 pixels per unit then gives 6. A root scale of 0 counts the text's own
    // scale as 1.
    const Vec3 s = transform().lossyScale();
    const float rootScale = c ? c->rootCanvas()->transform().lossyScale().x : 1;
    // Real pixels per unit of this text: the canvas's, and any scale set below the canvas.
    return canvasScale * (rootScale != 0 ? std::abs(s.x / rootScale) : 1);
}

unsigned long Text::meshKey() const {
    float scale = rasterScale();
    std::uint32_t bits = 0;
    std::memcpy(&bits, &scale, sizeof bits);
    return (static_cast<unsigned long>(FontLibrary::get().generation()) << 32) ^ bits;
}

namespace {
// The separators keep neighbouring fields from running together, as size 1 with spacing 21 would
// with size 12 and spacing 1.
std::string measureKey(const std::string& text, const TextSettings& s, float width) {
    return fmt::format("{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}", text, s.family, s.fontSize, s.lineSpacing,
                       s.wrap, width, FontLibrary::get().generation());
}
}  // namespace

void Text::calculateLayoutInputHorizontal() {
    TextSettings s = settings();
    s.bestFit = false;
    std::string key = measureKey(text_, s, 0);
    if (key == measuredKey_[0]) return;
    preferred_.x = measureText(text_, s, 0).x;
    measuredKey_[0] = std::move(key);
}

void Text::calculateLayoutInputVertical() {
    TextSettings s = settings();
    s.bestFit = false;
    const RectTransform* rt = rectTransform();
    // The width passed on decides the wrapping, 0 meaning none, so the rectangle must have its
    // final width before this runs, or the height is that of other line breaks.
    const float w = rt && s.wrap ? rt->rect().width : 0;
    std::string key = measureKey(text_, s, w);
    if (key == measuredKey_[1]) return;
    preferred_.y = measureText(text_, s, w).y;
    measuredKey_[1] = std::move(key);
}

void Text::glyphQuads(VertexHelper& vh, const TextLayout& l, int outlinePx, Vec2 offset, Color c,
                      float scale) {
    FontLibrary& fonts = FontLibrary::get();
    // The raster size is a whole number and k scales it back to units: size 32 at scale 1.5 uses
    // 48 px glyphs with k about 0.667. Past 512 px the glyph is stretched instead.
    const int px = std::clamp(static_cast<int>(std::lround(l.fontSize * scale)), 1, 512);
    const float k = l.fontSize / static_cast<float>(px);  // units per raster pixel
    const float inv = 1.0f / static_cast<float>(FontLibrary::kAtlasSize);
    for (std::size_t i = 0; i < l.glyphs.size(); ++i) {
        const PlacedGlyph& g = l.glyphs[i];
        const AtlasGlyph& a = fonts.glyph(g.face, g.glyph, px, outlinePx);
        if (a.empty) continue;
        quadGlyphs_.push_back(static_cast<int>(i));
        // bearing.y locates the glyph's top edge, so the height is taken off to reach the bottom:
        // 40 and 48 px at k 0.5 span from 4 units below the pen to 20 above.
        const Vec2 lo(g.pen.x + offset.x + a.bearing.x * k,
                      g.pen.y + offset.y + (a.bearing.y - a.pixels.height) * k);
        const Vec2 hi = lo + a.pixels.size() * k;
        // Atlas rows run from the top: the glyph's top is its first row.
        const Vec2 uvLo(a.pixels.x * inv, (a.pixels.y + a.pixels.height) * inv);
        const Vec2 uvHi((a.pixels.x + a.pixels.width) * inv, a.pixels.y * inv);
        vh.addRect(lo, hi, uvLo, uvHi, c);
    }
}

void Text::populateMesh(VertexHelper& vh) {
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    // Read before any glyph is requested, so that an atlas cleared during one of the passes shows
    // as a different number below.
    const unsigned gen = FontLibrary::get().generation();
    layout_ = layoutText(text_, settings(), r);
    quadGlyphs_.clear();
    if (layout_.glyphs.empty()) return;
    const float scale = std::max(rasterScale(), 0.01f);
    const int outlinePx =
        outlineWidth_ > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * scale))) : 0;
    const bool shadow = shadowColor_.w > 0 && shadowOffset_ != Vec2(0);
    // Two tries at most, so a text that overfills the atlas by itself cannot loop forever.
    for (int attempt = 0; attempt < 2; ++attempt) {
        vh.clear();
        quadGlyphs_.clear();
        // The passes go in back to front. The shadow takes the outline's width to match the whole
        // shape, and its alpha follows the text's: 0.5 at text alpha 0.4 gives 0.2.
        if (shadow)
            glyphQuads(vh, layout_, outlinePx, shadowOffset_, shadowColor_ * Color(1, 1, 1, color_.w), scale);
        if (outlinePx > 0)
            glyphQuads(vh, layout_, outlinePx, Vec2(0), outlineColor_ * Color(1, 1, 1, color_.w), scale);
        glyphQuads(vh, layout_, 0, Vec2(0), color_, scale);
        // The atlas filled up and was cleared half way: make every glyph again in the new one.
        if (FontLibrary::get().generation() == gen) break;
    }
}

}  // namespace engine::ui
