// What gets drawn this frame. Components and systems submit draws every frame they are
// visible; the renderer batches draws that share a mesh and material.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class Camera;

struct DrawItem {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    Mat4 model{1};
    int layer = 0;
};

// A pass the renderer runs for every camera after its meshes: the UI canvas is one.
//
// When a pass is called the camera's target framebuffer and viewport are bound and no
// vertex array is; a pass sets whatever other state it draws with (program, blending, depth,
// culling, textures) and need not restore it, since the renderer sets its own for every draw.
// Faces are culled by the renderer as clockwise-front, so a pass that culls sets glFrontFace.
class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual void render(const Camera& camera) = 0;
    // Drawn after every camera, over the whole screen.
    virtual void renderOverlay(int screenWidth, int screenHeight) { (void)screenWidth, (void)screenHeight; }
};

}  // namespace engine
