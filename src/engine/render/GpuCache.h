// GPU copies of meshes, kept beside the meshes they mirror and uploaded again when a mesh's
// version moves on. A mesh tells the cache when it dies so its buffers never outlive it.
#pragma once

#include "engine/render/Mesh.h"

namespace engine::gpu {

// Vertex attribute slots shared by every shader of the renderer.
enum Attribute : unsigned {
    kPosition = 0,
    kNormal = 1,
    kColor = 2,
    kUv = 3,
    kModel = 4,  // four columns: 4..7, one per instance
};

struct MeshBuffers {
    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned ibo = 0;
    unsigned version = 0;
    int indexCount = 0;
    bool flat = false;  // no normals: the shader derives them from the faces
    Bounds bounds;      // of the positions, in the mesh's own space
};

// True while a GL context is current on this thread.
bool hasContext();
// The mesh's buffers, uploaded when they are missing or stale; null without a context or
// for an empty mesh. The VAO is left bound.
const MeshBuffers* meshBuffers(const Mesh& mesh);
void forgetMesh(const Mesh* mesh);
// Frees every buffer; called while the context is still current, before it goes.
void releaseAll();
std::size_t meshCount();

}  // namespace engine::gpu
