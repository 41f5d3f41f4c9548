// A picture whose pixels live on the CPU, readable and writable one by one or as arrays, and
// sent to the GPU when applied. Rows count from the bottom: pixel (x, y) with y = 0 is on the
// bottom row, and a pixel array lists rows one after another from the bottom.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

using Color32 = std::array<std::uint8_t, 4>;  // RGBA

class Texture2D {
public:
    enum class Format { RGBA32, ARGB32, RGB24 };

    // A new picture is opaque-free: every component 0. Sizes below 1 become 1.
    Texture2D(int width, int height, Format format = Format::RGBA32, bool mipChain = true);

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    bool mipChain() const { return mipChain_; }

    // Coordinates outside the picture are clamped to its edge.
    Color getPixel(int x, int y) const;
    void setPixel(int x, int y, Color c);
    // The bilinear sample at normalised coordinates, texel centres at (i + 0.5) / size.
    Color getPixelBilinear(float u, float v) const;
    std::vector<Color> getPixels() const;
    // Needs exactly width × height colours; false and nothing changed otherwise.
    bool setPixels(std::span<const Color> colors);
    std::vector<Color32> getPixels32() const;
    bool setPixels32(std::span<const Color32> colors);
    // Writes a block of `w` × `h` pixels at (x, y); false when it does not fit.
    bool setPixels32(int x, int y, int w, int h, std::span<const Color32> colors);

    // Sends the pixels to the GPU at the next gpuTexture(). Counts applies, for tests.
    void apply() { ++applied_; }
    int appliedCount() const { return applied_; }
    // The GPU copy as of the last apply; needs a current GL context.
    std::shared_ptr<Texture> gpuTexture();

    // Replaces size and pixels with a decoded PNG or JPEG; false when the bytes are neither.
    bool loadImage(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> encodeToPNG() const;
    std::vector<std::uint8_t> encodeToJPG(int quality = 75) const;

    // Rows from the top, as files and the GPU upload want them.
    Image toImage() const;
    static Texture2D fromImage(const Image& image, Format format = Format::RGBA32, bool mipChain = true);

private:
    std::size_t at(int x, int y) const;
    int width_;
    int height_;
    Format format_;
    bool mipChain_;
    std::vector<Color32> pixels_;
    int applied_ = 0;
    int uploaded_ = -1;
    std::shared_ptr<Texture> gpu_;
};

// PNG and JPEG coding of RGBA images (rows from the top).
std::optional<Image> decodePicture(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> encodePng(const Image& image);
std::vector<std::uint8_t> encodeJpeg(const Image& image, int quality);

}  // namespace engine
