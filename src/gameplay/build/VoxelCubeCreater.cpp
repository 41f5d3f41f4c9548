/*
 * Prepares a voxel model in two steps, a material list by palette index and a list of voxel
 * indices in build order, then makes cubes by position in that order. The steps and the cube maker
 * share the model that Structure() returns. Both lists must be filled before a cube can appear:
 * with either one empty, CreateCube returns without making anything.
 */
#include "gameplay/build/VoxelCubeCreater.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"
#include "foundation/CompositeFormat.h"

#include <algorithm>

namespace Ruinfield {

namespace {
constexpr float kGrowSeconds = 0.2f;
}

void VoxelCubeCreater::describe(engine::Fields<VoxelCubeCreater>& f) {
    f("_voxelStructure", &VoxelCubeCreater::_voxelStructurePath);
}

// The flag is set before the load, so a path that fails is tried once and later calls go on
// returning null until SetStructure supplies a model.
const engine::VoxelStructure* VoxelCubeCreater::Structure() {
    if (!_loaded) {
        _loaded = true;
        if (!_voxelStructure && !_voxelStructurePath.empty())
            _voxelStructure =
                engine::Runtime::get().assets().load<engine::VoxelStructure>(_voxelStructurePath);
    }
    return _voxelStructure.get();
}

// Counts as the load, so the path is not read afterwards, even when `model` is null. Call it
// before Init: the materials and the build order are not rebuilt here.
void VoxelCubeCreater::SetStructure(std::shared_ptr<const engine::VoxelStructure> model) {
    _voxelStructure = std::move(model);
    _loaded = true;
}

void VoxelCubeCreater::Init() {
    InitAllMaterials();
    InitVoxelIndexList();
}

void VoxelCubeCreater::InitAllMaterials() {
    _materials.clear();
    const engine::VoxelStructure* model = Structure();
    if (!model) return;
    for (std::size_t i = 0; i < model->palette.size(); ++i) {
        auto m = std::make_shared<engine::Material>();
        m->shading = engine::Shading::Lit;
        m->name = Foundation::FormatComposite("Palette {0}", {static_cast<int>(i)});
        m->color = model->palette[i];
        _materials.push_back(std::move(m));
    }
}

// Within the layer y = 0, voxels (x, z) of (0, 0), (2, 1) and (2, 5) are built as (2, 5), (2, 1),
// (0, 0); the layer y = 1 follows.
bool VoxelCubeCreater::ComparerFunc(const engine::Voxel& a, const engine::Voxel& b) {
    if (a.y != b.y) return a.y < b.y;
    if (a.x != b.x) return a.x > b.x;
    return a.z > b.z;
}

void VoxelCubeCreater::InitVoxelIndexList() {
    const engine::VoxelStructure* model = Structure();
    if (!model) return;
    const int n = static_cast<int>(model->voxels.size());
    for (int i = 0; i < n; ++i) _voxelIndexList.push_back(i);
    const auto& voxels = model->voxels;
    std::stable_sort(_voxelIndexList.begin(), _voxelIndexList.end(), [&voxels](int a, int b) {
        return ComparerFunc(voxels[std::size_t(a)], voxels[std::size_t(b)]);
    });
}

void VoxelCubeCreater::CreateCubes(int count) {
    const int n = std::min(count, VoxelCount());
    for (int i = 0; i < n; ++i) CreateCube(i, false);
}

void VoxelCubeCreater::CreateCube(int index, bool playAnim) {
    const engine::VoxelStructure* model = Structure();
    if (!model || index < 0 || index >= VoxelCount()) return;
    const int voxelIndex = _voxelIndexList[std::size_t(index)];
    const engine::Voxel& v = model->voxels[std::size_t(voxelIndex)];
    // A voxel whose colour has no material gets no cube, yet it still uses up its place in the
    // build order.
    if (v.palette < 0 || v.palette >= static_cast<int>(_materials.size())) return;
    // The mesh is fetched for the first cube and shared by the later ones.
    if (!_cube) _cube = engine::Runtime::get().assets().load<engine::Mesh>("Builtin/Cube");

    engine::World& world = engine::Runtime::get().world();
    engine::GameObject* cube = world.create(
        Foundation::FormatComposite("{0} : ({1}, {2}, {3})", {voxelIndex, v.x, v.y, v.z}), &transform());
    cube->setLayer(gameObject().layer());
    auto* renderer = cube->addComponent<engine::MeshRenderer>();
    renderer->setMesh(_cube);
    renderer->setSharedMaterial(_materials[std::size_t(v.palette)]);
    engine::Transform& t = cube->transform();
    t.setLocalPosition(v.position());
    if (playAnim) {
        t.setLocalScale(engine::Vec3(0));
        engine::Tweens::scale(t, 1.0f, kGrowSeconds).setTarget(*cube);
    }
}

}  // namespace Ruinfield
