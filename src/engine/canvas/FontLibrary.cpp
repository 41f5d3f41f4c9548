/*
 * Turns text into placed glyphs, and glyphs into pixels of one shared texture. shape gives each
 * character a face, shapes runs of equal face and returns measures in em; glyph then rasterises a
 * glyph id at a pixel size and packs it into the atlas. Faces are only ever added to faces_, so an
 * index into it links the two steps and stays valid in the caches. Failed look-ups are cached too,
 * which spares repeated fontconfig searches. When the atlas is full, clearAtlas empties it and
 * raises generation_, and glyphs have to be asked for again.
 */
#include "engine/canvas/FontLibrary.h"

#include "engine/core/Log.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cstring>

namespace engine::ui {

// One font file opened twice: ft rasterises and hb shapes. hb reads its own blob rather than ft,
// so neither handle depends on the other's lifetime.
struct FontLibrary::Face {
    std::string path;
    int index = 0;
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    // The size last set on ft, so that glyph can skip setting it again.
    int pixelSize = 0;
    FaceMetrics metrics;
    ~Face() {
        if (hb) hb_font_destroy(hb);
        if (ft) FT_Done_Face(ft);
    }
};

namespace {
FT_Library lib(void* p) {
    return static_cast<FT_Library>(p);
}

bool isSpaceLike(char32_t c) {
    return c == ' ' || c == 0x3000 || c == '\t' || c == 0xA0;
}
}  // namespace

// Takes a lead byte, then adds six bits for each continuation byte. For E4 BD A0 the lead leaves
// 4, BD makes it 0x13D and A0 makes it 0x4F60.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // A stray continuation byte, or a lead from F8 up, gets length 0 and counts as malformed.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1f) : len == 3 ? (b & 0x0f) : (b & 0x07);
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cb >> 6) != 2) ok = false;
            c = (c << 6) | (cb & 0x3f);
        }
        if (ok && (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so reading resumes right after it: E4 41 gives U+FFFD and
            // then 'A'.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// Built on first use and destroyed at program exit, which is why the GPU texture has its own
// earlier release in releaseGpu.
FontLibrary& FontLibrary::get() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) Log::error("FreeType did not start");
    ft_ = l;
    pixels_ = std::make_shared<engine::Image>();
    pixels_->width = kAtlasSize;
    pixels_->height = kAtlasSize;
    pixels_->rgba.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4, 0);
    // White with zero alpha throughout. Glyphs write alpha alone, so filtering at their edges
    // mixes in no dark colour.
    for (std::size_t i = 0; i < pixels_->rgba.size(); i += 4) std::memset(&pixels_->rgba[i], 255, 3);
    atlas_ = std::make_shared<UiTexture>();
    atlas_->pixels = pixels_;
}

FontLibrary::~FontLibrary() {
    // Faces go first: FT_Done_FreeType also frees the faces still open, and ~Face would then
    // release them a second time.
    faces_.clear();
    if (ft_) FT_Done_FreeType(lib(ft_));
    // Fontconfig's own tables, kept since the first look-up.
    FcFini();
}

void FontLibrary::setLanguage(std::string tag) {
    // Setting the same tag again must not raise generation_, or texts would be made again for
    // nothing.
    if (tag == language_) return;
    language_ = std::move(tag);
    // Texts already made took their CJK characters from the old language's face.
    ++generation_;
}

