// The build source of one tagged object's mesh, placed where the object stood when the record
// was made, and whether the builder has it.
#pragma once

#include "engine/nav/NavMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Transform.h"

namespace ViredoVodededod {

class NavMeshSourceData {
public:
    explicit NavMeshSourceData(engine::Transform& meshTrans);
    // Each at most once while registered; nothing while the application quits.
    void AddToNavMeshBuilder(bool update);
    void RemoveFromNavMeshBuilder(bool update);

    bool Registered() const { return _inMeshBuilder; }
    const engine::NavMeshBuildSource& Source() const { return _source; }

private:
    bool _inMeshBuilder = false;
    engine::Ref<engine::MeshRenderer> _meshFilter;
    engine::NavMeshBuildSource _source;
};

}  // namespace ViredoVodededod
