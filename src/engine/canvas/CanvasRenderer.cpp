/*
 * Lays out the root canvases in lateUpdate, then draws the layers either in a camera's pass or as
 * an overlay. For each layer, build walks the hierarchy through collect and append into one shared
 * set of vertices, indices and batches, and flush uploads and draws them before the next layer
 * replaces them. Batches stay in hierarchy order, which is what puts children over their parents.
 * Nested masks are counted in the stencil buffer, while rectangular masks become a clip rectangle
 * tested in the fragment shader.
 */
#include "engine/canvas/CanvasRenderer.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/FontLibrary.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/Mask.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <map>

namespace engine::ui {

namespace {

// Vertices arrive already in world space, so one view-projection matrix serves the whole layer.
// The world position is passed on for the clip test.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
out vec2 vWorld;
void main() {
    vColor = aColor;
    vUv = aUv;
    vWorld = aPos.xy;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The clip rectangle is min x, min y, max x, max y in world units. The alpha cut comes after
// tinting, so a faded vertex colour counts towards it. Grey replaces the colour by a weighted sum:
// pure green becomes 0.587 in all three channels.
const char* kFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTex;
uniform vec4 uClip;
uniform int uClipOn;
uniform float uAlphaCut;
uniform int uGrey;
in vec4 vColor;
in vec2 vUv;
in vec2 vWorld;
out vec4 fragColor;
void main() {
    if (uClipOn == 1 && (vWorld.x < uClip.x || vWorld.y < uClip.y || vWorld.x > uClip.z || vWorld.y > uClip.w)) discard;
    vec4 c = texture(uTex, vUv) * vColor;
    if (c.a <= uAlphaCut) discard;
    if (uGrey == 1) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
    fragColor = c;
}
)";

// Tells whether two batches can share one draw call. Mask shapes never can, as each must change
// the stencil at its own place in the order. The clip rectangles matter only when clipping is on.
bool sameState(const CanvasRenderer::Batch& a, const CanvasRenderer::Batch& b) {
    return a.kind == CanvasRenderer::Batch::Kind::Draw && b.kind == a.kind && a.texture == b.texture &&
           a.repeat == b.repeat && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip) &&
           a.stencil == b.stencil && a.grey == b.grey;
}

// Inside a mask, or a mask's own shape: the draw reads or writes the stencil.
bool usesStencil(const CanvasRenderer::Batch& b) {
    return b.stencil > 0 || b.kind != CanvasRenderer::Batch::Kind::Draw;
}

}  // namespace

// The GL objects, made on the first draw that has a layer to show. Copying is forbidden because
// the destructor deletes the GL names it holds.
struct CanvasRenderer::Gpu {
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
    GLint viewProj = -1, clip = -1, clipOn = -1, alphaCut = -1, tex = -1, grey = -1;
    std::shared_ptr<Texture> white;

    Gpu() {
        std::string error;
        program = shaders::buildProgram(kVertex, kFragment, error);
        if (!program) Log::error("canvas shader: {}", error);
        viewProj = glGetUniformLocation(program, "uViewProj");
        clip = glGetUniformLocation(program, "uClip");
        clipOn = glGetUniformLocation(program, "uClipOn");
        alphaCut = glGetUniformLocation(program, "uAlphaCut");
        tex = glGetUniformLocation(program, "uTex");
        grey = glGetUniformLocation(program, "uGrey");
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        // The vertex array records the index buffer binding and the attribute layout below, so
        // flush need not describe the vertices again. The attribute numbers must match the
        // locations in the vertex shader.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        const auto stride = static_cast<GLsizei>(sizeof(UIVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(UIVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(UIVertex, color)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(UIVertex, uv)));
        glBindVertexArray(0);
        // One white pixel stands in where a graphic has no texture: multiplying by white leaves
        // the vertex colour as it is.
        engine::Image px;
        px.width = px.height = 1;
        px.rgba = {255, 255, 255, 255};
        white = Texture::fromImage(px);
    }
    ~Gpu() {
        glDeleteProgram(program);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        glDeleteVertexArrays(1, &vao);
    }
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
};

// Defined here, where Gpu is a complete type, as the owning pointer to it requires.
CanvasRenderer::CanvasRenderer() = default;