// Returns the index in faces_ of fontconfig's best match, or -1 when the default face cannot be
// opened either. Specs that lead to the same file and index share one Face.
int FontLibrary::faceFor(std::string_view spec) {
    if (auto it = bySpec_.find(spec); it != bySpec_.end()) return it->second;
    int found = -1;
    const std::string s(spec);
    if (FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(s.c_str()))) {
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result;
        if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                // file points into match, so the path is copied before match is destroyed.
                const std::string path(reinterpret_cast<const char*>(file));
                for (std::size_t i = 0; i < faces_.size(); ++i)
                    if (faces_[i]->path == path && faces_[i]->index == index) found = static_cast<int>(i);
                if (found < 0) {
                    auto face = std::make_unique<Face>();
                    face->path = path;
                    face->index = index;
                    if (FT_New_Face(lib(ft_), path.c_str(), index, &face->ft) == 0) {
                        hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
                        hb_face_t* hf = hb_face_create(blob, static_cast<unsigned>(index));
                        // The HarfBuzz face holds its own reference to the blob, as the font does
                        // to the face, so the local references can go at once.
                        hb_blob_destroy(blob);
                        face->hb = hb_font_create(hf);
                        const int upem = static_cast<int>(hb_face_get_upem(hf));
                        hb_face_destroy(hf);
                        // Makes HarfBuzz answer in the font's design units: at 1000 units per em,
                        // an advance of 600 later divides to 0.6 em.
                        hb_font_set_scale(face->hb, upem, upem);
                        hb_font_extents_t ext{};
                        if (hb_font_get_h_extents(face->hb, &ext)) {
                            const float u = static_cast<float>(upem);
                            face->metrics = {static_cast<float>(ext.ascender) / u,
                                             static_cast<float>(ext.descender) / u,
                                             static_cast<float>(ext.line_gap) / u};
                        }
                        faces_.push_back(std::move(face));
                        found = static_cast<int>(faces_.size() - 1);
                    } else {
                        Log::error("cannot open the font '{}'", path);
                    }
                }
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
    }
    if (found < 0 && spec != kDefaultFamily) {
        Log::warning("no font for '{}'; the game's face stands in", spec);
        found = faceFor(kDefaultFamily);
    }
    bySpec_[s] = found;
    return found;
}

// Tags match by prefix: zh-Hant-HK gives TC, while zh-Hans, plain zh and languages such as en stay
// with SC.
int FontLibrary::cjkFace() {
    const std::string& l = language_;
    std::string_view region = "SC";
    if (l.starts_with("zh-Hant") || l.starts_with("zh-TW") || l.starts_with("zh-HK") ||
        l.starts_with("zh-MO"))
        region = "TC";
    else if (l.starts_with("ja"))
        region = "JP";
    else if (l.starts_with("ko"))
        region = "KR";
    return faceFor(std::string("Noto Sans CJK ") + std::string(region) + ":style=Bold");
}

// Asks fontconfig for a bold face that covers c and remembers the answer for each character,
// including -1 for none.
int FontLibrary::fallbackFor(char32_t c) {
    if (auto it = fallback_.find(c); it != fallback_.end()) return it->second;
    int found = -1;
    FcPattern* pat = FcPatternCreate();
    FcCharSet* cs = FcCharSetCreate();
    FcCharSetAddChar(cs, c);
    FcPatternAddCharSet(pat, FC_CHARSET, cs);
    FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* name = FcNameUnparse(match);
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            const std::string path(reinterpret_cast<const char*>(file));
            for (std::size_t i = 0; i < faces_.size() && found < 0; ++i)
                if (faces_[i]->path == path && faces_[i]->index == index) found = static_cast<int>(i);
            // The unparsed pattern serves as the spec, so a newly found face is opened and cached
            // by faceFor like any other.
            if (found < 0 && name) found = faceFor(reinterpret_cast<const char*>(name));
        }
        if (name) FcStrFree(name);
        FcPatternDestroy(match);
    }
    FcCharSetDestroy(cs);
    FcPatternDestroy(pat);
    // Fontconfig returns its nearest match even when that lacks the character, so the face itself
    // has the last word.
    if (found >= 0 && !hasGlyph(found, c)) found = -1;
    fallback_[c] = found;
    return found;
}

// Glyph 0 is the font's missing-glyph box and counts as absent. An index of -1 is accepted and
// gives false.
bool FontLibrary::hasGlyph(int face, char32_t c) {
    if (face < 0 || face >= static_cast<int>(faces_.size())) return false;
    hb_codepoint_t g = 0;
    return hb_font_get_nominal_glyph(faces_[static_cast<std::size_t>(face)]->hb, c, &g) && g != 0;
}

