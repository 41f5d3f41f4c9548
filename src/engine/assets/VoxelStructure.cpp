/*
 * Builds a voxel model from JSON in two passes. The first reads palette and voxels and turns an
 * exception from a wrong shape or type into one logged error; the second checks each voxel's
 * colour index against the finished palette. A model comes back whole or not at all. The
 * registered loader takes its JSON from Assets::loadJson, which has already logged the reason when
 * it returns null.
 */
#include "engine/assets/VoxelStructure.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

namespace {

Color readColor(const nlohmann::json& c) {
    if (c.is_string()) {
        const std::string s = c.get<std::string>();
        const std::string hex = s.substr(!s.empty() && s[0] == '#' ? 1 : 0);
        if (hex.size() != 6 && hex.size() != 8) throw std::invalid_argument("colour " + s);
        unsigned v = static_cast<unsigned>(std::stoul(hex, nullptr, 16));
        // Six digits get an opaque alpha: "#ff8000" is read as 0xff8000 and becomes 0xff8000ff.
        if (hex.size() == 6) v = (v << 8) | 0xffu;
        return colorFromHex(v);
    }
    // at() throws when a channel is missing or the value is no array, and the caller's catch
    // reports it.
    return {c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(),
            c.size() > 3 ? c.at(3).get<float>() : 1.0f};
}

}  // namespace

std::shared_ptr<VoxelStructure> voxelStructureFromJson(const nlohmann::json& j, std::string_view path) {
    auto model = std::make_shared<VoxelStructure>();
    try {
        for (const auto& c : j.at("palette")) model->palette.push_back(readColor(c));
        const auto& voxels = j.at("voxels");
        model->voxels.reserve(voxels.size());
        for (const auto& v : voxels) {
            if (v.size() < 4) throw std::invalid_argument("a voxel needs x, y, z and a palette index");
            Voxel voxel{v.at(0).get<int>(), v.at(1).get<int>(), v.at(2).get<int>(), v.at(3).get<int>(),
                        v.size() > 4 ? v.at(4).get<int>() : 1};
            model->voxels.push_back(voxel);
        }
    } catch (const std::exception& e) {
        Log::error("{}: not a voxel model: {}", path, e.what());
        return nullptr;
    }
    const int colours = static_cast<int>(model->palette.size());
    for (std::size_t i = 0; i < model->voxels.size(); ++i) {
        const Voxel& v = model->voxels[i];
        // The index is signed, so both ends are checked: with three colours, 0 to 2 pass while -1
        // and 3 are refused.
        if (v.palette < 0 || v.palette >= colours) {
            Log::error("{}: voxel {} at ({}, {}, {}) names colour {} of a palette of {}", path, i, v.x, v.y,
                       v.z, v.palette, colours);
            return nullptr;
        }
    }
    return model;
}

void registerVoxelLoader(Assets& assets) {
    assets.registerLoader<VoxelStructure>(
        [](Assets& a, std::string_view path) -> std::shared_ptr<VoxelStructure> {
            auto j = a.loadJson(path);
            return j ? voxelStructureFromJson(*j, path) : nullptr;
        });
}

}  // namespace engine
