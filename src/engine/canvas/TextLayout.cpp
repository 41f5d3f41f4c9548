#include "engine/canvas/TextLayout.h"

#include "engine/canvas/LineBreaks.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

struct Line {
    std::size_t begin, end;  // characters of the paragraph
    float width;
    bool forced = false;  // broken inside a word, for want of a place to break
};

struct Paragraph {
    std::size_t start = 0;  // its first character in the whole text
    std::u32string chars;
    std::vector<ShapedGlyph> glyphs;
    std::vector<float> advance;     // per character, in em; a cluster's width sits on its first
    std::vector<bool> breakBefore;  // per character, whether a line may begin there
};

std::vector<Paragraph> shapeParagraphs(std::string_view text, const std::string& family) {
    std::vector<Paragraph> out;
    const std::u32string all = decodeUtf8(text);
    const std::string& language = FontLibrary::get().language();
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = all.find(U'\n', start);
        Paragraph p;
        p.start = start;
        p.chars = all.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        if (!p.chars.empty() && p.chars.back() == U'\r') p.chars.pop_back();
        p.glyphs = FontLibrary::get().shape(p.chars, family);
        p.advance.assign(p.chars.size(), 0);
        for (const auto& g : p.glyphs)
            if (g.cluster < p.advance.size()) p.advance[g.cluster] += g.advance;
        p.breakBefore = lineBreaks(p.chars, language);
        out.push_back(std::move(p));
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    return out;
}

// Greedy breaking at the allowed places; a word longer than the line breaks where it must.
std::vector<Line> breakLines(const Paragraph& p, float size, float maxWidth) {
    std::vector<Line> lines;
    const std::size_t n = p.chars.size();
    if (n == 0) {
        lines.push_back({0, 0, 0});
        return lines;
    }
    auto widthOf = [&](std::size_t b, std::size_t e) {
        while (e > b && isSpace(p.chars[e - 1])) --e;  // trailing spaces take no room
        float w = 0;
        for (std::size_t i = b; i < e; ++i) w += p.advance[i] * size;
        return w;
    };
    std::size_t begin = 0;
    while (begin < n) {
        if (maxWidth <= 0) {
            lines.push_back({begin, n, widthOf(begin, n)});
            break;
        }
        std::size_t lastBreak = 0;  // a break before this character, 0 for none yet
        float w = 0;
        std::size_t i = begin;
        for (; i < n; ++i) {
            if (i > begin && p.breakBefore[i]) lastBreak = i;
            w += p.advance[i] * size;
            if (w > maxWidth + 0.01f && !isSpace(p.chars[i]) && i > begin) break;
        }
        if (i >= n) {
            lines.push_back({begin, n, widthOf(begin, n)});
            break;
        }
        const bool forced = lastBreak <= begin;
        const std::size_t cut = forced ? i : lastBreak;
        lines.push_back({begin, cut, widthOf(begin, cut), forced});
        begin = cut;
        while (begin < n && isSpace(p.chars[begin])) ++begin;  // the break eats the spaces
    }
    // A paragraph does not end on a line of one lone character (a kana and its full stop): the
    // line before gives up its last piece to it, where that fits.
    if (lines.size() >= 2 && maxWidth > 0) {
        Line& prev = lines[lines.size() - 2];
        Line& last = lines.back();
        const auto letters =
            std::count_if(p.chars.begin() + static_cast<std::ptrdiff_t>(last.begin),
                          p.chars.begin() + static_cast<std::ptrdiff_t>(last.end), isWordCharacter);
        if (!prev.forced && letters == 1) {
            std::size_t j = prev.end - 1;
            while (j > prev.begin && !p.breakBefore[j]) --j;
            if (j > prev.begin && widthOf(j, last.end) <= maxWidth + 0.01f) {
                prev = {prev.begin, j, widthOf(prev.begin, j)};
                last = {j, last.end, widthOf(j, last.end)};
            }
        }
    }
    return lines;
}

struct Built {
    std::vector<std::pair<const Paragraph*, Line>> lines;
    float width = 0;
    bool forced = false;  // a word was broken
};

