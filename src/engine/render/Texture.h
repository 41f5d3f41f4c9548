// A picture on the GPU, made from RGBA pixels. PNG and SVG files load through the assets.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// RGBA pixels, 8 bits a channel, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class Texture {
public:
    enum class Filter { Nearest, Linear };
    enum class Wrap { Clamp, Repeat };

    // Needs a current GL context.
    static std::shared_ptr<Texture> fromImage(const Image& image, Filter filter = Filter::Linear,
                                              Wrap wrap = Wrap::Clamp);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned glId() const { return id_; }
    // Replaces a region of the pixels (for atlases that grow).
    void update(int x, int y, const Image& part);

private:
    Texture() = default;
    unsigned id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
