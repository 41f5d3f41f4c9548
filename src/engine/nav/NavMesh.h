// Run-time navigation: walkable meshes built from scene geometry with Recast, paths found over
// them with Detour.
//
// Build sources are triangle meshes placed in the world. A build rasterises those inside a
// box, keeps what an agent of the build settings can stand on and reach, and replaces the
// data's mesh. Data added to the navigation system serves every agent's path query; the data
// added last wins where several are added.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

struct NavMeshBuildSource {
    std::shared_ptr<const Mesh> mesh;
    Mat4 transform{1};  // local to world
    int area = 0;
    friend bool operator==(const NavMeshBuildSource& a, const NavMeshBuildSource& b) {
        return a.mesh == b.mesh && a.transform == b.transform && a.area == b.area;
    }
};

struct NavMeshBuildSettings {
    int agentTypeID = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentSlope = 45.0f;  // degrees
    float agentClimb = 0.75f;
    float voxelSize = 0.1667f;  // a third of the radius
    float voxelHeight = 0.1f;
};

// The data of one navigation mesh; empty until built.
class NavMeshData {
public:
    NavMeshData();
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    bool empty() const { return !mesh_; }
    const Bounds& sourceBounds() const { return bounds_; }
    int polygonCount() const { return polygons_; }
    dtNavMesh* detourMesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }

private:
    friend bool UpdateNavMeshData(NavMeshData&, const NavMeshBuildSettings&,
                                  const std::vector<NavMeshBuildSource>&, const Bounds&);
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    Bounds bounds_;
    int polygons_ = 0;
};

// Rebuilds `data` from the sources within `bounds`, at once. False when nothing walkable was
// found, which leaves the data empty.
bool UpdateNavMeshData(NavMeshData& data, const NavMeshBuildSettings& settings,
                       const std::vector<NavMeshBuildSource>& sources, const Bounds& bounds);

// The data that path queries use. Main thread only.
class NavMesh {
public:
    using Instance = std::uint64_t;  // 0 is none

    static NavMeshBuildSettings GetSettingsByIndex(int index);
    static Instance AddNavMeshData(NavMeshData* data);
    static void RemoveNavMeshData(Instance instance);
    // The data added last that is still there; null when none.
    static NavMeshData* Active();

    // A path along the mesh from the point nearest `from` to the point nearest `to`: the
    // corners to walk, `from`'s point first. Empty when either lies off the mesh.
    static std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
};

}  // namespace engine
