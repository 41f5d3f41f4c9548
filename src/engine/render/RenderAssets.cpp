/*
 * Teaches the asset system to load textures, images and meshes by path. A mesh path is either one
 * of the built-in names or a JSON file, which is parsed and then checked as a whole before anyone
 * gets it. Failures come back as null instead of as a partly filled mesh.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/ImageIO.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// A mesh file: {"positions": [[x, y, z], ...], "indices": [...], and optionally "normals",
// "colors" ([r, g, b, a] or "#rrggbb") and "uvs"}.
std::shared_ptr<Mesh> meshFromJson(const nlohmann::json& j, std::string_view path) {
    auto m = std::make_shared<Mesh>();
    // Missing keys, short arrays, wrong types and bad hex digits all throw, so one handler covers
    // them and the half-read mesh is dropped.
    try {
        for (const auto& p : j.at("positions")) m->positions.push_back({p.at(0), p.at(1), p.at(2)});
        for (const auto& i : j.at("indices")) m->indices.push_back(i.get<std::uint32_t>());
        if (j.contains("normals"))
            for (const auto& n : j["normals"]) m->normals.push_back({n.at(0), n.at(1), n.at(2)});
        if (j.contains("uvs"))
            for (const auto& uv : j["uvs"]) m->uvs.push_back({uv.at(0), uv.at(1)});
        if (j.contains("colors")) {
            for (const auto& c : j["colors"]) {
                if (c.is_string()) {
                    const std::string s = c.get<std::string>();
                    unsigned v =
                        static_cast<unsigned>(std::stoul(s.substr(s[0] == '#' ? 1 : 0), nullptr, 16));
                    // Six digits carry no alpha, so opaque is appended: "#ff8000" becomes
                    // 0xff8000ff. Eight digits already end in alpha and pass unchanged.
                    if (s.size() <= 7) v = (v << 8) | 0xffu;
                    m->colors.push_back(colorFromHex(v));
                } else {
                    m->colors.push_back(
                        {c.at(0), c.at(1), c.at(2), c.size() > 3 ? c.at(3).get<float>() : 1.0f});
                }
            }
        }
    } catch (const std::exception& e) {
        Log::error("{}: not a mesh: {}", path, e.what());
        return nullptr;
    }
    const std::size_t n = m->positions.size();
    // Optional arrays may be empty, but otherwise need one entry per position, as they are read
    // with the same index.
    if (m->indices.size() % 3 != 0 || (!m->normals.empty() && m->normals.size() != n) ||
        (!m->colors.empty() && m->colors.size() != n) || (!m->uvs.empty() && m->uvs.size() != n)) {
        Log::error("{}: mesh arrays do not match its positions", path);
        return nullptr;
    }
    // With 4 positions only 0 to 3 pass. The check waits until everything is read, because the
    // position count has to be final.
    for (std::uint32_t i : m->indices) {
        if (i >= n) {
            Log::error("{}: mesh index {} past its {} positions", path, i, n);
            return nullptr;
        }
    }
    return m;
}

}  // namespace

void registerRenderAssetLoaders(Assets& assets) {
    assets.registerLoader<Texture>([](Assets& a, std::string_view path) -> std::shared_ptr<Texture> {
        auto img = loadImageAsset(a, path);
        if (!img) return nullptr;
        // Repeat lets uvs outside 0 to 1 tile, which scrolled and scaled textures need.
        return Texture::fromImage(*img, Texture::Filter::Linear, Texture::Wrap::Repeat);
    });
    assets.registerLoader<Image>([](Assets& a, std::string_view path) -> std::shared_ptr<Image> {
        auto img = loadImageAsset(a, path);
        return img ? std::make_shared<Image>(std::move(*img)) : nullptr;
    });
    assets.registerLoader<Mesh>([](Assets& a, std::string_view path) -> std::shared_ptr<Mesh> {
        // Built-in names are matched exactly and before any file is read; anything else is taken
        // as a JSON path.
        if (path == "Builtin/Cube") return Mesh::cube();
        if (path == "Builtin/Quad") return Mesh::quad();
        if (path == "Builtin/Sphere") return Mesh::sphere();
        auto j = a.loadJson(path);
        return j ? meshFromJson(*j, path) : nullptr;
    });
}

}  // namespace engine