CanvasRenderer::~CanvasRenderer() {
    // The renderer must not call a pass that is gone.
    if (Runtime* rt = Runtime::tryGet())
        if (Renderer* r = rt->system<Renderer>()) r->removePass(this);
    // Without gpu_ nothing was ever drawn from here. The Gpu itself is destroyed after this body
    // has run.
    if (gpu_) FontLibrary::get().releaseGpu();
}

void CanvasRenderer::layoutAll(World& world) {
    // A copy: laying out may switch canvases on or off.
    const std::vector<Canvas*> live = Canvas::live();
    for (Canvas* c : live) {
        // Checked again for each canvas, so one switched off by an earlier layout in this loop is
        // passed over.
        if (!c->isActiveAndEnabled() || !c->isRootCanvas() || &c->gameObject().world() != &world) continue;
        // The fit comes first so that the layout works with the canvas's new size.
        c->fitToScreen();
        if (RectTransform* rt = c->rectTransform()) layout::rebuild(*rt);
    }
}

void CanvasRenderer::lateUpdate() {
    Runtime* rt = Runtime::tryGet();
    if (!rt) return;
    // A renderer without a size yet leaves the earlier screen size in place. The size must be set
    // before layoutAll, which fits the canvases to it.
    if (Renderer* r = rt->system<Renderer>(); r && r->screenWidth() > 0 && r->screenHeight() > 0)
        Screen::setPixelSize(r->screenWidth(), r->screenHeight());
    layoutAll(rt->world());
}

// Adds a graphic's mesh to the layer, moved to world space and tinted here rather than in the
// shader, so that graphics with different transforms and colours can still share a draw call.
void CanvasRenderer::append(Graphic& g, Batch::Kind kind, bool clipped, Rect clip, int stencil, float alpha) {
    const VertexHelper& mesh = g.mesh();
    if (mesh.indices.empty()) return;
    const Mat4& m = g.transform().localToWorld();
    const Color tint = g.tint() * Color(1, 1, 1, alpha);
    // Mesh indices count from the mesh's own first vertex. With 8 vertices already in the layer,
    // index 2 becomes 10, so this must be read before the new vertices go in.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (const UIVertex& v : mesh.vertices)
        vertices_.push_back({Vec3(m * Vec4(v.position, 1)), v.color * tint, v.uv});
    Batch b;
    b.texture = g.mainTexture();
    b.repeat = g.repeatsTexture();
    b.clipped = clipped;
    b.clip = clip;
    b.stencil = stencil;
    b.grey = g.material() && g.material()->shader == UiMaterial::Shader::Grey;
    b.kind = kind;
    b.firstIndex = indices_.size();
    for (std::uint32_t i : mesh.indices) indices_.push_back(base + i);
    b.indexCount = mesh.indices.size();
    // Only the last batch is a candidate, since joining an earlier one would change what covers
    // what. A quad starting at index 6 joins a batch of indices 0 to 5, which then counts 12.
    if (!batches_.empty() && sameState(batches_.back(), b) &&
        batches_.back().firstIndex + batches_.back().indexCount == b.firstIndex) {
        batches_.back().indexCount += b.indexCount;
    } else {
        batches_.push_back(b);
    }
}

// Draws an object's own graphics, then its children over them. Clip and stencil are passed by
// value, so what a mask changes here reaches the branch below but not the siblings.
void CanvasRenderer::collect(GameObject& o, bool top, bool clipped, Rect clip, int stencil) {
    if (!o.activeInHierarchy()) return;
    // An overriding canvas is drawn as its own layer. The top object is exempt, or such a layer
    // would turn itself away.
    if (!top)
        if (auto* c = o.getComponent<Canvas>(); c && c->enabled() && c->overrideSorting()) return;
    const float alpha = CanvasGroup::alphaOf(o);
    Mask* mask = o.getComponent<Mask>();
    if (mask && !mask->enabled()) mask = nullptr;
    Graphic* maskGraphic = mask ? o.getComponent<Graphic>() : nullptr;
    for (auto* g : o.getComponents<Graphic>()) {
        if (!g->isActiveAndEnabled()) continue;
        // A hidden mask graphic is left out of the picture only; its shape still goes into the
        // stencil below.
        if (g == maskGraphic && !mask->showMaskGraphic()) continue;
        append(*g, Batch::Kind::Draw, clipped, clip, stencil, alpha);
    }
    if (maskGraphic && maskGraphic->isActiveAndEnabled()) {
        // Alpha 1 keeps a fading group from altering the mask's shape. At level 0 the push raises
        // the covered pixels to 1, and the children are then drawn where the stencil equals 1.
        append(*maskGraphic, Batch::Kind::MaskPush, clipped, clip, stencil, 1);
        ++stencil;
    }
    if (auto* r = o.getComponent<RectMask2D>(); r && r->enabled()) {
        const Rect mine = r->worldClipRect();
        if (clipped) {
            const Vec2 lo = glm::max(clip.min(), mine.min());
            // Nested clips intersect. The outer max keeps rectangles that do not meet from getting
            // a negative size: x 0 to 10 against 20 to 30 gives 20 to 20, which has no width.
            clip = Rect::fromMinMax(lo, glm::max(lo, glm::min(clip.max(), mine.max())));
        } else {
            clip = mine;
        }
        clipped = true;
    }
    for (Transform* t : o.transform().children()) collect(t->gameObject(), false, clipped, clip, stencil);
    // The pop follows the whole branch, because the children need the raised level. It carries the
    // level its push had, hence the minus one.
    if (maskGraphic && maskGraphic->isActiveAndEnabled())
        append(*maskGraphic, Batch::Kind::MaskPop, clipped, clip, stencil - 1, 1);
}

