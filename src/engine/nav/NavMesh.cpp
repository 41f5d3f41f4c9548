/*
 * Builds navigation meshes from triangles with Recast, keeps them in a process-wide registry and
 * answers path queries with Detour. `UpdateNavMeshData` carries the geometry through voxels,
 * regions, contours and polygons into a Detour mesh and its query. `FindPath` uses the newest
 * registered data that is not empty, so data has to be both built and added before it serves
 * paths.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Log.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Frees a Recast object on leaving the scope, so the many early returns of the build need no
// cleanup of their own.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p;
    explicit Owned(T* q) : p(q) {}
    ~Owned() { Free(p); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T* operator->() const { return p; }
    T& operator*() const { return *p; }
};

// Caps both the polygons and the corners of one path, and sizes the stack arrays in `FindPath`.
constexpr int kMaxPolys = 256;

struct Entry {
    NavMesh::Instance id;
    NavMeshData* data;
};
std::vector<Entry>& registry() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

NavMeshData::NavMeshData() = default;

NavMeshData::~NavMeshData() {
    auto& r = registry();
    // The registry holds plain pointers, so the data takes out all its entries before it dies;
    // otherwise `Active` would read freed memory.
    r.erase(std::remove_if(r.begin(), r.end(), [this](const Entry& e) { return e.data == this; }), r.end());
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

bool UpdateNavMeshData(NavMeshData& data, const NavMeshBuildSettings& s,
                       const std::vector<NavMeshBuildSource>& sources, const Bounds& bounds) {
    // The old mesh goes before the build starts, the query first because it points into the mesh.
    // A build that fails therefore leaves the data empty, not with its former mesh, though
    // `bounds_` is already the new box.
    dtFreeNavMeshQuery(data.query_);
    dtFreeNavMesh(data.mesh_);
    data.query_ = nullptr;
    data.mesh_ = nullptr;
    data.polygons_ = 0;
    data.bounds_ = bounds;

    // Every source triangle in world space; walkable ones by slope, whichever way they face.
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    // A triangle is walkable when the upward part of its unit normal reaches the cosine of the
    // slope limit: at 45 degrees that is about 0.707, so a 30 degree ramp (0.866) passes and a 60
    // degree one (0.5) does not.
    const float minUp = std::cos(glm::radians(s.agentSlope));
    for (const auto& src : sources) {
        if (!src.mesh) continue;
        // Indices are local to each mesh, so they are shifted by the vertices already stored:
        // after a mesh of 4 vertices, index 2 of the next one becomes 6.
        const int base = static_cast<int>(verts.size() / 3);
        for (const Vec3& p : src.mesh->positions) {
            const Vec3 w = Vec3(src.transform * glm::vec4(p, 1));
            verts.insert(verts.end(), {w.x, w.y, w.z});
        }
        const auto& idx = src.mesh->indices;
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const int a = base + int(idx[i]), b = base + int(idx[i + 1]), c = base + int(idx[i + 2]);
            const Vec3 va(verts[a * 3], verts[a * 3 + 1], verts[a * 3 + 2]);
            const Vec3 vb(verts[b * 3], verts[b * 3 + 1], verts[b * 3 + 2]);
            const Vec3 vc(verts[c * 3], verts[c * 3 + 1], verts[c * 3 + 2]);
            const Vec3 n = glm::cross(vb - va, vc - va);
            const float len = glm::length(n);
            // The length test keeps a triangle without area from dividing by zero. Triangles that
            // are not walkable are still added, as they block the space they fill.
            const bool walkable = len > 0 && std::abs(n.y) / len >= minUp;
            tris.insert(tris.end(), {a, b, c});
            areas.push_back(walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);
        }
    }
    if (tris.empty()) return false;

    rcConfig cfg{};
    cfg.cs = s.voxelSize;
    cfg.ch = s.voxelHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast wants these in voxels. Height and radius round up and climb rounds down, so rounding
    // never grants the agent more than it can do. The default settings give a height of 2.0 / 0.1
    // = 20, a climb of 0.75 / 0.1 = 7 and a radius of 0.5 / 0.1667 = 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    std::memcpy(cfg.bmin, &bounds.min.x, sizeof(float) * 3);
    std::memcpy(cfg.bmax, &bounds.max.x, sizeof(float) * 3);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    // Rasterising clips the triangles to the box.
    if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(),
                              areas.data(), static_cast<int>(areas.size()), *solid, cfg.walkableClimb))
        return false;
    // The order matters: low obstacles the agent can step onto become walkable first, then ledges
    // and spots with too little headroom are taken out.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return false;
    // Shrinks the walkable area by the agent's radius, so a path can be followed by the agent's
    // centre without its body entering walls.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;
    // The region step works on this distance field and cannot run before it.
    if (!rcBuildDistanceField(&ctx, *chf)) return false;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return false;
    Owned<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) return false;
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return false;
    if (pmesh->npolys == 0) return false;
    // Detour's default filter rejects polygons whose flags are 0, so walkable ones need a bit set
    // to be found by `FindPath`.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes the agent's sizes in world units, unlike the voxel counts in `cfg`.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    std::memcpy(params.bmin, pmesh->bmin, sizeof params.bmin);
    std::memcpy(params.bmax, pmesh->bmax, sizeof params.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navDataSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navDataSize)) {
        Log::error("navigation: the mesh data could not be made");
        return false;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // With this flag the mesh owns `navData` once `init` succeeds; after a failure it is still
    // ours to free.
    if (dtStatusFailed(mesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        dtFreeNavMesh(mesh);
        return false;
    }
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (dtStatusFailed(query->init(mesh, 2048))) {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        return false;
    }
    // Handed over only when both objects are ready, so `mesh_` and `query_` are either both set or
    // both null.
    data.mesh_ = mesh;
    data.query_ = query;
    data.polygons_ = pmesh->npolys;
    return true;
}

NavMeshBuildSettings NavMesh::GetSettingsByIndex(int index) {
    NavMeshBuildSettings s;
    s.agentTypeID = index;
    return s;
}

// Does not take ownership. Ids start at 1 and are not reused, which keeps 0 free to mean none;
// adding the same data twice gives two entries, each removed by its own id.
NavMesh::Instance NavMesh::AddNavMeshData(NavMeshData* data) {
    static Instance next = 1;
    if (!data) return 0;
    registry().push_back({next, data});
    return next++;
}

void NavMesh::RemoveNavMeshData(Instance instance) {
    auto& r = registry();
    r.erase(std::remove_if(r.begin(), r.end(), [instance](const Entry& e) { return e.id == instance; }),
            r.end());
}

NavMeshData* NavMesh::Active() {
    auto& r = registry();
    // Searches from the newest entry back and skips empty data, so when the latest build failed,
    // an older mesh still serves.
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        if (!it->data->empty()) return it->data;
    return nullptr;
}

namespace {
// Half sizes of the search box around a point: 2 units to each side and 4 up and down.
const float kExtents[3] = {2.0f, 4.0f, 2.0f};
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) {
    NavMeshData* data = Active();
    if (!data) return {};
    dtNavMeshQuery* q = data->query();
    dtQueryFilter filter;
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    q->findNearestPoly(&from.x, kExtents, &filter, &startRef, start);
    q->findNearestPoly(&to.x, kExtents, &filter, &endRef, end);
    if (!startRef || !endRef) return {};
    dtPolyRef polys[kMaxPolys];
    int polyCount = 0;
    // An unreachable goal is no failure here: the result is then a partial path, so callers cannot
    // take the last corner to be `to`.
    if (dtStatusFailed(q->findPath(startRef, endRef, start, end, &filter, polys, &polyCount, kMaxPolys)) ||
        polyCount == 0)
        return {};
    // A partial path ends at the nearest point of the last polygon reached.
    if (polys[polyCount - 1] != endRef) q->closestPointOnPoly(polys[polyCount - 1], end, end, nullptr);
    float corners[kMaxPolys * 3];
    int cornerCount = 0;
    // Pulls the polygon corridor tight into the corners where the path turns, with the start and
    // end points included.
    q->findStraightPath(start, end, polys, polyCount, corners, nullptr, nullptr, &cornerCount, kMaxPolys);
    std::vector<Vec3> out;
    for (int i = 0; i < cornerCount; ++i)
        out.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    return out;
}

}  // namespace engine
