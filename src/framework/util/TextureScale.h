// Resizing and combining readable textures on the CPU, on the calling thread.
//
// Results have exactly the size asked (sizes below 1 become 1), and a small picture laid
// over a big one is clipped to it.
#pragma once

#include "engine/texture/Texture2D.h"

#include <string>

namespace Foundation {

class TextureScale {
public:
    using Texture2D = engine::Texture2D;

    // ARGB32 without mipmaps, pixel (x, y) the bilinear sample at (x / width, y / height); applied.
    static Texture2D ScaleTexture(const Texture2D& source, int targetWidth, int targetHeight);
    // RGBA32 resampled by its own bilinear filter; the pixels are set, not applied.
    static Texture2D ScaleTextureBilinear(const Texture2D& source, int targetWidth, int targetHeight);
    // A readable copy of the same size, applied. Every texture here is readable already.
    static Texture2D DeCompress(const Texture2D& source);
    // The PNG of DeCompress(t), replacing the file.
    static void SaveTexture(const Texture2D& t, const std::string& path);
    static Texture2D ChangeFormat(const Texture2D& source, Texture2D::Format newFormat);
    // The small picture centred on a copy of the big one: wholly (alpha set) or only where it
    // is not fully transparent.
    static Texture2D ComplexTwoTextures(const Texture2D& BigTexture, const Texture2D& SmallTexture,
                                        bool alpha);
};

}  // namespace Foundation