// Starts from empty lists, so it can be run again for the same layer, as drawLayers does when the
// glyph atlas was renewed.
void CanvasRenderer::build(Canvas& layer) {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    collect(layer.gameObject(), true, false, Rect{}, 0);
}

// Brings a texture's GL copy up to date and returns its name. A texture with pixels is created, or
// made anew when its size changed, and otherwise updated only when its version moved. One without
// pixels uses the GL texture it already has, or white.
unsigned CanvasRenderer::textureId(UiTexture* t) {
    if (!t) return gpu_->white->glId();
    if (t->pixels) {
        const engine::Image& img = *t->pixels;
        if (!t->gpu || t->gpu->width() != img.width || t->gpu->height() != img.height) {
            t->gpu = Texture::fromImage(img);
        } else if (t->uploaded != t->version) {
            if (t->dirtyBottom > t->dirtyTop) {
                // Only the changed rows go up.
                engine::Image band;
                band.width = img.width;
                // With rows 10 to 14 dirty in an image 256 wide, a row is 1024 bytes and the band
                // is the 4 rows from byte 10240 up to 14336. The bottom is exclusive and held to
                // the image's height.
                band.height = std::min(t->dirtyBottom, img.height) - t->dirtyTop;
                const auto rowBytes = static_cast<std::size_t>(img.width) * 4;
                band.rgba.assign(
                    img.rgba.begin() +
                        static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(t->dirtyTop)),
                    img.rgba.begin() + static_cast<std::ptrdiff_t>(
                                           rowBytes * static_cast<std::size_t>(t->dirtyTop + band.height)));
                t->gpu->update(0, t->dirtyTop, band);
            } else {
                // The version moved without a range of rows, so the whole image goes up.
                t->gpu->update(0, 0, img);
            }
        }
        t->uploaded = t->version;
        // The range is cleared once its rows are up; otherwise a later upload would take in old
        // rows as well.
        t->dirtyTop = t->dirtyBottom = 0;
    }
    return t->gpu ? t->gpu->glId() : gpu_->white->glId();
}

