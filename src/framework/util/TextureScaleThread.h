// Point or bilinear resampling split into bands of rows that run on several threads at once,
// every output pixel tinted by a colour. The calling thread does the last band itself.
#pragma once

#include "engine/texture/Texture2D.h"

#include <vector>

namespace Foundation {

class TextureScaleThread {
public:
    using Texture2D = engine::Texture2D;

    struct ThreadData {
        int start;  // first row
        int end;    // row after the last
        engine::Color color;
    };

    static Texture2D Point(const Texture2D& tex, int newWidth, int newHeight, engine::Color color);
    static Texture2D Bilinear(const Texture2D& tex, int newWidth, int newHeight, engine::Color color);
    static Texture2D ThreadedScale(const Texture2D& tex, int newWidth, int newHeight, engine::Color color,
                                   bool useBilinear);
    // c1 + (c2 − c1) × value, each component, unclamped.
    static engine::Color ColorLerpUnclamped(engine::Color c1, engine::Color c2, float value) {
        return c1 + (c2 - c1) * value;
    }
    // The rows of each band for this many processors; the last band is the caller's.
    static std::vector<ThreadData> Bands(int processors, int newHeight, engine::Color color);
};

}  // namespace Foundation
