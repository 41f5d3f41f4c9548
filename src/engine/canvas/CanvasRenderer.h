// Lays out and draws every canvas.
//
// In the late update it sizes the root canvases to the screen and runs their layouts, so
// that groups and fitters have settled before anything is drawn. As a render pass it draws
// the camera canvases in their camera's pass and the overlay canvases over everything, layer
// by layer in sorting order. Quads that share a texture (and whether it repeats), a clip
// rectangle and a stencil level go out as one draw; masks write the stencil with their
// graphic's shape.
#pragma once

#include "engine/canvas/CanvasLayers.h"
#include "engine/canvas/Screen.h"
#include "engine/canvas/UiTexture.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/System.h"

#include <memory>
#include <vector>

namespace engine::ui {

class Graphic;

class CanvasRenderer : public System, public RenderPass {
public:
    CanvasRenderer();
    ~CanvasRenderer() override;
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    void lateUpdate() override;
    using System::render;
    void render(const Camera& camera) override;
    void renderOverlay(int screenWidth, int screenHeight) override;

    // Sizes the canvases and runs the layouts now.
    static void layoutAll(World& world);

    // One draw of the last built layer list.
    struct Batch {
        UiTexture* texture = nullptr;  // null: plain white
        bool repeat = false;           // the texture repeats beyond its edges
        bool clipped = false;
        Rect clip;          // UI world space
        int stencil = 0;    // the mask depth it is drawn at
        bool grey = false;  // drawn in shades of grey
        enum class Kind { Draw, MaskPush, MaskPop } kind = Kind::Draw;
        std::size_t firstIndex = 0, indexCount = 0;
    };
    // Builds the draws of one layer without drawing (also what the tests look at).
    void build(Canvas& layer);
    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    // Draw calls of the last frame.
    int drawCalls() const { return drawCalls_; }

private:
    struct Gpu;
    void collect(GameObject& o, bool top, bool clipped, Rect clip, int stencil);
    void append(Graphic& g, Batch::Kind kind, bool clipped, Rect clip, int stencil, float alpha);
    void drawLayers(bool overlay, const Camera* camera, int width, int height);
    void flush(int width, int height);
    unsigned textureId(UiTexture* t);

    std::vector<UIVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::unique_ptr<Gpu> gpu_;
    int drawCalls_ = 0;
    bool drewThisFrame_ = false;
};

}  // namespace engine::ui
