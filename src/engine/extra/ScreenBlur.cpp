/*
 * Draws a camera into a reduced target, reads the pixels back to the CPU and blurs them there
 * before making a texture. The blur is split into row and column passes that share one routine.
 */
#include "engine/extra/ScreenBlur.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// One box pass along rows (step 1) or columns (step width), per channel.
void boxPass(Image& img, int radius, bool rows) {
    const int w = img.width, h = img.height;
    const int lines = rows ? h : w, length = rows ? w : h;
    // Results wait here until the line is done, because the sliding window still has to read the
    // unblurred pixels behind it.
    std::vector<std::uint8_t> line(static_cast<std::size_t>(length) * 4);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> std::uint8_t* {
            const int x = rows ? i : l, y = rows ? l : i;
            return &img.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
        };
        for (int c = 0; c < 4; ++c) {
            int sum = 0;
            // Fills the window around pixel 0, repeating the edge pixel for places outside the
            // line.
            for (int k = -radius; k <= radius; ++k) sum += at(std::clamp(k, 0, length - 1))[c];
            for (int i = 0; i < length; ++i) {
                line[static_cast<std::size_t>(i) * 4 + c] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
                // Slides the window by one pixel, so the cost per pixel does not grow with the
                // radius. For 10, 20, 30 and radius 1 the sums are 40, 60 and 80, giving 13, 20
                // and 26.
                sum += at(std::min(i + radius + 1, length - 1))[c] - at(std::max(i - radius, 0))[c];
            }
        }
        for (int i = 0; i < length; ++i) std::copy_n(&line[static_cast<std::size_t>(i) * 4], 4, at(i));
    }
}
}  // namespace

void blurImage(Image& image, int radius) {
    if (radius <= 0 || image.width <= 0 || image.height <= 0) return;
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, radius, true);
        boxPass(image, radius, false);
    }
}

std::shared_ptr<Texture> renderBlurred(Camera& camera, int downscale, int radius) {
    Runtime* rt = Runtime::tryGet();
    if (!rt || !rt->system<Renderer>()) return nullptr;
    const Vec2 size = camera.targetSize();
    // A width of 1920 with downscale 4 gives 480. A downscale below 1 counts as 1, and the picture
    // keeps at least one pixel each way.
    const int w = std::max(1, static_cast<int>(size.x) / std::max(1, downscale));
    const int h = std::max(1, static_cast<int>(size.y) / std::max(1, downscale));
    auto target = RenderTexture::create(w, h);
    if (!target) return nullptr;
    // The camera's own target is put back right after the draw, so its later frames go where they
    // did before.
    auto before = camera.targetTexture();
    camera.setTargetTexture(target);
    camera.render();
    camera.setTargetTexture(before);
    Image picture = target->readPixels();
    blurImage(picture, radius);
    return Texture::fromImage(picture);
}

}  // namespace engine