FaceMetrics FontLibrary::metrics(std::string_view family) {
    const int f = faceFor(family.empty() ? kDefaultFamily : family);
    return f >= 0 ? faces_[static_cast<std::size_t>(f)]->metrics : FaceMetrics{};
}

std::vector<ShapedGlyph> FontLibrary::shape(std::u32string_view text, std::string_view family) {
    std::vector<ShapedGlyph> out;
    if (text.empty()) return out;
    const int primary = faceFor(family.empty() ? kDefaultFamily : family);
    if (primary < 0) return out;
    const int cjk = cjkFace();
    // Each character takes the first face that has it; spaces stay with the run they are in.
    std::vector<int> faceOf(text.size(), primary);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // Keeps "CJK, space, CJK" as one run instead of three when the primary face also has the
        // space.
        if (isSpaceLike(c) && i > 0 && hasGlyph(faceOf[i - 1], c)) {
            faceOf[i] = faceOf[i - 1];
        } else if (hasGlyph(primary, c)) {
            faceOf[i] = primary;
        } else if (hasGlyph(cjk, c)) {
            faceOf[i] = cjk;
        } else {
            const int f = fallbackFor(c);
            // With no face at all for it, the character stays with the primary one, which draws
            // its missing-glyph box.
            faceOf[i] = f >= 0 ? f : primary;
        }
    }
    hb_buffer_t* buf = hb_buffer_create();
    const hb_language_t lang = hb_language_from_string(language_.c_str(), -1);
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start + 1;
        while (end < text.size() && faceOf[end] == faceOf[start]) ++end;
        const Face& face = *faces_[static_cast<std::size_t>(faceOf[start])];
        hb_buffer_clear_contents(buf);
        // The whole text is passed with the run's range, so HarfBuzz sees the neighbouring
        // characters and its clusters index the full text, not the run.
        hb_buffer_add_codepoints(buf, reinterpret_cast<const hb_codepoint_t*>(text.data()),
                                 static_cast<int>(text.size()), static_cast<unsigned>(start),
                                 static_cast<int>(end - start));
        // Clearing the contents also resets these properties, so each run sets them again. The
        // guess below fills in only what is unset, here the script.
        hb_buffer_set_direction(buf, HB_DIRECTION_LTR);
        hb_buffer_set_language(buf, lang);
        hb_buffer_guess_segment_properties(buf);
        hb_shape(face.hb, buf, nullptr, 0);
        unsigned n = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
        int xs = 0, ys = 0;
        hb_font_get_scale(face.hb, &xs, &ys);
        const float upem = static_cast<float>(xs > 0 ? xs : 1000);
        for (unsigned i = 0; i < n; ++i) {
            out.push_back(
                {faceOf[start], info[i].codepoint, info[i].cluster,
                 static_cast<float>(pos[i].x_advance) / upem,
                 Vec2(static_cast<float>(pos[i].x_offset), static_cast<float>(pos[i].y_offset)) / upem});
        }
        start = end;
    }
    hb_buffer_destroy(buf);
    return out;
}

