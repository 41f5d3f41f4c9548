/*
 * Keeps a picture as 8-bit RGBA in one array, bottom row first, and converts to float colours,
 * top-first images, encoded files and a GPU texture on request. The array holds width times height
 * entries, and in RGB24 each entry's alpha is held at 255 by every path that writes pixels. Pixel
 * writes stay on the CPU until apply() raises a counter that gpuTexture() compares with the count
 * it last uploaded. Encoding and loading pass through Image, where the row order is reversed.
 */
#include "engine/texture/Texture2D.h"

#include "engine/render/ImageIO.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Clamps first, so out-of-range colours saturate instead of wrapping: 0.5 becomes 127.5 and rounds
// to 128, while 1.7 becomes 255.
std::uint8_t quantise(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
Color toColor(const Color32& c) {
    return Color(c[0], c[1], c[2], c[3]) / 255.0f;
}
}  // namespace

Texture2D::Texture2D(int width, int height, Format format, bool mipChain)
    : width_(std::max(1, width)), height_(std::max(1, height)), format_(format), mipChain_(mipChain) {
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{0, 0, 0, 0});
    if (format_ == Format::RGB24)
        for (auto& p : pixels_) p[3] = 255;
}

// Clamps to the edge, then indexes row by row: in a picture 4 wide and at least 3 high, (1, 2) is
// 2 * 4 + 1 = 9. The bilinear sample relies on the clamp for neighbours outside the picture.
std::size_t Texture2D::at(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

Color Texture2D::getPixel(int x, int y) const {
    return toColor(pixels_[at(x, y)]);
}

void Texture2D::setPixel(int x, int y, Color c) {
    // Writes outside are dropped rather than clamped as reads are; otherwise at() would send them
    // to an edge pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[at(x, y)] = {quantise(c.x), quantise(c.y), quantise(c.z),
                         format_ == Format::RGB24 ? std::uint8_t(255) : quantise(c.w)};
}

Color Texture2D::getPixelBilinear(float u, float v) const {
    // Subtracting 0.5 puts texel centres on whole numbers. At width 4, u = 0.5 gives fx = 1.5, an
    // even mix of columns 1 and 2. At u = 0, fx = -0.5 and floor gives column -1, which clamps to
    // 0, so the edge colour comes back unchanged.
    const float fx = u * float(width_) - 0.5f;
    const float fy = v * float(height_) - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - float(x0);
    const float ty = fy - float(y0);
    const Color bottom = glm::mix(getPixel(x0, y0), getPixel(x0 + 1, y0), tx);
    const Color top = glm::mix(getPixel(x0, y0 + 1), getPixel(x0 + 1, y0 + 1), tx);
    return glm::mix(bottom, top, ty);
}

std::vector<Color> Texture2D::getPixels() const {
    std::vector<Color> out(pixels_.size());
    std::transform(pixels_.begin(), pixels_.end(), out.begin(), toColor);
    return out;
}

bool Texture2D::setPixels(std::span<const Color> colors) {
    // Checked before the first write, so a refused call leaves the picture as it was.
    if (colors.size() != pixels_.size()) return false;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const Color& c = colors[i];
        pixels_[i] = {quantise(c.x), quantise(c.y), quantise(c.z),
                      format_ == Format::RGB24 ? std::uint8_t(255) : quantise(c.w)};
    }
    return true;
}

std::vector<Color32> Texture2D::getPixels32() const {
    return pixels_;
}

bool Texture2D::setPixels32(std::span<const Color32> colors) {
    return setPixels32(0, 0, width_, height_, colors);
}

bool Texture2D::setPixels32(int x, int y, int w, int h, std::span<const Color32> colors) {
    // The block may touch the right and top edges but not cross them: at width 4, x = 2 accepts w
    // = 2 and refuses w = 3. A block of zero size with no colours succeeds and writes nothing.
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_) return false;
    if (colors.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return false;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            Color32 c = colors[static_cast<std::size_t>(j) * static_cast<std::size_t>(w) +
                               static_cast<std::size_t>(i)];
            if (format_ == Format::RGB24) c[3] = 255;
            pixels_[at(x + i, y + j)] = c;
        }
    return true;
}

// Reverses the rows: at height 3, y = 0 goes to image row 2. fromImage applies the same mapping,
// so a round trip keeps the picture upright.
Image Texture2D::toImage() const {
    Image img;
    img.width = width_;
    img.height = height_;
    img.rgba.resize(pixels_.size() * 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Color32& c = pixels_[at(x, y)];
            std::copy(c.begin(), c.end(),
                      img.rgba.begin() + ((static_cast<std::ptrdiff_t>(height_ - 1 - y) * width_) + x) * 4);
        }
    return img;
}

Texture2D Texture2D::fromImage(const Image& image, Format format, bool mipChain) {
    Texture2D t(image.width, image.height, format, mipChain);
    // An image without its pixels gives the blank picture.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() <
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return t;
    for (int y = 0; y < t.height_; ++y)
        for (int x = 0; x < t.width_; ++x) {
            const auto* p = &image.rgba[((static_cast<std::size_t>(t.height_ - 1 - y) * t.width_) + x) * 4];
            t.pixels_[t.at(x, y)] = {p[0], p[1], p[2], format == Format::RGB24 ? std::uint8_t(255) : p[3]};
        }
    return t;
}

std::shared_ptr<Texture> Texture2D::gpuTexture() {
    // uploaded_ starts at -1, so the first call uploads even without an apply(). Several applies
    // between two calls cost one upload. A refresh makes a new Texture, so a pointer obtained
    // earlier still refers to the old one.
    if (!gpu_ || uploaded_ != applied_) {
        gpu_ = Texture::fromImage(toImage());
        uploaded_ = applied_;
    }
    return gpu_;
}

bool Texture2D::loadImage(std::span<const std::uint8_t> bytes) {
    auto image = decodePicture(bytes);
    if (!image) return false;
    // Format and mip setting survive the load. The assignment replaces everything else, including
    // the GPU copy and both counters, so the next gpuTexture() uploads the new picture without an
    // apply().
    const Format keep = format_;
    const bool mips = mipChain_;
    *this = fromImage(*image, keep, mips);
    return true;
}

std::vector<std::uint8_t> Texture2D::encodeToPNG() const {
    return encodePng(toImage());
}

std::vector<std::uint8_t> Texture2D::encodeToJPG(int quality) const {
    return encodeJpeg(toImage(), quality);
}

}  // namespace engine