void CanvasRenderer::flush(int width, int height) {
    if (batches_.empty()) return;
    glBindVertexArray(gpu_->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu_->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UIVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu_->ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
    // Logical screen units, the canvas centre at the origin, over the whole target.
    const float hw = Screen::width() * 0.5f;
    // The height follows the target's shape, so units stay square. A screen 400 units wide on an
    // 800 by 1600 target spans 200 to each side and 400 up and down. The max avoids dividing by
    // zero.
    const float hh =
        Screen::width() * static_cast<float>(height) / static_cast<float>(std::max(1, width)) * 0.5f;
    const Mat4 proj = glm::ortho(-hw, hw, -hh, hh, -10000.0f, 10000.0f);
    glUniformMatrix4fv(gpu_->viewProj, 1, GL_FALSE, &proj[0][0]);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(gpu_->tex, 0);
    // Follows the stencil test so that it is switched only on a change. It is taken to be off on
    // entry, and is turned off again at the end.
    bool stencilOn = false;
    for (const Batch& b : batches_) {
        // textureId may create or upload a texture, but as an argument it finishes before this
        // bind, so the right texture is bound for the wrap settings and the draw.
        glBindTexture(GL_TEXTURE_2D, textureId(b.texture));
        // A texture may be shared by images that repeat it and images that do not: each draw says.
        const GLint wrap = b.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glUniform1i(gpu_->clipOn, b.clipped ? 1 : 0);
        glUniform1i(gpu_->grey, b.grey ? 1 : 0);
        if (b.clipped)
            glUniform4f(gpu_->clip, b.clip.x, b.clip.y, b.clip.x + b.clip.width, b.clip.y + b.clip.height);
        const bool needStencil = usesStencil(b);
        if (needStencil != stencilOn) {
            needStencil ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
            stencilOn = needStencil;
        }
        if (b.kind == Batch::Kind::Draw) {
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glUniform1f(gpu_->alphaCut, 0.0f);
            if (needStencil) {
                // Passes only where every enclosing mask has raised the stencil; the draw itself
                // leaves the level alone.
                glStencilFunc(GL_EQUAL, b.stencil, 0xff);
                glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            }
        } else {
            // The mask's shape, where it is not see-through, raises or lowers the stencil level.
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glUniform1f(gpu_->alphaCut, 0.01f);
            // A push at level 1 turns 1 into 2, and its pop looks for 2 and lowers it to 1.
            // Testing for equality confines a nested mask to the one around it, and lets
            // overlapping triangles of one shape count only once.
            glStencilFunc(GL_EQUAL, b.kind == Batch::Kind::MaskPush ? b.stencil : b.stencil + 1, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, b.kind == Batch::Kind::MaskPush ? GL_INCR : GL_DECR);
        }
        // The offset is in bytes: a batch starting at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(b.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
    // The last batch may be a mask's pop, which leaves colour writes off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (stencilOn) glDisable(GL_STENCIL_TEST);
    glBindVertexArray(0);
}

void CanvasRenderer::drawLayers(bool overlay, const Camera* camera, int width, int height) {
    Runtime* rt = Runtime::tryGet();
    if (!rt) return;
    auto layers = canvasLayers(rt->world());
    bool any = false;
    // Looked for before anything else, so that a pass without layers creates no GL objects and
    // changes no state.
    for (const auto& l : layers) any = any || l.overlay == overlay;
    if (!any) return;
    if (!gpu_) gpu_ = std::make_unique<Gpu>();
    // These three switches are put back as they were found. The program and depth writes are not
    // remembered: afterwards no program is bound and depth writes are on.
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean cull = glIsEnabled(GL_CULL_FACE);
    const GLboolean blend = glIsEnabled(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage is kept: 0.5 drawn over an opaque 1
    // gives 0.5 + 1 * 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glUseProgram(gpu_->program);
    for (const auto& l : layers) {
        if (l.overlay != overlay) continue;
        if (camera) {
            // The camera is taken from the root, so a nested layer is drawn in its root's pass.
            GameObject* want = l.canvas->rootCanvas()->worldCamera();
            if (!want || want->getComponent<Camera>() != camera) continue;
        }
        // Should the glyph atlas fill up and start afresh while the texts are made, texts made
        // before then point at glyphs that are gone: make the layer once more.
        const unsigned generation = FontLibrary::get().generation();
        build(*l.canvas);
        if (FontLibrary::get().generation() != generation) build(*l.canvas);
        // A layer with masks starts with a clear stencil so its masks do not meet another's. A
        // layer without leaves it alone: clearing it costs a pass over the whole target.
        if (std::any_of(batches_.begin(), batches_.end(), usesStencil)) {
            glClearStencil(0);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        flush(width, height);
    }
    glUseProgram(0);
    glDepthMask(GL_TRUE);
    depth ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
}

void CanvasRenderer::render(const Camera& camera) {
    GLint vp[4] = {0, 0, 1, 1};
    // The size comes from the current viewport, so the caller must have set it for this camera.
    glGetIntegerv(GL_VIEWPORT, vp);
    drawLayers(false, &camera, vp[2], vp[3]);
}

void CanvasRenderer::renderOverlay(int screenWidth, int screenHeight) {
    drawCalls_ = 0;
    Screen::setPixelSize(screenWidth, screenHeight);
    // With no camera given, every overlay layer is drawn.
    drawLayers(true, nullptr, screenWidth, screenHeight);
}

}  // namespace engine::ui