// Fills shelves from left to right. With shelfX_ at 2000, a width of 60 would reach 2060, past
// 2048, so a new shelf starts below the tallest item of the old one.
bool FontLibrary::pack(int w, int h, int& x, int& y) {
    if (w > kAtlasSize || h > kAtlasSize) return false;
    if (shelfX_ + w > kAtlasSize) {
        shelfY_ += shelfH_;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (shelfY_ + h > kAtlasSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

void FontLibrary::clearAtlas() {
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfH_ = 0;
    for (std::size_t i = 3; i < pixels_->rgba.size(); i += 4) pixels_->rgba[i] = 0;
    ++generation_;
    // An empty dirty range together with a new version stands for a full upload.
    atlas_->dirtyTop = atlas_->dirtyBottom = 0;
    ++atlas_->version;
}

// Failures and blank glyphs are cached as empty entries. The returned reference lives until
// clearAtlas, which a later call may trigger.
const AtlasGlyph& FontLibrary::glyph(int faceIndex, std::uint32_t glyphId, int pixelSize, int outlinePixels) {
    const Key key{faceIndex, glyphId, pixelSize, outlinePixels};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    AtlasGlyph g;
    if (faceIndex < 0 || faceIndex >= static_cast<int>(faces_.size())) return glyphs_[key] = g;
    Face& face = *faces_[static_cast<std::size_t>(faceIndex)];
    if (face.pixelSize != pixelSize) {
        FT_Set_Pixel_Sizes(face.ft, 0, static_cast<FT_UInt>(pixelSize));
        face.pixelSize = pixelSize;
    }
    FT_Glyph ftGlyph = nullptr;
    // Bitmap strikes are refused because the stroker needs outlines; hinting is off so that shapes
    // stay in step with the unhinted advances from shape.
    if (FT_Load_Glyph(face.ft, glyphId, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face.ft->glyph, &ftGlyph) != 0)
        return glyphs_[key] = g;
    if (outlinePixels > 0 && ftGlyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(lib(ft_), &stroker) == 0) {
            // The radius is in 1/64 pixel: an outline of 3 pixels is 192.
            FT_Stroker_Set(stroker, outlinePixels * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                           0);
            // Replaces the glyph with its outer border, a filled shape grown on every side rather
            // than a ring.
            FT_Glyph_StrokeBorder(&ftGlyph, stroker, 0, 1);
            FT_Stroker_Done(stroker);
        }
    }
    // On success the outline is freed and replaced by the bitmap; on failure it is still owned
    // here and must be released.
    if (FT_Glyph_To_Bitmap(&ftGlyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(ftGlyph);
        return glyphs_[key] = g;
    }
    auto* bg = reinterpret_cast<FT_BitmapGlyph>(ftGlyph);
    const FT_Bitmap& bm = bg->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    if (w > 0 && h > 0) {
        int x = 0, y = 0;
        // The 2 extra leave one clear pixel on each side, so filtering does not pick up a
        // neighbour.
        if (!pack(w + 2, h + 2, x, y)) {
            clearAtlas();
            // Failing in an empty atlas means the glyph is itself too big, so it is kept as empty.
            if (!pack(w + 2, h + 2, x, y)) {
                FT_Done_Glyph(ftGlyph);
                return glyphs_[key] = g;
            }
        }
        for (int row = 0; row < h; ++row) {
            for (int col = 0; col < w; ++col) {
                std::uint8_t a = 0;
                const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
                if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                    a = (src[col >> 3] & (0x80 >> (col & 7))) ? 255 : 0;
                else
                    a = src[col];
                const std::size_t at = (static_cast<std::size_t>(y + 1 + row) * kAtlasSize +
                                        static_cast<std::size_t>(x + 1 + col)) *
                                       4;
                pixels_->rgba[at + 3] = a;
            }
        }
        // Only the changed rows go up to the GPU, unless everything already has to.
        if (atlas_->uploaded == atlas_->version) {
            atlas_->dirtyTop = y;
            atlas_->dirtyBottom = y + h + 2;
            ++atlas_->version;
        } else if (atlas_->dirtyBottom > atlas_->dirtyTop) {
            // While an upload is pending the range only widens: rows 100 to 140 and then 60 to 90
            // give 60 to 140. An empty range already means everything and is left so.
            atlas_->dirtyTop = std::min(atlas_->dirtyTop, y);
            atlas_->dirtyBottom = std::max(atlas_->dirtyBottom, y + h + 2);
        }
        // Leaves out the margin, so the rectangle covers just the bitmap.
        g.pixels = {static_cast<float>(x + 1), static_cast<float>(y + 1), static_cast<float>(w),
                    static_cast<float>(h)};
        g.bearing = {static_cast<float>(bg->left), static_cast<float>(bg->top)};
        g.empty = false;
    }
    FT_Done_Glyph(ftGlyph);
    return glyphs_[key] = g;
}

}  // namespace engine::ui
