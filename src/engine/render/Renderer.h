// Draws the world: every enabled camera in depth order, lit by the sun with a shadow map,
// under a gradient sky, then the passes (the UI canvas) and the overlays.
//
// Others hand it draws each frame (submit, submitInstanced, submitBillboards); draws that share
// a mesh and material go out as one instanced call, and billboards of one material as one mesh.
// Opaque draws come first, then transparent and additive ones from back to front, each call's
// parts far to near. A billboard that would fill the view fades out. The frame is drawn into an
// offscreen buffer that can be read back, and then shown on the window when there is one. A
// window wider than the frame may be (see setWidestAspect) shows the frame centred between two bars.
#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/render/Texture.h"
#include "engine/scene/System.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Camera;
struct RendererState;
struct RenderBatch;

// How much the renderer spends on a frame; chosen from the GL renderer found.
struct RenderQuality {
    int shadowMapSize = 2048;
    int pcfRadius = 2;    // shadow filter taps: (2r)^2, or one tap at 0
    int msaaSamples = 4;  // 0 or 1: none
    bool software = false;
    // The blended draws of the 3D view (smoke, flashes) are drawn into a target of this share of
    // the frame's width and height, then laid over it: a blast's smoke close to the camera costs
    // a quarter of the shading at one half. 1: straight into the frame.
    float effectScale = 0.5f;
};

// One camera-facing square of a particle system.
struct Billboard {
    Vec3 position{0};
    float size = 1;
    Color color{1};
    float rotation = 0;  // radians about the view direction
};

class Renderer : public System {
public:
    // Needs a current GL context; `width` x `height` is the window in pixels.
    Renderer(int width, int height);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void submit(DrawItem item);
    void submitInstanced(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                         std::span<const Mat4> models, int layer);
    // Billboards of a higher sorting order draw over lower ones among the blended draws.
    void submitBillboards(std::shared_ptr<const Material> material, std::span<const Billboard> billboards,
                          int layer, int sortingOrder = 0);

    void addPass(RenderPass* pass);
    void removePass(RenderPass* pass);

    // The frame the game draws into, in pixels: the window, or its centre between the bars.
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // Where the frame's left edge lies in the window, in pixels.
    int screenLeft() const { return left_; }
    int windowWidth() const { return windowW_; }
    int windowHeight() const { return windowH_; }
    // The window's new size in pixels.
    void resize(int width, int height);
    // The widest the frame may be, as width over height (0: as wide as the window), and the
    // colour of the bars beside a narrower frame.
    void setWidestAspect(float aspect);
    void setBarColor(Color color) { barColor_ = color; }

    // The last drawn window, bars included, rows from the top.
    Image readPixels() const;
    static bool savePng(const Image& image, const std::filesystem::path& file);

    const RenderQuality& quality() const { return quality_; }
    void setQuality(const RenderQuality& q);
    // The GL renderer string the quality was chosen from.
    // What the GL context reports of itself.
    const std::string& glRenderer() const { return glRenderer_; }
    const std::string& glVendor() const { return glVendor_; }
    const std::string& glVersion() const { return glVersion_; }
    // Whether frames are copied to the window's framebuffer after drawing.
    void setPresent(bool present) { present_ = present; }

    // Waits until the GL has drawn all that was asked of it. A window's frame waits so at its
    // swap; a frame drawn without one may otherwise pay for the frames before it.
    void finish();

    // Draw calls and triangles of the last frame.
    int drawCalls() const { return drawCalls_; }
    long triangles() const { return triangles_; }

    // Draws one camera now, into its target (or the screen buffer), with the draws so far.
    void renderCamera(Camera& camera);

    // A frame goes out in two halves, so that each may overlap a physics step: `render` sends the
    // shadows, the cameras before the first that draws into the frame and that one's opaque
    // surfaces; `renderRest` its blended draws and passes, the cameras after it, the overlays, and
    // shows the frame. A frame begun or a camera drawn first completes the half-sent one.
    void render() override;
    void renderRest() override;
    // Both halves at once.
    void drawFrame();
    void endFrame() override;

private:
    void collectSources();
    void ensureTargets();
    void renderShadows();
    // What the blended half of a camera's drawing takes over from its opaque half.
    struct CameraView {
        Camera* camera;
        unsigned framebuffer;
        int x0, y0, x1, y1;  // the camera's rectangle in its target, in pixels
        Mat4 viewProj;
        Vec3 eye, forward, right, up;
        bool warm;  // the first frame's warm-up draws go with it
    };
    void drawCamera(Camera& camera, unsigned framebuffer, int targetW, int targetH);
    // Into its own target, or the frame.
    void drawCamera(Camera& camera);
    // Nothing when the camera covers no pixel.
    std::optional<CameraView> drawOpaque(Camera& camera, unsigned framebuffer, int targetW, int targetH);
    void drawBlended(const CameraView& view);
    void drawBatch(const RenderBatch& b, bool disc, bool intoEffects = false);
    void drawEffects(const std::vector<const RenderBatch*>& batches, int x0, int y0, int x1, int y1);
    void drawSky(const Camera& camera, const Mat4& viewProj);
    void present();
    void fitFrame();

    std::unique_ptr<RendererState> s_;
    // The half of a frame not yet sent.
    struct Rest {
        std::optional<CameraView> view;  // the camera whose blended half is still to come
        std::vector<Camera*> cameras;    // the cameras after it
    };
    std::optional<Rest> rest_;
    struct Instanced {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Material> material;
        std::vector<Mat4> models;
        int layer;
    };
    struct Billboards {
        std::shared_ptr<const Material> material;
        std::vector<Billboard> items;
        int layer;
        int sortingOrder;
    };
    struct Queue {
        std::vector<DrawItem> items;
        std::vector<Instanced> instanced;
        std::vector<Billboards> billboards;
        void clear() {
            items.clear();
            instanced.clear();
            billboards.clear();
        }
    };
    Queue& queue() { return collecting_ ? collected_ : submitted_; }
    // What others submitted this frame, and what the sources gave when last collected (again
    // for every drawing, so they are never a frame behind).
    Queue submitted_;
    Queue collected_;
    bool collecting_ = false;
    std::vector<RenderPass*> passes_;
    RenderQuality quality_;
    std::string glRenderer_, glVendor_, glVersion_;
    int width_ = 0;
    int height_ = 0;
    int left_ = 0;
    int windowW_ = 0;
    int windowH_ = 0;
    float widestAspect_ = 0;
    Color barColor_{0, 0, 0, 1};
    bool present_ = true;
    int drawCalls_ = 0;
    long triangles_ = 0;
};

}  // namespace engine
