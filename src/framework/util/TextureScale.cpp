/*
 * Each operation builds a new texture from a readable source and leaves the source unchanged. The
 * two scalers differ in who filters: one asks the texture for bilinear samples, the other blends a
 * copied pixel array itself. The remaining methods copy pixels into another format, overlay one
 * picture on another, or save a PNG.
 */
#include "framework/util/TextureScale.h"

#include "framework/util/FileHelper.h"

#include <algorithm>
#include <cmath>

namespace Foundation {

using engine::Color;
using engine::Color32;

TextureScale::Texture2D TextureScale::ScaleTexture(const Texture2D& source, int targetWidth,
                                                   int targetHeight) {
    Texture2D out(targetWidth, targetHeight, Texture2D::Format::ARGB32, false);
    // Loops and divisors use the size of the result, not the arguments, because the texture may
    // have raised a size below 1. At width 4 the samples lie at 0, 0.25, 0.5 and 0.75, so 1 is
    // never reached.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(
                x, y, source.getPixelBilinear(float(x) / float(out.width()), float(y) / float(out.height())));
    out.apply();
    return out;
}

TextureScale::Texture2D TextureScale::ScaleTextureBilinear(const Texture2D& source, int targetWidth,
                                                           int targetHeight) {
    Texture2D out(targetWidth, targetHeight, Texture2D::Format::RGBA32, true);
    const int w = source.width();
    const int h = source.height();
    // Source pixels per result pixel: 4 columns scaled to 8 give 0.5, so x = 3 lies at 1.5 and
    // blends columns 1 and 2 equally.
    const float stepX = float(w) / float(out.width());
    const float stepY = float(h) / float(out.height());
    const std::vector<Color> src = source.getPixels();
    auto px = [&](int x, int y) { return src[static_cast<std::size_t>(y) * w + x]; };
    std::vector<Color> dst(static_cast<std::size_t>(out.width()) * out.height());
    for (int y = 0; y < out.height(); ++y) {
        const float sy = float(y) * stepY;
        const int y0 = std::min(h - 1, static_cast<int>(std::floor(sy)));
        const int y1 = std::min(h - 1, y0 + 1);
        const float fy = sy - float(y0);
        for (int x = 0; x < out.width(); ++x) {
            const float sx = float(x) * stepX;
            const int x0 = std::min(w - 1, static_cast<int>(std::floor(sx)));
            // At the right edge the neighbour is the last column itself: in that example x = 7
            // lies at 3.5 and blends column 3 with column 3. Without the limit the read would pass
            // the row's end.
            const int x1 = std::min(w - 1, x0 + 1);
            const float fx = sx - float(x0);
            // The four weights add up to 1, so an area of one colour keeps it.
            const Color c = px(x0, y0) * (1 - fx) * (1 - fy) + px(x1, y0) * fx * (1 - fy) +
                            px(x0, y1) * (1 - fx) * fy + px(x1, y1) * fx * fy;
            dst[static_cast<std::size_t>(y) * out.width() + x] = glm::clamp(c, Color(0), Color(1));
        }
    }
    out.setPixels(dst);
    return out;
}

TextureScale::Texture2D TextureScale::DeCompress(const Texture2D& source) {
    Texture2D out(source.width(), source.height(), Texture2D::Format::RGBA32, true);
    out.setPixels32(source.getPixels32());
    out.apply();
    return out;
}

void TextureScale::SaveTexture(const Texture2D& t, const std::string& path) {
    // Going through DeCompress hands the encoder RGBA32 pixels whatever format the source has.
    FileHelper::WriteBytes(path, DeCompress(t).encodeToPNG());
}

TextureScale::Texture2D TextureScale::ChangeFormat(const Texture2D& source, Texture2D::Format newFormat) {
    Texture2D out(source.width(), source.height(), newFormat, false);
    out.setPixels(source.getPixels());
    out.apply();
    return out;
}

TextureScale::Texture2D TextureScale::ComplexTwoTextures(const Texture2D& BigTexture,
                                                         const Texture2D& SmallTexture, bool alpha) {
    Texture2D out(BigTexture.width(), BigTexture.height(), Texture2D::Format::RGBA32, false);
    out.setPixels32(BigTexture.getPixels32());
    // Each half is rounded down on its own. The offset is negative when the small picture is the
    // larger: widths 4 and 10 give 2 - 5 = -3, so its columns 3 to 6 land on 0 to 3 and the rest
    // are skipped.
    const int ox = BigTexture.width() / 2 - SmallTexture.width() / 2;
    const int oy = BigTexture.height() / 2 - SmallTexture.height() / 2;
    const std::vector<Color32> small = SmallTexture.getPixels32();
    // Only the part of the small picture that lies on the big one is written.
    for (int j = 0; j < SmallTexture.height(); ++j) {
        const int y = oy + j;
        if (y < 0 || y >= out.height()) continue;
        for (int i = 0; i < SmallTexture.width(); ++i) {
            const int x = ox + i;
            if (x < 0 || x >= out.width()) continue;
            const Color32& c = small[static_cast<std::size_t>(j) * SmallTexture.width() + i];
            // Pixels replace what lies below and are never blended, so a half-transparent one
            // overwrites the big picture's pixel. With alpha set, fully transparent ones do so
            // too.
            if (alpha || c[3] != 0) out.setPixels32(x, y, 1, 1, std::span<const Color32>(&c, 1));
        }
    }
    out.apply();
    return out;
}

}  // namespace Foundation
