// A voxel model: cubes on an integer grid, each coloured by an index into a palette.
//
// Models are JSON files under Voxels/ (see docs/content.md):
//   {"palette": ["#rrggbb" or "#rrggbbaa", ...], "voxels": [[x, y, z, palette], ...]}
// A voxel may add a fifth number, its visibility (1 when left out). The loader refuses a file
// whose voxels name a colour the palette lacks, naming the file and the voxel.
#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Assets;

struct Voxel {
    int x = 0;
    int y = 0;
    int z = 0;
    int palette = 0;  // index into VoxelStructure::palette
    int visible = 1;
    Vec3 position() const { return {float(x), float(y), float(z)}; }
};

struct VoxelStructure {
    std::vector<Voxel> voxels;
    std::vector<Color> palette;
};

// Reads a model; null (and an error naming `path`) when the JSON does not describe one.
std::shared_ptr<VoxelStructure> voxelStructureFromJson(const nlohmann::json& j, std::string_view path);
void registerVoxelLoader(Assets& assets);

}  // namespace engine
