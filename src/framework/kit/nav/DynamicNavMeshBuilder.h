// The one builder of the run-time navigation mesh: it keeps the registered build sources and
// rebuilds the mesh within a box around itself, its centre snapped to a tenth of the box's
// size so that small moves of the builder rebuild the same box.
#pragma once

#include "engine/nav/NavMesh.h"
#include "foundation/Singleton.h"

#include <memory>
#include <vector>

namespace ViredoVodededod {

class DynamicNavMeshBuilder : public MonoSingleton<DynamicNavMeshBuilder> {
    RF_COMPONENT(DynamicNavMeshBuilder, MonoSingleton<DynamicNavMeshBuilder>)
public:
    static void describe(engine::Fields<DynamicNavMeshBuilder>& f);

    void RegisterMeshSource(const engine::NavMeshBuildSource& source, bool update);
    void UnRegisterMeshSource(const engine::NavMeshBuildSource& source, bool update);
    // Rebuilds from every registered source, before returning.
    void UpdateNavMesh();
    static engine::Vec3 Quantize(engine::Vec3 v, engine::Vec3 quant);
    engine::Bounds QuantizedBounds() const;

    const std::vector<engine::NavMeshBuildSource>& Sources() const { return _sourceList; }
    const engine::NavMeshData* Data() const { return _navMeshData.get(); }

    engine::Vec3 _size{200, 20, 200};

protected:
    void onDestroy() override;

private:
    std::unique_ptr<engine::NavMeshData> _navMeshData;
    engine::NavMesh::Instance _navMeshDataInstance = 0;
    std::vector<engine::NavMeshBuildSource> _sourceList;
    std::vector<engine::NavMeshBuildSource> _prepareSourceList;
};

}  // namespace ViredoVodededod
