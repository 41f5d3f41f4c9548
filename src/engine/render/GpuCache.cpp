/*
 * Mirrors meshes in OpenGL buffers, in a map keyed by the mesh's address. meshBuffers() finds or
 * creates the entry, uploads when the versions differ and leaves the vertex array bound either
 * way. Because the key is an address, forgetMesh() has to run when a mesh dies, or a later mesh at
 * that address could find the old entry.
 */
#include "engine/render/GpuCache.h"

#include "engine/render/Gl.h"

#include <SDL2/SDL_video.h>

#include <unordered_map>
#include <vector>

namespace engine::gpu {

namespace {

std::unordered_map<const Mesh*, MeshBuffers>& cache() {
    static std::unordered_map<const Mesh*, MeshBuffers> c;
    return c;
}

void release(MeshBuffers& b) {
    if (!hasContext()) return;  // the context took its objects with it
    glDeleteVertexArrays(1, &b.vao);
    glDeleteBuffers(1, &b.vbo);
    glDeleteBuffers(1, &b.ibo);
}

// Needs at least one position, since the bounds start from the first; meshBuffers() checks this
// beforehand.
void upload(const Mesh& mesh, MeshBuffers& b) {
    const std::size_t n = mesh.positions.size();
    // An optional array counts only when it has one entry per position. Otherwise normals and uvs
    // are filled with zeros and colours with ones.
    const bool hasNormals = mesh.normals.size() == n;
    const bool hasColors = mesh.colors.size() == n;
    const bool hasUvs = mesh.uvs.size() == n;
    // Interleaved: position 3, normal 3, colour 4, uv 2. Kept from one upload to the next: the
    // moving debris is sent again every frame, and a new array each time costs its page faults.
    constexpr int kStride = 12;
    thread_local std::vector<float> v;
    thread_local std::vector<std::uint32_t> idx;
    v.resize(n * kStride);
    b.bounds = {mesh.positions[0], mesh.positions[0]};
    for (std::size_t i = 0; i < n; ++i) {
        float* o = &v[i * kStride];
        const Vec3 p = mesh.positions[i];
        b.bounds.min = glm::min(b.bounds.min, p);
        b.bounds.max = glm::max(b.bounds.max, p);
        const Vec3 nn = hasNormals ? mesh.normals[i] : Vec3{0};
        const Color c = hasColors ? mesh.colors[i] : Color{1};
        const Vec2 uv = hasUvs ? mesh.uvs[i] : Vec2{0};
        const float vals[kStride] = {p.x, p.y, p.z, nn.x, nn.y, nn.z, c.x, c.y, c.z, c.w, uv.x, uv.y};
        std::copy(vals, vals + kStride, o);
    }
    // Indices that point past the positions would read outside the buffer: drop those faces.
    idx.clear();
    idx.reserve(mesh.indices.size());
    // One or two indices left over at the end are ignored. With 4 positions, the face 0, 1, 4 is
    // dropped.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], bb = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a < n && bb < n && c < n) idx.insert(idx.end(), {a, bb, c});
    }
    // Objects are created once per entry; later uploads refill the same ones.
    if (!b.vao) {
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ibo);
    }
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound first. That is why binding the
    // vertex array alone is enough when nothing has changed.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)),
                 idx.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(kStride * sizeof(float));
    auto attr = [&](unsigned slot, int size, int offset) {
        glEnableVertexAttribArray(slot);
        // With a buffer bound, the pointer argument is a byte offset: uv starts at float 10, byte
        // 40 of a 48-byte vertex.
        glVertexAttribPointer(
            slot, size, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset * sizeof(float))));
    };
    attr(kPosition, 3, 0);
    attr(kNormal, 3, 3);
    attr(kColor, 4, 6);
    attr(kUv, 2, 10);
    b.indexCount = static_cast<int>(idx.size());
    b.flat = !hasNormals;
    b.version = mesh.version();
}

}  // namespace

bool hasContext() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

const MeshBuffers* meshBuffers(const Mesh& mesh) {
    if (mesh.positions.empty() || mesh.indices.size() < 3 || !hasContext()) return nullptr;
    // A new entry has version 0, so the first upload relies on the mesh's version being different.
    MeshBuffers& b = cache()[&mesh];
    if (b.version != mesh.version()) {
        upload(mesh, b);
    } else {
        glBindVertexArray(b.vao);
    }
    // A mesh whose faces were all dropped has nothing to draw and gives null too.
    return b.indexCount > 0 ? &b : nullptr;
}

void forgetMesh(const Mesh* mesh) {
    auto& c = cache();
    auto it = c.find(mesh);
    if (it == c.end()) return;
    release(it->second);
    c.erase(it);
}

void releaseAll() {
    for (auto& [mesh, b] : cache()) release(b);
    cache().clear();
}

std::size_t meshCount() {
    return cache().size();
}

}  // namespace engine::gpu
