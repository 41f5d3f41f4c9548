// PNG and JPEG coding for readable textures: libpng and libjpeg, in memory.
#include "engine/render/ImageIO.h"
#include "engine/texture/Texture2D.h"

#include <png.h>

#include <jpeglib.h>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {

namespace {

// libjpeg reports a broken stream by calling error_exit, which must not return.
struct JpegErrors {
    // Must stay the first member: jpegFail gets a pointer to this part and casts it back to the
    // whole struct.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// Jumps to the setjmp in decodeJpeg, which then sees 1 instead of 0. Frames in between are left
// without unwinding, so they must hold no locals that need a destructor.
void jpegFail(j_common_ptr c) {
    std::longjmp(reinterpret_cast<JpegErrors*>(c->err)->jump, 1);
}

// Fills an image owned by the caller, so a jump out of any libjpeg call here leaves no buffer
// behind.
bool readJpeg(jpeg_decompress_struct& info, Image& img) {
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    // Has to come after the header is read, which sets the default colour space, and before
    // decompression starts. It gives four bytes per pixel with alpha 255.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    img.width = static_cast<int>(info.output_width);
    img.height = static_cast<int>(info.output_height);
    img.rgba.resize(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4);
    // jpeg_read_scanlines advances output_scanline, which ends the loop. At width 100, row 2
    // starts at byte 2 * 100 * 4 = 800.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = img.rgba.data() + static_cast<std::size_t>(info.output_scanline) * img.width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

std::optional<Image> decodeJpeg(std::span<const std::uint8_t> bytes) {
    jpeg_decompress_struct info{};
    JpegErrors err{};
    info.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = jpegFail;
    err.pub.output_message = [](j_common_ptr) {};
    // Allocated before setjmp and not reassigned after it, so the pointer still has a defined
    // value after a jump and the image is freed on the failure path.
    auto img = std::make_unique<Image>();
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    const bool ok = readJpeg(info, *img);
    jpeg_destroy_decompress(&info);
    if (!ok) return std::nullopt;
    return std::move(*img);
}

}  // namespace

// Chooses the decoder by the leading bytes, not by a file name. Input too short for a signature,
// or with neither one, gives nullopt.
std::optional<Image> decodePicture(std::span<const std::uint8_t> bytes) {
    static const std::uint8_t pngMagic[] = {0x89, 'P', 'N', 'G'};
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), pngMagic, 4) == 0)
        return decodePng(std::span<const unsigned char>(bytes.data(), bytes.size()));
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return decodeJpeg(bytes);
    return std::nullopt;
}

// Runs libpng twice: with a null buffer to learn the size, then into a buffer of that size. A row
// stride of 0 means tightly packed rows. Failure in either pass gives an empty vector.
std::vector<std::uint8_t> encodePng(const Image& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> encodeJpeg(const Image& image, int quality) {
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    // A null buffer makes jpeg_mem_dest allocate the output with malloc, hence the std::free after
    // the bytes are copied.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on in_color_space, so that is set first; the quality then adjusts the
    // tables the defaults installed.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.rgba.data() +
                                            static_cast<std::size_t>(info.next_scanline) * image.width * 4);
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Flushes the last bytes and sets the final buffer and size, so the copy below must follow it.
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

}  // namespace engine
