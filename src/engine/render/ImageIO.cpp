/*
 * Turns PNG and SVG data into RGBA images with straight alpha, and writes such images out as PNG.
 * loadImageAsset() resolves a resource path and logs failures, loadImageFile() reads the whole
 * file and picks a decoder, and the decoders work on bytes in memory. Decoding failures come back
 * as an empty optional, with the reason written through the error pointer when there is one. The
 * libraries hand out C objects, so the early returns release what is held by then.
 */
#include "engine/render/ImageIO.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <cmath>
#include <cstring>
#include <fstream>

namespace engine {

namespace {
void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}
}  // namespace

std::optional<Image> decodePng(std::span<const unsigned char> bytes, std::string* error) {
    png_image png;
    // libpng's simplified API expects a zeroed struct with the version set before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        setError(error, std::string("not a readable PNG: ") + png.message);
        return std::nullopt;
    }
    // Asks libpng to convert whatever the file holds, such as grey or palette pixels, to 8-bit
    // RGBA. It has to follow the begin call, which fills in the file's own format.
    png.format = PNG_FORMAT_RGBA;
    // Refuse sizes that would not fit a texture anyway before allocating for them.
    if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
        // The begin call left decoder state behind that only the finish call would release, so
        // leaving early frees it here.
        png_image_free(&png);
        setError(error, "PNG size out of range");
        return std::nullopt;
    }
    Image img;
    img.width = static_cast<int>(png.width);
    img.height = static_cast<int>(png.height);
    img.rgba.resize(PNG_IMAGE_SIZE(png));
    // The 0 stride means tightly packed rows, matching the buffer's size. On success this call
    // also frees the decoder state.
    if (!png_image_finish_read(&png, nullptr, img.rgba.data(), 0, nullptr)) {
        setError(error, std::string("broken PNG: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return img;
}

std::optional<Image> decodeSvg(std::span<const unsigned char> bytes, int width, int height,
                               std::string* error) {
    GError* gerr = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(bytes.data(), bytes.size(), &gerr);
    if (!handle) {
        setError(error, std::string("not a readable SVG: ") + (gerr ? gerr->message : "unknown error"));
        if (gerr) g_error_free(gerr);
        return std::nullopt;
    }
    double docW = 0, docH = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &docW, &docH) || docW <= 0 || docH <= 0) {
        // Only a view box: take its size.
        gboolean hasW, hasH, hasBox;
        RsvgLength lw, lh;
        RsvgRectangle box;
        rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasBox, &box);
        if (hasBox) {
            docW = box.width;
            docH = box.height;
        }
    }
    if (docW <= 0 || docH <= 0) {
        g_object_unref(handle);
        setError(error, "SVG has no size");
        return std::nullopt;
    }
    if (width <= 0 && height <= 0) {
        width = static_cast<int>(std::ceil(docW));
        height = static_cast<int>(std::ceil(docH));
    } else if (width <= 0) {
        // A 200 by 100 document asked for at height 50 becomes 100 wide. The lower limit of 1
        // keeps very thin pictures from rounding to nothing.
        width = std::max(1, static_cast<int>(std::lround(docW * height / docH)));
    } else if (height <= 0) {
        height = std::max(1, static_cast<int>(std::lround(docH * width / docW)));
    }
    // Checked after the missing side is worked out, so a derived size is limited as well.
    if (width > 16384 || height > 16384) {
        g_object_unref(handle);
        setError(error, "SVG size out of range");
        return std::nullopt;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerr);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!ok) {
        setError(error, std::string("SVG did not render: ") + (gerr ? gerr->message : "unknown error"));
        if (gerr) g_error_free(gerr);
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface);
    // Cairo keeps premultiplied BGRA in native-endian words; textures take straight RGBA.
    Image img;
    img.width = width;
    img.height = height;
    img.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo decides the length of a row in bytes, so rows are located by its stride and not by the
    // width.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t px = row[x];
            // Alpha is the top byte of the word's value, so shifting works on either byte order.
            const unsigned a = px >> 24;
            unsigned r = (px >> 16) & 0xff, g = (px >> 8) & 0xff, b = px & 0xff;
            // Undoes the premultiplication, rounding to nearest: with alpha 128 a stored 64
            // becomes (64 * 255 + 64) / 128 = 128. Opaque pixels need no change, and alpha 0 would
            // divide by zero.
            if (a > 0 && a < 255) {
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            std::uint8_t* o = &img.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                         static_cast<std::size_t>(x)) *
                                        4];
            o[0] = static_cast<std::uint8_t>(r);
            o[1] = static_cast<std::uint8_t>(g);
            o[2] = static_cast<std::uint8_t>(b);
            o[3] = static_cast<std::uint8_t>(a);
        }
    }
    // The pixel pointer belongs to the surface, so it can go only after the copy.
    cairo_surface_destroy(surface);
    return img;
}

std::optional<Image> loadImageFile(const std::filesystem::path& file, int width, int height,
                                   std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        setError(error, "cannot open " + file.string());
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
    // The match is exact, so ".SVG" goes to the PNG decoder like every other extension. The
    // requested size applies to SVG only; a PNG keeps its own.
    if (file.extension() == ".svg") return decodeSvg(bytes, width, height, error);
    return decodePng(bytes, error);
}

std::optional<Image> loadImageAsset(Assets& assets, std::string_view path, int width, int height) {
    auto file = assets.resolve(path, {".png", ".svg"});
    if (!file) {
        Log::error("resource not found: {}", path);
        return std::nullopt;
    }
    std::string error;
    auto img = loadImageFile(*file, width, height, &error);
    if (!img) Log::error("{}: {}", file->string(), error);
    return img;
}

bool savePng(const Image& image, const std::filesystem::path& file) {
    // libpng trusts the given size, so a buffer shorter than width * height * 4 bytes would be
    // read past its end.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() <
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return false;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    const bool ok = png_image_write_to_file(&png, file.c_str(), 0, image.rgba.data(), 0, nullptr) != 0;
    if (!ok) Log::error("cannot write {}: {}", file.string(), png.message);
    return ok;
}

}  // namespace engine
