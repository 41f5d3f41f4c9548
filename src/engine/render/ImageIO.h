// Decoding pictures into RGBA images, and writing them out as PNG.
//
// PNG goes through libpng; SVG is rasterised with librsvg, at the size the file gives or at
// a size the caller asks for (the picture is scaled to fit, keeping its proportions).
#pragma once

#include "engine/render/Texture.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine {

class Assets;

std::optional<Image> decodePng(std::span<const unsigned char> bytes, std::string* error = nullptr);
// `width`/`height` of 0 take the document's own size (the other side follows the proportions
// when only one is given).
std::optional<Image> decodeSvg(std::span<const unsigned char> bytes, int width = 0, int height = 0,
                               std::string* error = nullptr);
// By the file's extension (.png or .svg).
std::optional<Image> loadImageFile(const std::filesystem::path& file, int width = 0, int height = 0,
                                   std::string* error = nullptr);
// The picture behind a resource path: "Textures/Foo" finds Foo.png or Foo.svg.
std::optional<Image> loadImageAsset(Assets& assets, std::string_view path, int width = 0, int height = 0);

bool savePng(const Image& image, const std::filesystem::path& file);

// Registers the loaders that make Texture and Mesh assets. Mesh paths "Builtin/Cube",
// "Builtin/Quad" and "Builtin/Sphere" name the primitives; others are JSON mesh files.
void registerRenderAssetLoaders(Assets& assets);

}  // namespace engine