Built build(const std::vector<Paragraph>& paras, float size, float maxWidth) {
    Built b;
    for (const auto& p : paras)
        for (const auto& l : breakLines(p, size, maxWidth)) {
            b.lines.push_back({&p, l});
            b.width = std::max(b.width, l.width);
            b.forced = b.forced || l.forced;
        }
    return b;
}

}  // namespace

Vec2 measureText(std::string_view text, const TextSettings& s, float width) {
    const auto paras = shapeParagraphs(text, s.family);
    const FaceMetrics m = FontLibrary::get().metrics(s.family);
    const float lineHeight = m.lineHeight() * s.fontSize * s.lineSpacing;
    const Built unbroken = build(paras, s.fontSize, 0);
    const Built broken = build(paras, s.fontSize, width);
    const float h = text.empty() ? 0 : static_cast<float>(broken.lines.size()) * lineHeight;
    return {text.empty() ? 0 : unbroken.width, h};
}

TextLayout layoutText(std::string_view text, const TextSettings& s, Rect rect) {
    TextLayout out;
    const auto paras = shapeParagraphs(text, s.family);
    const FaceMetrics m = FontLibrary::get().metrics(s.family);
    const float maxWidth = s.wrap ? std::max(rect.width, 1e-3f) : 0;

    // Within the rectangle; `whole` also asks that no word be broken, which a word (or a
    // number) longer than the line would need.
    auto fitsAt = [&](float size, Built& b, bool whole) {
        b = build(paras, size, maxWidth);
        const float h = static_cast<float>(b.lines.size()) * m.lineHeight() * size * s.lineSpacing;
        return h <= rect.height + 0.01f && b.width <= rect.width + 0.01f && !(whole && b.forced);
    };
    // The largest whole size between the bounds that fits; the smallest when none does.
    auto largestFitting = [&](bool whole) {
        int lo = static_cast<int>(std::ceil(std::max(1.0f, s.minSize)));
        int hi = static_cast<int>(std::floor(std::max(s.maxSize, static_cast<float>(lo))));
        int best = lo;
        bool found = false;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            Built b;
            if (fitsAt(static_cast<float>(mid), b, whole)) {
                best = mid;
                found = true;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        return std::pair{static_cast<float>(best), found};
    };

    float size = s.fontSize;
    Built built;
    if (s.bestFit) {
        // Words kept whole where any size allows it; else broken where they must be.
        const auto [whole, found] = largestFitting(true);
        size = found ? whole : largestFitting(false).first;
    }
    out.fits = fitsAt(size, built, true);
    out.fontSize = size;

    const float lineHeight = m.lineHeight() * size * s.lineSpacing;
    std::size_t count = built.lines.size();
    if (s.truncate && count > 1) {
        const auto room = static_cast<std::size_t>(std::floor((rect.height + 0.01f) / lineHeight));
        count = std::clamp<std::size_t>(room, 1, count);
    }
    const Vec2 align = anchorFractions(s.alignment);
    const float total = static_cast<float>(count) * lineHeight;
    // The top of the first line, so that the block sits by the vertical alignment.
    const float top = rect.y + rect.height - (rect.height - total) * align.y;
    // Ascent and descent share the spacing the way the face's metrics split it.
    const float ascent = (m.ascender + m.lineGap * 0.5f) * size + (lineHeight - m.lineHeight() * size) * 0.5f;
    for (std::size_t li = 0; li < count; ++li) {
        const auto& [p, line] = built.lines[li];
        const float baseline = top - static_cast<float>(li) * lineHeight - ascent;
        float x = rect.x + (rect.width - line.width) * align.x;
        for (const auto& g : p->glyphs) {
            if (g.cluster < line.begin || g.cluster >= line.end) continue;
            out.glyphs.push_back({g.face, g.glyph, Vec2(x, baseline) + g.offset * size,
                                  static_cast<int>(p->start + g.cluster)});
            x += g.advance * size;
        }
        out.lineWidths.push_back(line.width);
        out.width = std::max(out.width, line.width);
    }
    out.height = total;
    return out;
}

}  // namespace engine::ui
