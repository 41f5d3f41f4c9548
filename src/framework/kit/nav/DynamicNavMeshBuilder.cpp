/*
 * Sources collect in a list, and UpdateNavMesh hands the whole list to the engine together with
 * the snapped box. Registering and withdrawing change only the list unless `update` is set, so
 * several changes can share one rebuild by passing true on the last.
 */
#include "framework/kit/nav/DynamicNavMeshBuilder.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace ViredoVodededod {

void DynamicNavMeshBuilder::describe(engine::Fields<DynamicNavMeshBuilder>& f) {
    f("_size", &DynamicNavMeshBuilder::_size);
}

void DynamicNavMeshBuilder::RegisterMeshSource(const engine::NavMeshBuildSource& source, bool update) {
    _sourceList.push_back(source);
    if (update) UpdateNavMesh();
}

void DynamicNavMeshBuilder::UnRegisterMeshSource(const engine::NavMeshBuildSource& source, bool update) {
    // Sources are matched by equality, so the caller must pass the same values it registered; one
    // that is not found leaves the list as it was.
    const auto it = std::find(_sourceList.begin(), _sourceList.end(), source);
    if (it != _sourceList.end()) _sourceList.erase(it);
    if (update) UpdateNavMesh();
}

void DynamicNavMeshBuilder::UpdateNavMesh() {
    // The data is created and added on the first build only; later builds refill the same object,
    // and the instance handle stays the one to remove.
    if (!_navMeshData) {
        _navMeshData = std::make_unique<engine::NavMeshData>();
        _navMeshDataInstance = engine::NavMesh::AddNavMeshData(_navMeshData.get());
    }
    engine::UpdateNavMeshData(*_navMeshData, engine::NavMesh::GetSettingsByIndex(0), _sourceList,
                              QuantizedBounds());
}

// Rounds each component down to a multiple of `quant`, whose components must not be zero. With a
// box 200 wide the step is 20: 37 becomes 20, and -5 becomes -20 because floor rounds away from
// zero there.
engine::Vec3 DynamicNavMeshBuilder::Quantize(engine::Vec3 v, engine::Vec3 quant) {
    return {quant.x * std::floor(v.x / quant.x), quant.y * std::floor(v.y / quant.y),
            quant.z * std::floor(v.z / quant.z)};
}

engine::Bounds DynamicNavMeshBuilder::QuantizedBounds() const {
    const engine::Vec3 centre = Quantize(gameObject().transform().position(), 0.1f * _size);
    return {centre - _size * 0.5f, centre + _size * 0.5f};
}

void DynamicNavMeshBuilder::onDestroy() {
    // Must come before the members are destroyed, as the navigation mesh was given a raw pointer
    // to data this object owns.
    engine::NavMesh::RemoveNavMeshData(_navMeshDataInstance);
    _navMeshDataInstance = 0;
    MonoSingleton<DynamicNavMeshBuilder>::onDestroy();
}

}  // namespace ViredoVodededod
