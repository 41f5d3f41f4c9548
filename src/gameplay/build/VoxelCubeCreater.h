// Turns a building's voxel model into cubes: one scene object per voxel, under this object,
// placed in a fixed bottom-up order. All cubes of one palette colour share one material.
#pragma once

#include "engine/assets/VoxelStructure.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/ComponentType.h"

#include <memory>
#include <string>
#include <vector>

namespace Ruinfield {

class VoxelCubeCreater : public engine::Component {
    RF_COMPONENT(VoxelCubeCreater, engine::Component)
public:
    static void describe(engine::Fields<VoxelCubeCreater>& f);

    // Materials and build order, for a creator used on its own.
    void Init();
    // One material per palette colour, replacing any earlier ones.
    void InitAllMaterials();
    // Appends every voxel index and sorts the list into build order; run once per creator.
    void InitVoxelIndexList();
    // Build order: lower y first; then higher x; then higher z.
    static bool ComparerFunc(const engine::Voxel& a, const engine::Voxel& b);
    // Cubes 0 .. min(count, VoxelCount) - 1 of the build order, without animation.
    void CreateCubes(int count);
    // The cube of build-order position `index`; with `playAnim` it grows from nothing.
    void CreateCube(int index, bool playAnim);

    int VoxelCount() const { return static_cast<int>(_voxelIndexList.size()); }
    const std::vector<int>& VoxelIndexList() const { return _voxelIndexList; }
    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return _materials; }
    // The model, loaded from its path on first use; null when it cannot be read.
    const engine::VoxelStructure* Structure();
    void SetStructure(std::shared_ptr<const engine::VoxelStructure> model);

private:
    std::string _voxelStructurePath;  // resource path of the model under Voxels/
    std::shared_ptr<const engine::VoxelStructure> _voxelStructure;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    std::vector<int> _voxelIndexList;
    std::shared_ptr<const engine::Mesh> _cube;
    bool _loaded = false;
};

}  // namespace Ruinfield
