/*
 * Draws a frame from queued meshes, instances and billboards, in two halves. render collects the
 * draws, groups them into batches, fills the shadow map and draws cameras up to the opaque half of
 * the first one aimed at the frame; renderRest draws what is left, then the overlays, and presents
 * the picture. RendererState holds the GL objects and reused arrays. Its batches point into those
 * arrays and at queued meshes and materials, so endFrame may clear the queues only after
 * renderRest has run. Drawing needs a current GL context.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuCache.h"
#include "engine/render/ImageIO.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSource.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shaders.h"
#include "engine/render/Sky.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace engine {

namespace {
constexpr int kUiLayer = 5;  // never casts shadows

// Uniform locations of one linked surface program. They belong to that program alone, so locate
// must run again after each build. A name the linker dropped gives -1, which the glUniform calls
// ignore, and so the lit and unlit builds can be fed by the same code.
struct SurfaceProgram {
    GLuint id = 0;
    GLint viewProj, color, emission, lit, hasTex, tex, uvOffset, disc, flat, twoSided;
    GLint sunDir, sunColor, skyAmb, groundAmb;
    GLint shadowOn, shadowMap, lightViewProj, shadowTexel, shadowWorld, shadowStrength;
    GLint camPos, fogColor, fog;
    void locate() {
        auto u = [this](const char* n) { return glGetUniformLocation(id, n); };
        viewProj = u("uViewProj");
        color = u("uColor");
        emission = u("uEmission");
        lit = u("uLit");
        hasTex = u("uHasTex");
        tex = u("uTex");
        uvOffset = u("uUvOffset");
        disc = u("uDisc");
        flat = u("uFlat");
        twoSided = u("uTwoSided");
        sunDir = u("uSunDir");
        sunColor = u("uSunColor");
        skyAmb = u("uSkyAmb");
        groundAmb = u("uGroundAmb");
        shadowOn = u("uShadowOn");
        shadowMap = u("uShadowMap");
        lightViewProj = u("uLightViewProj");
        shadowTexel = u("uShadowTexel");
        shadowWorld = u("uShadowWorld");
        shadowStrength = u("uShadowStrength");
        camPos = u("uCamPos");
        fogColor = u("uFogColor");
        fog = u("uFog");
    }
};

// Builds a program or throws, so callers can use the id without checking it for 0. The message
// names the part and then gives the build error, as in "renderer: sky program: ...".
GLuint mustBuild(const char* vs, const char* fs, const char* what) {
    std::string error;
    GLuint p = shaders::buildProgram(vs, fs, error);
    if (!p) throw std::runtime_error(std::string("renderer: ") + what + " program: " + error);
    return p;
}

// A texture to draw into and sample, filtered and clamped at its edges; left bound.
GLuint filteredTexture(GLenum internalFormat, int w, int h, GLenum format, GLenum type) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), w, h, 0, format, type, nullptr);
    // The default minifying filter reads mipmaps. This texture has level 0 alone and would count
    // as incomplete with it, so a filter without mipmaps is set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// State that passes may leave behind and the renderer's own draws assume.
void resetState() {
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
    // The colour and depth masks also limit glClear, so one left off by a pass would keep old
    // colour or depth through the next clear.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlendEquation(GL_FUNC_ADD);
    glDepthMask(GL_TRUE);
}

// The one model matrix of a mesh of billboards, built already in world space.
const Mat4 kIdentity{1};

// The space a view-projection shows, as six planes facing inward. A part whose box lies wholly
// behind one of them draws nothing, so it is not sent: software GL would transform and clip
// every vertex of it on the thread that draws.
class ClipVolume {
public:
    // Takes the planes from the rows of the matrix: clip space keeps -w <= x <= w, which is row 3
    // + row 0 >= 0 and row 3 - row 0 >= 0, and likewise for y and z. The planes are not
    // normalised, since misses compares two values that carry the same scale.
    explicit ClipVolume(const Mat4& viewProj) {
        const Mat4 rows = glm::transpose(viewProj);
        planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }
    // Tests the world-aligned box that encloses the moved local box. With an identity
    // view-projection, a unit cube at x = 3 gives -3 + 1 = -2 against the plane x <= 1, which is
    // below -0.5, its negated reach, so it misses. False does not prove that a part is seen: a box
    // outside a corner of the view may lie behind no single plane.
    bool misses(const Bounds& local, const Mat4& model) const {
        const Vec3 center = Vec3(model * Vec4(local.center(), 1));
        const Vec3 half = local.size() * 0.5f;
        // Each model axis adds its absolute share to each world axis, so rotation, scale and
        // mirroring are covered. A cube with half size 0.5, turned 45 degrees about y, reaches
        // about 0.71 in x.
        const Vec3 reach = glm::abs(Vec3(model[0])) * half.x + glm::abs(Vec3(model[1])) * half.y +
                           glm::abs(Vec3(model[2])) * half.z;
        for (const Vec4& p : planes_) {
            const Vec3 n(p);
            if (glm::dot(n, center) + p.w < -glm::dot(glm::abs(n), reach)) return true;
        }
        return false;
    }

private:
    std::array<Vec4, 6> planes_;
};

// Decides which list a batch lands in. Blended ones cast no shadow, write no depth and are drawn
// far to near in the second half of a camera.
bool isBlended(const Material& m) {
    return m.shading == Shading::Transparent || m.shading == Shading::Additive;
}

}  // namespace

// A run of instances of one mesh with one material. The pointers are borrowed: models leads into
// an array of RendererState or to kIdentity, and mesh and material are kept alive by the queues or
// by RendererState.
struct RenderBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    int layer = 0;
    const Mat4* models = nullptr;
    int count = 0;
};

namespace {
// Untextured particles are soft round dots.
bool isParticleDot(const RenderBatch& b) {
    // Compares the address, not the value. Billboard batches point at kIdentity itself, while
    // submitted meshes have their matrices copied into an array and so do not match, even when
    // such a matrix is the identity.
    return b.models == &kIdentity && b.material && !b.material->texture;
}
}  // namespace

// GL names are 0 until built, and the glDelete calls ignore 0, so code can delete before a rebuild
// without a check. The vectors are members so that their capacity carries over from frame to
// frame.
struct RendererState {
    // The surface shader twice: with light and shadow, and without for unlit and blended looks,
    // which a software rasteriser would otherwise shade through the light's branch as well.
    SurfaceProgram surface, surfaceUnlit;
    int surfacePcf = -1;  // the shadow filter radius both are built with
    GLuint depthProgram = 0;
    GLint depthLightViewProj = -1;
    GLuint skyProgram = 0;
    GLuint effectsProgram = 0;
    GLint effectsSampler = -1, effectsInvFrame = -1;
    GLint skyInvViewProj, skyTop, skyHorizon, skyBottom, skySunToward, skySunColor, skySunSize, skySunOn;
    GLuint emptyVao = 0;
    GLuint instanceVbo = 0;
    GLuint whiteTex = 0;

    // The frame: multisampled where the quality asks, resolved into a texture to read back.
    GLuint sceneFbo = 0, sceneColorRb = 0, sceneDepthRb = 0;
    GLuint resolveFbo = 0, resolveTex = 0, resolveDepthRb = 0;
    // What the frame buffers were last built for. ensureTargets asks for 0 samples or at least 2,
    // so -1 matches no request and forces a rebuild.
    int targetW = 0, targetH = 0, targetSamples = -1;
    // The window's picture, frame and bars, when the frame is narrower than the window.
    GLuint windowFbo = 0, windowRb = 0;
    int windowW = 0, windowH = 0;
    // The blended draws' smaller target, with the frame's depth scaled down into it; none at scale 1.
    GLuint effectsFbo = 0, effectsTex = 0, effectsDepthRb = 0;
    int effectsW = 0, effectsH = 0;

    GLuint shadowFbo = 0, shadowTex = 0;
    int shadowSize = 0;
    // True only once renderShadows has filled the map for the current render; otherwise cameras
    // bind no shadow texture and switch shadows off in the shader.
    bool shadowReady = false;
    // The driver makes its code for a draw state (shading, blending, texture sampling, target)
    // at that state's first draw: 60 to 190 ms under a software rasteriser, so a skill's first
    // flash or smoke would stall its frame. The first frame of a 3D view draws an empty triangle
    // in each state its surfaces can take, opaque into the frame and blended through the effects
    // target (which builds that path too), and drops them after.
    std::shared_ptr<Mesh> warmMesh;
    std::vector<std::shared_ptr<Texture>> warmTextures;
    std::vector<Material> warmMaterials;
    std::vector<RenderBatch> warmOpaque, warmBlended;
    Mat4 lightViewProj{1};
    // World size of one shadow map texel: a box 40 units wide on a 1024 map gives about 0.039.
    float shadowWorld = 0;

    Vec3 fogColor{0};
    std::shared_ptr<Material> defaultMaterial = std::make_shared<Material>();
    // The instance matrices copied from the queues, batch after batch. The models pointers in the
    // opaque and blended lists lead in here.
    std::vector<Mat4> grouped;
    std::vector<Mat4> sortedModels;  // the blended batches' instances, far to near for one camera
    std::vector<Mat4> nearModels;    // the opaque ones, near to far
    std::vector<Mat4> castModels;    // one batch's instances that the sun's shadow box holds
    std::vector<RenderBatch> opaque, blended;
    std::vector<std::shared_ptr<Mesh>> billboardMeshes;
    // How many of the pooled meshes are taken. It counts on across the cameras of one render and
    // restarts at 0 with the next.
    std::size_t billboardUsed = 0;
    long unflushed = 0;  // triangles sent since the last flush

    // Where cameras draw: the multisampled buffer, or the resolve buffer itself when there is no
    // multisampling. present has to resolve only in the first case.
    GLuint sceneFramebuffer() const { return sceneFbo ? sceneFbo : resolveFbo; }
};

namespace {
// The two surface programs, for a shadow filter of `pcfRadius`; any built before are dropped.
void buildSurfacePrograms(RendererState& s, int pcfRadius) {
    // On the first call both ids are still 0, which glDeleteProgram ignores.
    glDeleteProgram(s.surface.id);
    glDeleteProgram(s.surfaceUnlit.id);
    auto build = [&](SurfaceProgram& p, bool lit, const char* what) {
        std::string fragment = shaders::kSurfaceFragment;
        std::string defines = "#define PCF_RADIUS " + std::to_string(std::max(pcfRadius, 0)) + "\n";
        if (!lit) defines += "#define UNLIT\n";
        // GLSL wants the version line before anything else, so the defines cannot simply go in
        // front. The shader source must therefore keep that line as its first.
        fragment.insert(fragment.find('\n') + 1, defines);  // after the version line
        p.id = mustBuild(shaders::kSurfaceVertex, fragment.c_str(), what);
        p.locate();
    };
    build(s.surface, true, "surface");
    build(s.surfaceUnlit, false, "unlit surface");
    // Keeps the radius as asked for, not clamped, because setQuality compares it with the next one
    // asked for; with the clamped value, a repeated negative radius would rebuild each time.
    s.surfacePcf = pcfRadius;
}

void prepareWarmStates(RendererState& s) {
    s.warmMesh = std::make_shared<Mesh>();
    s.warmMesh->positions.assign(3, Vec3{0});  // no area: nothing is drawn
    s.warmMesh->normals.assign(3, kUp);
    s.warmMesh->indices = {0, 1, 2};
    // Surfaces take their colour from their vertices; smoke and flashes may also sample a filtered
    // texture, clamped or repeating.
    const Image texel{1, 1, {255, 255, 255, 255}};
    s.warmTextures = {nullptr, Texture::fromImage(texel, Texture::Filter::Linear, Texture::Wrap::Clamp),
                      Texture::fromImage(texel, Texture::Filter::Linear, Texture::Wrap::Repeat)};
    const Shading shadings[] = {Shading::Lit, Shading::Unlit, Shading::Transparent, Shading::Additive};
    // Four shadings with three textures make room for 12. Skipping the textured opaque looks
    // leaves 8 in use, 2 opaque and 6 blended.
    s.warmMaterials.reserve(std::size(shadings) * s.warmTextures.size());  // batches point into it
    for (const Shading shading : shadings)
        for (const auto& texture : s.warmTextures) {
            Material m;
            m.shading = shading;
            m.texture = texture;
            if (texture && !isBlended(m)) continue;
            const Material& kept = s.warmMaterials.emplace_back(std::move(m));
            (isBlended(kept) ? s.warmBlended : s.warmOpaque)
                .push_back({s.warmMesh.get(), &kept, 0, &kIdentity, 1});
        }
}

// Empties the batch lists before the materials, textures and mesh that they point at. An empty
// warmOpaque is also how drawOpaque knows that the warm-up is over.
void dropWarmStates(RendererState& s) {
    s.warmOpaque.clear();
    s.warmBlended.clear();
    s.warmMaterials.clear();
    s.warmTextures.clear();
    s.warmMesh.reset();
}
}  // namespace

// Fixes the sizes, checks for a context before the first GL call, picks the quality from the
// driver's name, then builds the programs and shared objects. The frame, effects and shadow
// targets wait for the first render, when ensureTargets and renderShadows find that the stored
// sizes do not match.
Renderer::Renderer(int width, int height)
    : s_(std::make_unique<RendererState>()), windowW_(width), windowH_(height) {
    fitFrame();
    if (!gpu::hasContext()) throw std::runtime_error("renderer: no GL context");
    const auto text = [](GLenum which) {
        // glGetString may return null, from which a std::string cannot be made.
        const auto* t = reinterpret_cast<const char*>(glGetString(which));
        return std::string(t ? t : "");
    };
    glRenderer_ = text(GL_RENDERER);
    glVendor_ = text(GL_VENDOR);
    glVersion_ = text(GL_VERSION);
    RenderQuality q;
    // The driver's name may carry more text around these words, so finding one inside it is
    // enough. The comparison is case-sensitive.
    for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader"})
        if (glRenderer_.find(soft) != std::string::npos) q.software = true;
    if (q.software) {
        q.shadowMapSize = 1024;
        q.pcfRadius = 1;
        q.msaaSamples = 0;
    }
    // Stored directly rather than through setQuality: the programs are built just below with the
    // same radius, and no target exists yet that would need a rebuild.
    quality_ = q;

    buildSurfacePrograms(*s_, q.pcfRadius);
    s_->depthProgram = mustBuild(shaders::kDepthVertex, shaders::kDepthFragment, "depth");
    s_->depthLightViewProj = glGetUniformLocation(s_->depthProgram, "uLightViewProj");
    s_->skyProgram = mustBuild(shaders::kSkyVertex, shaders::kSkyFragment, "sky");
    auto u = [this](const char* n) { return glGetUniformLocation(s_->skyProgram, n); };
    s_->skyInvViewProj = u("uInvViewProj");
    s_->skyTop = u("uTop");
    s_->skyHorizon = u("uHorizon");
    s_->skyBottom = u("uBottom");
    s_->skySunToward = u("uSunToward");
    s_->skySunColor = u("uSunColor");
    s_->skySunSize = u("uSunSize");
    s_->skySunOn = u("uSunOn");
    // Shares the sky's vertex shader, since both draw a single triangle without vertex data.
    s_->effectsProgram = mustBuild(shaders::kSkyVertex, shaders::kEffectsFragment, "effects");
    s_->effectsSampler = glGetUniformLocation(s_->effectsProgram, "uEffects");
    s_->effectsInvFrame = glGetUniformLocation(s_->effectsProgram, "uInvFrame");
    // A core profile refuses to draw without a vertex array bound, even for the sky and composite
    // triangles, which read no attributes.
    glGenVertexArrays(1, &s_->emptyVao);
    glGenBuffers(1, &s_->instanceVbo);
    // One white pixel for materials without a texture, so the sampler on unit 0 has a complete
    // texture to read.
    glGenTextures(1, &s_->whiteTex);
    glBindTexture(GL_TEXTURE_2D, s_->whiteTex);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    Log::info("renderer: {} ({} quality)", glRenderer_, q.software ? "software" : "hardware");
    prepareWarmStates(*s_);
}

// Makes no GL call once the context is gone. Targets that were not built still hold 0, which the
// delete calls skip. The counts passed must match the array lengths.
Renderer::~Renderer() {
    if (!gpu::hasContext()) return;
    // Drops the pooled meshes while the context is known to be there, before the rest of the state
    // goes with s_.
    s_->billboardMeshes.clear();
    glDeleteProgram(s_->surface.id);
    glDeleteProgram(s_->surfaceUnlit.id);
    glDeleteProgram(s_->depthProgram);
    glDeleteProgram(s_->skyProgram);
    glDeleteProgram(s_->effectsProgram);
    glDeleteVertexArrays(1, &s_->emptyVao);
    glDeleteBuffers(1, &s_->instanceVbo);
    glDeleteTextures(1, &s_->whiteTex);
    GLuint fbos[] = {s_->sceneFbo, s_->resolveFbo, s_->shadowFbo, s_->windowFbo, s_->effectsFbo};
    glDeleteFramebuffers(5, fbos);
    GLuint rbs[] = {s_->sceneColorRb, s_->sceneDepthRb, s_->resolveDepthRb, s_->windowRb, s_->effectsDepthRb};
    glDeleteRenderbuffers(5, rbs);
    GLuint texs[] = {s_->resolveTex, s_->shadowTex, s_->effectsTex};
    glDeleteTextures(3, texs);
}

// A draw without a mesh is dropped. One without a material is kept and gets the default material
// in prepareBatches.
void Renderer::submit(DrawItem item) {
    if (item.mesh) queue().items.push_back(std::move(item));
}

void Renderer::submitInstanced(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                               std::span<const Mat4> models, int layer) {
    if (!mesh || models.empty()) return;
    queue().instanced.push_back(
        {std::move(mesh), std::move(material), {models.begin(), models.end()}, layer});
}

void Renderer::submitBillboards(std::shared_ptr<const Material> material,
                                std::span<const Billboard> billboards, int layer, int sortingOrder) {
    if (billboards.empty()) return;
    queue().billboards.push_back(
        {std::move(material), {billboards.begin(), billboards.end()}, layer, sortingOrder});
}

// Passes are borrowed, held once and run in the order they were added, so one must be removed
// before it is destroyed. drawBlended and renderRest walk passes_ itself, which means that a pass
// must not add or remove passes while it runs.
void Renderer::addPass(RenderPass* pass) {
    if (pass && std::find(passes_.begin(), passes_.end(), pass) == passes_.end()) passes_.push_back(pass);
}

void Renderer::removePass(RenderPass* pass) {
    passes_.erase(std::remove(passes_.begin(), passes_.end(), pass), passes_.end());
}

// Touches no GL object; ensureTargets builds buffers of the new size at the next render.
void Renderer::resize(int width, int height) {
    windowW_ = width;
    windowH_ = height;
    fitFrame();
}

// An aspect of 0 or less means no limit, since fitFrame acts on positive values only.
void Renderer::setWidestAspect(float aspect) {
    widestAspect_ = std::max(aspect, 0.0f);
    fitFrame();
}

// Works out the picture's place in the window. Only a window that is too wide is narrowed; the
// height stays whole. A 2000x1000 window with a widest aspect of 1.5 gives a picture 1500 wide
// that starts at x = 250. Sizes are kept at 1 or more, so a window of 0x0 still leads to buffers
// that GL can make.
void Renderer::fitFrame() {
    windowW_ = std::max(windowW_, 1);
    windowH_ = std::max(windowH_, 1);
    width_ = windowW_;
    height_ = windowH_;
    left_ = 0;
    if (widestAspect_ > 0 && static_cast<float>(windowW_) > static_cast<float>(windowH_) * widestAspect_) {
        width_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowH_) * widestAspect_)));
        // If the space left over is odd, the right bar is one pixel wider.
        left_ = (windowW_ - width_) / 2;
    }
}

// Rebuilds the programs only when the filter radius differs, since it is compiled in. The two
// marks below no longer match, so ensureTargets and renderShadows build their buffers anew at the
// next render; the effects target follows from its own size. New programs start without the
// camera's uniforms, which drawOpaque alone sets, so call this between whole frames and not
// between render and renderRest.
void Renderer::setQuality(const RenderQuality& q) {
    if (q.pcfRadius != s_->surfacePcf) buildSurfacePrograms(*s_, q.pcfRadius);
    quality_ = q;
    s_->targetSamples = -1;  // rebuild the frame buffers
    s_->shadowSize = 0;
}

bool Renderer::savePng(const Image& image, const std::filesystem::path& file) {
    // Qualified, because the plain name would find this member function first.
    return engine::savePng(image, file);
}

// Gives the last presented picture: the window buffer with its bars if there is one, else the
// resolve buffer, which present fills from the multisampled one. Before the first render there are
// no buffers and the image is empty.
Image Renderer::readPixels() const {
    if (s_->windowFbo) return readFramebuffer(s_->windowFbo, s_->windowW, s_->windowH);
    if (!s_->resolveFbo) return {};
    return readFramebuffer(s_->resolveFbo, s_->targetW, s_->targetH);
}

void Renderer::collectSources() {
    collected_.clear();
    collecting_ = true;
    // A source may disable itself or others while collecting: walk a copy.
    const std::vector<RenderSource*> sources = renderSources();
    for (RenderSource* src : sources) {
        // Looked up again for each source, since an earlier collect may have removed it. A source
        // added meanwhile is not in the copy and waits for the next render.
        const auto& live = renderSources();
        if (std::find(live.begin(), live.end(), src) != live.end()) src->collect(*this);
    }
    collecting_ = false;
}

// Brings the GL buffers in line with the current sizes and quality. The window picture, the
// effects target and the frame are checked and rebuilt separately, so a change to one leaves the
// others alone.
void Renderer::ensureTargets() {
    RendererState& s = *s_;
    // A framed picture needs a window buffer of the window's size. An unframed one needs none, so
    // a leftover buffer is deleted; present and readPixels go by whether it exists.
    const bool framed = width_ != windowW_ || height_ != windowH_;
    if (framed ? s.windowW != windowW_ || s.windowH != windowH_ : s.windowFbo != 0) {
        glDeleteFramebuffers(1, &s.windowFbo);
        glDeleteRenderbuffers(1, &s.windowRb);
        s.windowFbo = s.windowRb = 0;
        s.windowW = s.windowH = 0;
        if (framed) {
            glGenFramebuffers(1, &s.windowFbo);
            glBindFramebuffer(GL_FRAMEBUFFER, s.windowFbo);
            glGenRenderbuffers(1, &s.windowRb);
            glBindRenderbuffer(GL_RENDERBUFFER, s.windowRb);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, windowW_, windowH_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.windowRb);
            s.windowW = windowW_;
            s.windowH = windowH_;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
    }
    // One sample per pixel is the same as no multisampling.
    const int samples = quality_.msaaSamples > 1 ? quality_.msaaSamples : 0;
    const float scale = std::clamp(quality_.effectScale, 0.0f, 1.0f);
    // Scale 0.5 of 1280x720 gives 640x360. Scale 1 gives 0, which means no effects target. At
    // least one pixel is kept otherwise, so scale 0 still makes a 1x1 target.
    const int effectsW = scale < 1 ? std::max(1, static_cast<int>(std::lround(width_ * scale))) : 0;
    const int effectsH = scale < 1 ? std::max(1, static_cast<int>(std::lround(height_ * scale))) : 0;
    if (s.effectsW != effectsW || s.effectsH != effectsH) {
        glDeleteFramebuffers(1, &s.effectsFbo);
        glDeleteTextures(1, &s.effectsTex);
        glDeleteRenderbuffers(1, &s.effectsDepthRb);
        s.effectsFbo = s.effectsTex = s.effectsDepthRb = 0;
        s.effectsW = effectsW;
        s.effectsH = effectsH;
        if (effectsW > 0) {
            s.effectsTex = filteredTexture(GL_RGBA8, effectsW, effectsH, GL_RGBA, GL_UNSIGNED_BYTE);
            glGenFramebuffers(1, &s.effectsFbo);
            glBindFramebuffer(GL_FRAMEBUFFER, s.effectsFbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.effectsTex, 0);
            glGenRenderbuffers(1, &s.effectsDepthRb);
            glBindRenderbuffer(GL_RENDERBUFFER, s.effectsDepthRb);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, effectsW, effectsH);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      s.effectsDepthRb);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                Log::warning("renderer: effects target {}x{} incomplete, drawing into the frame", effectsW,
                             effectsH);
                glDeleteFramebuffers(1, &s.effectsFbo);
                // effectsW and effectsH keep their values, so the size that failed is not tried
                // again each frame. Without this framebuffer, drawBlended draws straight into the
                // frame.
                s.effectsFbo = 0;
            }
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
    }
    // Compares the samples asked for, not those granted, so a driver that offers fewer does not
    // cause a rebuild every frame.
    if (s.targetW == width_ && s.targetH == height_ && s.targetSamples == samples) return;
    GLuint fbos[] = {s.sceneFbo, s.resolveFbo};
    glDeleteFramebuffers(2, fbos);
    GLuint rbs[] = {s.sceneColorRb, s.sceneDepthRb, s.resolveDepthRb};
    glDeleteRenderbuffers(3, rbs);
    glDeleteTextures(1, &s.resolveTex);
    // Zeroed because sceneFramebuffer and present choose by these names: a multisampled buffer
    // that is not rebuilt below must read as absent.
    s.sceneFbo = s.sceneColorRb = s.sceneDepthRb = s.resolveFbo = s.resolveTex = s.resolveDepthRb = 0;
    s.targetW = width_;
    s.targetH = height_;
    s.targetSamples = samples;

    glGenTextures(1, &s.resolveTex);
    glBindTexture(GL_TEXTURE_2D, s.resolveTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenFramebuffers(1, &s.resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, s.resolveFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.resolveTex, 0);

    if (samples > 0) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // Capped by the driver: 8 asked for with a maximum of 4 gives 4. Below 2 the fallback
        // further down applies.
        const int n = std::min(samples, static_cast<int>(maxSamples));
        glGenFramebuffers(1, &s.sceneFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, s.sceneFbo);
        glGenRenderbuffers(1, &s.sceneColorRb);
        glBindRenderbuffer(GL_RENDERBUFFER, s.sceneColorRb);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_RGBA8, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.sceneColorRb);
        glGenRenderbuffers(1, &s.sceneDepthRb);
        glBindRenderbuffer(GL_RENDERBUFFER, s.sceneDepthRb);
        // Depth needs the same sample count as colour, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_DEPTH24_STENCIL8, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  s.sceneDepthRb);
        if (n < 2 || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // No multisampling to be had: draw straight into the resolve buffer.
            Log::warning("renderer: {}x multisampling unavailable, drawing without", samples);
            glDeleteFramebuffers(1, &s.sceneFbo);
            GLuint r2[] = {s.sceneColorRb, s.sceneDepthRb};
            glDeleteRenderbuffers(2, r2);
            s.sceneFbo = s.sceneColorRb = s.sceneDepthRb = 0;
        }
    }
    // Multisampled, the resolve buffer's depth is where the effects target takes the frame's from.
    glBindFramebuffer(GL_FRAMEBUFFER, s.resolveFbo);
    glGenRenderbuffers(1, &s.resolveDepthRb);
    glBindRenderbuffer(GL_RENDERBUFFER, s.resolveDepthRb);
    // The same depth format as in the multisampled buffer and the effects target, as blitting
    // depth between them requires. Without multisampling this is also the depth that the scene is
    // tested against.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, s.resolveDepthRb);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::error("renderer: frame buffer {}x{} incomplete", width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

namespace {
// Groups draws that share mesh, material and layer into instanced batches, opaque and blended
// alike: a blended batch sorts its instances far to near for each camera.
template <class Instanced>
void prepareBatches(RendererState& s, std::initializer_list<const std::vector<DrawItem>*> itemLists,
                    std::initializer_list<const std::vector<Instanced>*> instancedLists) {
    // This ends the batches of the render before, which is why render and renderCamera first
    // finish a pending frame through renderRest.
    s.opaque.clear();
    s.blended.clear();
    s.grouped.clear();
    struct Key {
        const Mesh* mesh;
        const Material* material;
        int layer;
        bool operator<(const Key& o) const {
            return std::tie(mesh, material, layer) < std::tie(o.mesh, o.material, o.layer);
        }
    };
    // In the order first submitted, so equal frames draw alike.
    std::map<Key, std::size_t> index;
    std::vector<std::pair<Key, std::vector<const Mat4*>>> groups;
    auto add = [&](const Mesh* mesh, const Material* m, int layer, const Mat4* model) {
        // A missing material becomes the default one here, so later code can read a batch's
        // material without a check.
        const Key k{mesh, m ? m : s.defaultMaterial.get(), layer};
        // The map's value is the group's place in groups. Submitting A, B, A gives group 0 with
        // two matrices and group 1 with one. Walking the map itself would order the draws by
        // pointer, which can differ from run to run.
        auto [it, fresh] = index.try_emplace(k, groups.size());
        if (fresh) groups.push_back({k, {}});
        groups[it->second].second.push_back(model);
    };
    for (const auto* items : itemLists)
        for (const DrawItem& it : *items) add(it.mesh.get(), it.material.get(), it.layer, &it.model);
    for (const auto* list : instancedLists)
        for (const auto& in : *list)
            for (const Mat4& model : in.models) add(in.mesh.get(), in.material.get(), in.layer, &model);
    std::size_t total = 0;
    for (const auto& [k, v] : groups) total += v.size();
    // Reserved in full, because each batch below keeps a pointer into the array and growth would
    // move its contents.
    s.grouped.reserve(total);
    for (const auto& [k, v] : groups) {
        RenderBatch b{k.mesh, k.material, k.layer, nullptr, static_cast<int>(v.size())};
        const std::size_t start = s.grouped.size();
        for (const Mat4* m : v) s.grouped.push_back(*m);
        b.models = s.grouped.data() + start;
        (isBlended(*k.material) ? s.blended : s.opaque).push_back(b);
    }
}

// How much of a billboard `size` across, `distance` in front of the camera, is drawn. One that
// would fill the view (the camera is in it, or close) fades out as it grows from half the view's
// height to all of it: it would only tint the whole screen, at the cost of shading every pixel
// again, many times over in a cloud of them.
float billboardFade(const Camera& camera, float size, float distance) {
    // With an orthographic size of 5 the view is 10 high, so a billboard of 7.5 has a share of
    // 0.75 and is drawn at half strength. From 10 on the result is 0 and the caller leaves it out.
    float share = 0;  // of the view's height
    if (camera.orthographic()) {
        share = size / std::max(2 * camera.orthographicSize(), 1e-6f);
    } else {
        // Nothing at or behind the near plane is drawn, and this also keeps a zero or negative
        // distance out of the division below.
        if (distance <= camera.nearClipPlane()) return 0;
        share = size / (distance * 2 * std::tan(glm::radians(camera.fieldOfView()) * 0.5f));
    }
    return 1 - glm::smoothstep(0.5f, 1.0f, share);
}

// A software rasteriser bins the draws it is sent and shades none of them before a flush: a flush
// every so many triangles lets its threads shade the first part of a pass while the rest is sent.
constexpr long kFlushTriangles = 10000;

// Called after each instanced draw with the triangles it sent. Three draws of 4000 reach 12000 at
// the third and flush; the count then restarts at 0 and the surplus is not carried over.
void afterDraw(RendererState& s, long triangles) {
    s.unflushed += triangles;
    if (s.unflushed < kFlushTriangles) return;
    glFlush();
    s.unflushed = 0;
}

// Draws into `framebuffer`, within the rectangle from (x0, y0) to (x1, y1), in pixels.
void drawInto(GLuint framebuffer, int x0, int y0, int x1, int y1) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(x0, y0, x1 - x0, y1 - y0);
    // The viewport does not limit glClear, but the scissor does, so a camera that covers part of
    // the frame clears just that part.
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
}

// Uploads the matrices and points the model attribute at them. The attribute settings go into the
// vertex array that is bound at the time, so the one of the mesh to draw must be bound on entry.
void bindInstances(RendererState& s, const Mat4* models, int count) {
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceVbo);
    // New storage for each draw: draws already issued from this buffer still see their own
    // matrices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(Mat4)) * count, models, GL_STREAM_DRAW);
    for (unsigned i = 0; i < 4; ++i) {
        // A matrix attribute takes four slots, one per column, at bytes 0, 16, 32 and 48 of each
        // 64-byte matrix.
        const unsigned slot = gpu::kModel + i;
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              reinterpret_cast<const void*>(static_cast<std::uintptr_t>(i * sizeof(Vec4))));
        // The matrix advances once per instance, not once per vertex.
        glVertexAttribDivisor(slot, 1);
    }
}
}  // namespace

// Draws the opaque batches' depth as the sun sees it, for the surface shader to compare against.
// It needs the batches from prepareBatches. Without a sun that casts shadows, or with a map size
// of 0, it leaves shadowReady false. One map serves all cameras of the render.
void Renderer::renderShadows() {
    RendererState& s = *s_;
    s.shadowReady = false;
    Light* sun = Light::sun();
    if (!sun || !sun->shadows() || quality_.shadowMapSize <= 0) return;
    const int size = quality_.shadowMapSize;
    if (s.shadowSize != size) {
        if (s.shadowFbo) glDeleteFramebuffers(1, &s.shadowFbo);
        if (s.shadowTex) glDeleteTextures(1, &s.shadowTex);
        s.shadowTex = filteredTexture(GL_DEPTH_COMPONENT24, size, size, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
        // A lookup then returns the result of the depth comparison, filtered between texels,
        // rather than the stored depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &s.shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.shadowTex, 0);
        // This framebuffer has no colour attachment, so drawing and reading colour are turned off;
        // some GL versions call it incomplete otherwise.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        s.shadowSize = size;
    }
    // A square box around the shadow centre, seen along the light.
    const float half = std::max(sun->shadowDistance(), 1.0f) * 0.5f;
    const Vec3 dir = sun->direction();
    // When the light falls almost straight down or up, the usual up vector would be nearly
    // parallel to the view direction and lookAt could not build its axes from it.
    const Vec3 up = std::abs(dir.y) > 0.99f ? kForward : kUp;
    const Vec3 center = sun->shadowCenter();
    // A shadow distance of 40 gives half = 20 and a depth of 80. The eye stands 40 before the
    // centre, so the box reaches equally far in front of the centre and behind it.
    const float depth = half * 4;
    const Mat4 view = glm::lookAtLH(center - dir * depth * 0.5f, center, up);
    const Mat4 proj = glm::orthoLH_NO(-half, half, -half, half, 0.0f, depth);
    s.lightViewProj = proj * view;
    s.shadowWorld = 2 * half / static_cast<float>(size);

    glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFbo);
    resetState();
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth back a little, and further on steep slopes, so lit surfaces do not
    // shadow themselves.
    glPolygonOffset(1.5f, 2.0f);
    glFrontFace(GL_CW);  // as the camera sees them, from the first frame on
    glUseProgram(s.depthProgram);
    glUniformMatrix4fv(s.depthLightViewProj, 1, GL_FALSE, glm::value_ptr(s.lightViewProj));
    const ClipVolume lit(s.lightViewProj);
    // Blended batches are not in this list and so cast nothing.
    for (const RenderBatch& b : s.opaque) {
        if (!b.material->castShadows || b.layer == kUiLayer) continue;
        const gpu::MeshBuffers* mb = gpu::meshBuffers(*b.mesh);
        if (!mb) continue;
        s.castModels.clear();
        // Instances are tested against the sun's box, not against a camera's view: something out
        // of sight can still throw its shadow into the picture.
        for (int i = 0; i < b.count; ++i)
            if (!lit.misses(mb->bounds, b.models[i])) s.castModels.push_back(b.models[i]);
        if (s.castModels.empty()) continue;
        if (b.material->doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        }
        const auto count = static_cast<int>(s.castModels.size());
        bindInstances(s, s.castModels.data(), count);
        glDrawElementsInstanced(GL_TRIANGLES, mb->indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++drawCalls_;
        afterDraw(s, static_cast<long>(mb->indexCount / 3) * count);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    // Set even if nothing was cast, since the cleared map is valid and simply shadows nothing.
    s.shadowReady = true;
}

// Fills the pixels that no opaque surface covers, so it must come after the opaque batches. The
// triangle has no vertex data; the shader gets the inverse view-projection to work from.
void Renderer::drawSky(const Camera& camera, const Mat4& viewProj) {
    RendererState& s = *s_;
    (void)camera;
    const SkySettings sky = Sky::current();
    glUseProgram(s.skyProgram);
    const Mat4 inv = glm::inverse(viewProj);
    glUniformMatrix4fv(s.skyInvViewProj, 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3fv(s.skyTop, 1, glm::value_ptr(Vec3(sky.top)));
    glUniform3fv(s.skyHorizon, 1, glm::value_ptr(Vec3(sky.horizon)));
    glUniform3fv(s.skyBottom, 1, glm::value_ptr(Vec3(sky.bottom)));
    Light* sun = Light::sun();
    // The disc needs both a sun and a size above 0. The direction is negated below because the
    // light's own points away from the sun.
    glUniform1i(s.skySunOn, sun && sky.sunSize > 0 ? 1 : 0);
    if (sun) glUniform3fv(s.skySunToward, 1, glm::value_ptr(-sun->direction()));
    glUniform3fv(s.skySunColor, 1, glm::value_ptr(Vec3(sky.sunColor)));
    glUniform1f(s.skySunSize, glm::radians(sky.sunSize));
    // Drawn after the opaque surfaces, at the far plane: only where none of them stands.
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is that of the far plane, where the sky is drawn, so an equal depth has to
    // pass; GL_LESS would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glBindVertexArray(0);
}

// Draws one batch with its material's look. It sets program, culling, blending and depth writes
// itself, but relies on the caller for the target and the depth test, and on drawOpaque for the
// per-camera uniforms. disc asks for round dots, and intoEffects changes only how alpha is
// blended.
void Renderer::drawBatch(const RenderBatch& b, bool disc, bool intoEffects) {
    RendererState& s = *s_;
    const Material& m = *b.material;
    const gpu::MeshBuffers* mb = gpu::meshBuffers(*b.mesh);
    if (!mb) return;
    const SurfaceProgram& p = m.shading == Shading::Lit ? s.surface : s.surfaceUnlit;
    glUseProgram(p.id);
    glUniform4fv(p.color, 1, glm::value_ptr(m.color));
    glUniform1f(p.emission, m.emission);
    glUniform1i(p.lit, m.shading == Shading::Lit ? 1 : 0);
    glUniform1i(p.flat, mb->flat ? 1 : 0);
    glUniform1i(p.twoSided, m.doubleSided ? 1 : 0);
    glUniform1i(p.disc, disc ? 1 : 0);
    // Unit 0 has to be chosen explicitly, since both camera halves leave unit 1 active with the
    // shadow map on it.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m.texture ? m.texture->glId() : s.whiteTex);
    glUniform1i(p.hasTex, m.texture ? 1 : 0);
    // Only the fraction is sent below: a scroll of 12.25 becomes 0.25, and -0.25 becomes 0.75. A
    // repeating texture looks the same for whole steps, and a small number keeps its precision
    // however long the game runs.
    const Vec2 scroll = m.uvScroll * Time::time();
    glUniform2f(p.uvOffset, scroll.x - std::floor(scroll.x), scroll.y - std::floor(scroll.y));
    if (m.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    switch (m.shading) {
        case Shading::Lit:
        case Shading::Unlit:
            glDisable(GL_BLEND);
            // Turned on again here, because a sky or blended draw before this one leaves depth
            // writes off.
            glDepthMask(GL_TRUE);
            break;
        case Shading::Transparent:
            glEnable(GL_BLEND);
            // Into the effects target, alpha keeps how much of the frame still shows through.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, intoEffects ? GL_ZERO : GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            break;
        case Shading::Additive:
            glEnable(GL_BLEND);
            // Adds the colour weighted by its alpha and leaves the target's alpha as it is,
            // because added light hides nothing behind it.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
    // Light that is added fades out with distance instead of toward the horizon colour.
    const Vec3 fog = m.shading == Shading::Additive ? Vec3{0} : s.fogColor;
    glUniform3fv(p.fogColor, 1, glm::value_ptr(fog));
    bindInstances(s, b.models, b.count);
    glDrawElementsInstanced(GL_TRIANGLES, mb->indexCount, GL_UNSIGNED_INT, nullptr, b.count);
    ++drawCalls_;
    triangles_ += static_cast<long>(mb->indexCount / 3) * b.count;
    afterDraw(s, static_cast<long>(mb->indexCount / 3) * b.count);
}

// Draws the batches into the smaller effects target, then lays the result over the frame with one
// triangle, so overlapping smoke is shaded at fewer pixels. The corners passed in are the camera's
// rectangle in frame pixels. It needs an effects framebuffer, which drawBlended checks first.
void Renderer::drawEffects(const std::vector<const RenderBatch*>& batches, int x0, int y0, int x1, int y1) {
    RendererState& s = *s_;
    // Maps a frame coordinate to the effects target: from 1280 to 640, x = 320 becomes 160. The
    // far edges below are kept at least one pixel past the near ones, so a thin rectangle does not
    // round away to nothing.
    const auto scaled = [](int v, int from, int to) {
        return static_cast<int>(std::lround(static_cast<double>(v) * to / from));
    };
    const int ex0 = scaled(x0, width_, s.effectsW), ex1 = std::max(scaled(x1, width_, s.effectsW), ex0 + 1);
    const int ey0 = scaled(y0, height_, s.effectsH), ey1 = std::max(scaled(y1, height_, s.effectsH), ey0 + 1);
    // The frame's depth, scaled down, so the effects hide behind what stands in front of them.
    glDisable(GL_SCISSOR_TEST);
    // GL cannot resolve a multisampled buffer and scale it in the same blit, so the depth goes at
    // full size into the resolve buffer first.
    if (s.sceneFbo) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, s.sceneFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.resolveFbo);
        glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.resolveFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.effectsFbo);
    // A depth blit accepts no filter but GL_NEAREST. The depth is not cleared afterwards, since
    // the effects are tested against it.
    glBlitFramebuffer(x0, y0, x1, y1, ex0, ey0, ex1, ey1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);

    drawInto(s.effectsFbo, ex0, ey0, ex1, ey1);
    glClearColor(0, 0, 0, 1);  // no light, all of the frame showing through
    glClear(GL_COLOR_BUFFER_BIT);
    for (const RenderBatch* b : batches) drawBatch(*b, isParticleDot(*b), true);

    drawInto(s.sceneFramebuffer(), x0, y0, x1, y1);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Adds the effects' colour to the frame multiplied by the alpha left in the target. One layer
    // of white smoke at alpha 0.5 leaves colour 0.5 and alpha 0.5; over a frame value of 0.2 that
    // gives 0.5 + 0.2 * 0.5 = 0.6, the same as blending it directly. The frame's own alpha is
    // kept.
    glBlendFuncSeparate(GL_ONE, GL_SRC_ALPHA, GL_ZERO, GL_ONE);
    glUseProgram(s.effectsProgram);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.effectsTex);
    glUniform1i(s.effectsSampler, 0);
    // The frame's size and not the effects target's, because this triangle is drawn into the
    // frame.
    glUniform2f(s.effectsInvFrame, 1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_));
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glBindVertexArray(0);
    // drawBatch does not set the depth test, so it is turned on again for whatever is drawn next.
    glEnable(GL_DEPTH_TEST);
}

// There is no view when the camera's rectangle holds no pixel; its blended half, with the render
// passes that run there, is then skipped.
void Renderer::drawCamera(Camera& camera, unsigned framebuffer, int targetW, int targetH) {
    if (const std::optional<CameraView> view = drawOpaque(camera, framebuffer, targetW, targetH))
        drawBlended(*view);
}

// The camera's rectangle is a share of its target, so a target texture brings its own size along
// instead of the frame's.
void Renderer::drawCamera(Camera& camera) {
    if (const auto& rt = camera.targetTexture())
        drawCamera(camera, rt->framebuffer(), rt->width(), rt->height());
    else
        drawCamera(camera, s_->sceneFramebuffer(), width_, height_);
}

// Draws the first half of a camera: the clear, the opaque batches and then the sky. Returns what
// drawBlended needs to go on later, or nothing for an empty rectangle. drawBlended does not set
// the uniforms again, so no other camera may be drawn between the two halves of this one.
std::optional<Renderer::CameraView> Renderer::drawOpaque(Camera& camera, unsigned framebuffer, int targetW,
                                                         int targetH) {
    RendererState& s = *s_;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    resetState();
    const Vec4 r = camera.rect();
    // Rounds the edges and not the size, so neighbours meet: on 1281 pixels a left half ends at
    // 641 and a right half starts there, with no gap or overlap.
    const int x0 = std::clamp(static_cast<int>(std::lround(r.x * targetW)), 0, targetW);
    const int y0 = std::clamp(static_cast<int>(std::lround(r.y * targetH)), 0, targetH);
    const int x1 = std::clamp(static_cast<int>(std::lround((r.x + r.z) * targetW)), 0, targetW);
    const int y1 = std::clamp(static_cast<int>(std::lround((r.y + r.w) * targetH)), 0, targetH);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    drawInto(framebuffer, x0, y0, x1, y1);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CW);  // left-handed: clockwise faces face the viewer

    const Mat4 viewProj = camera.viewProjectionMatrix();
    switch (camera.clearFlags()) {
        case ClearFlags::Sky:
            // Colour is not cleared, as drawSky later fills each pixel that the opaque surfaces
            // leave open.
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case ClearFlags::SolidColor: {
            const Color c = camera.backgroundColor();
            glClearColor(c.x, c.y, c.z, c.w);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        }
        case ClearFlags::DepthOnly:
            // Keeps the colour of earlier cameras but not their depth, so this one draws over them
            // and nothing of theirs can hide it.
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case ClearFlags::Nothing:
            break;
    }

    // Per camera uniforms, in both surface programs.
    Light* sun = Light::sun();
    const Light fallback;  // ambient only when there is no sun
    const Light& l = sun ? *sun : fallback;
    const Vec3 eye = camera.viewPosition();
    const SkySettings sky = Sky::current();
    s.fogColor = Vec3(sky.horizon);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, s.shadowReady ? s.shadowTex : 0);
    for (const SurfaceProgram* program : {&s.surface, &s.surfaceUnlit}) {
        const SurfaceProgram& p = *program;
        glUseProgram(p.id);
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        // Without a sun its colour is zero, which leaves the ambient light; straight up then
        // merely keeps the direction a unit vector.
        glUniform3fv(p.sunDir, 1, glm::value_ptr(sun ? -sun->direction() : Vec3{0, 1, 0}));
        glUniform3fv(p.sunColor, 1, glm::value_ptr(sun ? Vec3(l.color()) * l.intensity() : Vec3{0}));
        glUniform3fv(p.skyAmb, 1, glm::value_ptr(Vec3(l.ambientSky())));
        glUniform3fv(p.groundAmb, 1, glm::value_ptr(Vec3(l.ambientGround())));
        glUniform1i(p.shadowOn, s.shadowReady ? 1 : 0);
        // The colour and shadow samplers are of different types, and GL refuses a draw in which
        // two such samplers share a unit. Each gets its own, even while shadows are off.
        glUniform1i(p.tex, 0);
        glUniform1i(p.shadowMap, 1);
        glUniformMatrix4fv(p.lightViewProj, 1, GL_FALSE, glm::value_ptr(s.lightViewProj));
        glUniform1f(p.shadowTexel, s.shadowSize > 0 ? 1.0f / static_cast<float>(s.shadowSize) : 0.0f);
        glUniform1f(p.shadowWorld, s.shadowWorld);
        glUniform1f(p.shadowStrength, l.shadowStrength());
        glUniform3fv(p.camPos, 1, glm::value_ptr(eye));
        glUniform3fv(p.fogColor, 1, glm::value_ptr(s.fogColor));
        // The fog's end is kept 0.01 past its start, so equal or swapped values still give a
        // range: 50 and 30 become 50 to 50.01. Orthographic views get no fog.
        glUniform4f(p.fog, sky.fogStart, std::max(sky.fogEnd, sky.fogStart + 0.01f), sky.fogMax,
                    sky.fog && !camera.orthographic() ? 1.0f : 0.0f);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // True for the first perspective camera that draws into the frame, and no longer once
    // drawBlended has dropped the lists.
    const bool warm = !s.warmOpaque.empty() && framebuffer == s.sceneFramebuffer() && !camera.orthographic();
    if (warm)
        for (const RenderBatch& b : s.warmOpaque) drawBatch(b, false);
    const std::uint32_t mask = camera.cullingMask();
    // Layers outside 0 to 31 have no bit in the mask and are hidden; the range check also keeps
    // the shift defined. A mask of 32 has bit 5 set and shows layer 5 alone.
    auto visible = [mask](int layer) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; };
    const Vec3 fwd = camera.transform().forward();
    // Measured along the view direction, not straight to the eye, and negative behind the camera.
    auto depth = [&](const Vec3& at) { return glm::dot(at - eye, fwd); };
    const ClipVolume view(viewProj);
    // A batch's mesh bounds, looked up once for all its parts; null when it has nothing to draw.
    auto boundsOf = [](const RenderBatch& b) -> const Bounds* {
        const gpu::MeshBuffers* mb = gpu::meshBuffers(*b.mesh);
        return mb ? &mb->bounds : nullptr;
    };
    // Each opaque batch draws its parts near to far: what the depth test hides behind them is then
    // not shaded at all. The batches keep their order, which settles surfaces at equal depth.
    std::size_t opaqueModels = 0;
    for (const RenderBatch& b : s.opaque) opaqueModels += static_cast<std::size_t>(b.count);
    s.nearModels.clear();
    s.nearModels.reserve(opaqueModels);  // batches point into it: it must not grow past this
    std::vector<std::pair<float, const Mat4*>> parts;
    for (const RenderBatch& b : s.opaque) {
        const Bounds* box = visible(b.layer) ? boundsOf(b) : nullptr;
        if (!box) continue;
        parts.clear();
        for (int i = 0; i < b.count; ++i)
            if (!view.misses(*box, b.models[i])) parts.push_back({depth(Vec3(b.models[i][3])), &b.models[i]});
        if (parts.empty()) continue;
        // Stable, so instances at equal depth keep the order in which they were submitted.
        std::stable_sort(parts.begin(), parts.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        RenderBatch sorted = b;
        sorted.count = static_cast<int>(parts.size());
        // Taken before the matrices go in: it is the place where the first of them will land,
        // valid because the space is already reserved.
        sorted.models = s.nearModels.data() + s.nearModels.size();
        for (const auto& [d, m] : parts) s.nearModels.push_back(*m);
        drawBatch(sorted, false);
    }
    if (camera.clearFlags() == ClearFlags::Sky) drawSky(camera, viewProj);
    // The eye and axes are copied out, so the blended half sorts its draws and turns its
    // billboards by this same view even if the camera has moved in between.
    return CameraView{.camera = &camera,
                      .framebuffer = framebuffer,
                      .x0 = x0,
                      .y0 = y0,
                      .x1 = x1,
                      .y1 = y1,
                      .viewProj = viewProj,
                      .eye = eye,
                      .forward = fwd,
                      .right = camera.transform().right(),
                      .up = camera.transform().up(),
                      .warm = warm};
}

// Draws the second half of a camera: mesh batches and billboards in one sorted list, through the
// effects target where that applies, and then the render passes. It reads the billboards straight
// from the queues, so these must still hold the frame's items.
void Renderer::drawBlended(const CameraView& v) {
    RendererState& s = *s_;
    Camera& camera = *v.camera;
    const unsigned framebuffer = v.framebuffer;
    const int x0 = v.x0, y0 = v.y0, x1 = v.x1, y1 = v.y1;
    const bool warm = v.warm;
    // As the opaque half left it: other drawing may have come between the two.
    drawInto(framebuffer, x0, y0, x1, y1);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, s.shadowReady ? s.shadowTex : 0);
    const std::uint32_t mask = camera.cullingMask();
    auto visible = [mask](int layer) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; };
    auto depth = [&](const Vec3& at) { return glm::dot(at - v.eye, v.forward); };
    const ClipVolume view(v.viewProj);
    auto boundsOf = [](const RenderBatch& b) -> const Bounds* {
        const gpu::MeshBuffers* mb = gpu::meshBuffers(*b.mesh);
        return mb ? &mb->bounds : nullptr;
    };
    std::vector<std::pair<float, const Mat4*>> parts;

    // Blended draws, sorted by sorting order (particles may carry one), then far to near. Each
    // batch sorts its own parts far to near and takes its place by their mean distance.
    struct Blended {
        int order;
        float distance;
        RenderBatch batch;
    };
    std::vector<Blended> blended;
    s.sortedModels.clear();
    std::size_t blendedModels = 0;
    for (const RenderBatch& b : s.blended) blendedModels += static_cast<std::size_t>(b.count);
    s.sortedModels.reserve(blendedModels);  // batches point into it: it must not grow past this
    for (const RenderBatch& b : s.blended) {
        const Bounds* box = visible(b.layer) ? boundsOf(b) : nullptr;
        if (!box) continue;
        parts.clear();
        float sum = 0;  // over every part, seen or not, so the batch keeps its place
        for (int i = 0; i < b.count; ++i) {
            const float d = depth(Vec3(b.models[i][3]));
            sum += d;
            if (!view.misses(*box, b.models[i])) parts.push_back({d, &b.models[i]});
        }
        if (parts.empty()) continue;
        std::stable_sort(parts.begin(), parts.end(),
                         [](const auto& x, const auto& y) { return x.first > y.first; });
        RenderBatch sorted = b;
        sorted.count = static_cast<int>(parts.size());
        sorted.models = s.sortedModels.data() + s.sortedModels.size();
        for (const auto& [d, m] : parts) s.sortedModels.push_back(*m);
        // Mesh batches count as order 0, between billboards with a negative and a positive order.
        // The mean is taken over all parts, as the sum is: parts at 2 and 10 give 6, even if only
        // one is in view.
        blended.push_back({0, sum / static_cast<float>(b.count), sorted});
    }

    // Particles face this camera: their quads are built here, one mesh for all the systems of
    // one material, layer and sorting order, far quads first so alpha blending is right.
    const Vec3 right = v.right;
    const Vec3 up = v.up;
    struct BillboardKey {
        const Material* material;
        int layer;
        int sortingOrder;
        bool operator<(const BillboardKey& o) const {
            return std::tie(material, layer, sortingOrder) < std::tie(o.material, o.layer, o.sortingOrder);
        }
    };
    std::map<BillboardKey, std::vector<const Billboard*>> billboardGroups;
    for (const Queue* q : {&submitted_, &collected_})
        for (const Billboards& bb : q->billboards) {
            if (!visible(bb.layer)) continue;
            const Material* m = bb.material ? bb.material.get() : s.defaultMaterial.get();
            auto& items = billboardGroups[{m, bb.layer, bb.sortingOrder}];
            for (const Billboard& it : bb.items) items.push_back(&it);
        }
    std::vector<std::pair<float, const Billboard*>> quads;
    std::size_t billboardCount = 0;
    for (const auto& [key, items] : billboardGroups) billboardCount += items.size();
    std::vector<Billboard> faded;
    faded.reserve(billboardCount);  // quads point into it: it must not grow past this
    for (const auto& [key, items] : billboardGroups) {
        quads.clear();
        float sum = 0;
        for (const Billboard* it : items) {
            const float d = depth(it->position);
            const float fade = billboardFade(camera, it->size, d);
            // Fully faded quads go into neither the mesh nor the mean distance.
            if (fade <= 0) continue;
            // The fade depends on this camera, so it is applied to a copy; another camera starts
            // again from the queued billboard at its full alpha.
            faded.push_back(*it);
            faded.back().color.w *= fade;
            quads.push_back({d, &faded.back()});
            sum += d;
        }
        if (quads.empty()) continue;
        std::stable_sort(quads.begin(), quads.end(),
                         [](const auto& a, const auto& c) { return a.first > c.first; });
        // The pool grows only when all its meshes are taken. Clearing the arrays below keeps their
        // capacity for later frames.
        if (s.billboardUsed == s.billboardMeshes.size())
            s.billboardMeshes.push_back(std::make_shared<Mesh>());
        Mesh& mesh = *s.billboardMeshes[s.billboardUsed++];
        mesh.positions.clear();
        mesh.colors.clear();
        mesh.uvs.clear();
        mesh.indices.clear();
        mesh.normals.clear();
        for (const auto& [d, it] : quads) {
            const float h = it->size * 0.5f;
            // The quad's half axes, turned by the rotation. With size 2 and rotation 0, ax is
            // right and ay is up, so the corners run bottom left, top left, top right, bottom
            // right: clockwise to the viewer, which is the front side under GL_CW.
            const float cs = std::cos(it->rotation) * h, sn = std::sin(it->rotation) * h;
            const Vec3 ax = right * cs + up * sn;
            const Vec3 ay = up * cs - right * sn;
            const auto base = static_cast<std::uint32_t>(mesh.positions.size());
            mesh.positions.insert(mesh.positions.end(), {it->position - ax - ay, it->position - ax + ay,
                                                         it->position + ax + ay, it->position + ax - ay});
            mesh.colors.insert(mesh.colors.end(), 4, it->color);
            mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
            // Two triangles over the four corners. base moves them past the quads before, so the
            // second quad uses 4, 5, 6 and 4, 6, 7.
            mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        // The pooled mesh has new contents at the same address, so it is marked once the last
        // array has been written.
        mesh.markChanged();
        // The corners are already in world space, so one identity matrix is enough; its address
        // also lets isParticleDot recognise the batch.
        blended.push_back({key.sortingOrder, sum / static_cast<float>(quads.size()),
                           RenderBatch{&mesh, key.material, key.layer, &kIdentity, 1}});
    }
    // A lower order goes first whatever the distance: order 0 at distance 3 is drawn before order
    // 1 at 50. Within one order, 10 is drawn before 5.
    std::stable_sort(blended.begin(), blended.end(), [](const Blended& a, const Blended& c) {
        return a.order != c.order ? a.order < c.order : a.distance > c.distance;
    });
    // The blended draws of a 3D view into the frame, smoke, flashes and glass, go to the effects
    // target when there is one; the UI's are drawn at the frame's size.
    const bool effects = s.effectsFbo && framebuffer == s.sceneFramebuffer() && !camera.orthographic();
    // Holds pointers into blended, which must not change from here on.
    std::vector<const RenderBatch*> intoEffects;
    if (warm)
        for (const RenderBatch& b : s.warmBlended) {
            if (effects)
                intoEffects.push_back(&b);
            else
                drawBatch(b, false);
        }
    for (const auto& [order, d, b] : blended) {
        if (effects && b.layer != kUiLayer)
            intoEffects.push_back(&b);
        else
            drawBatch(b, isParticleDot(b));
    }
    if (!intoEffects.empty()) drawEffects(intoEffects, x0, y0, x1, y1);
    if (warm) {  // none of these draws is the frame's
        // Each warm batch has counted one draw and one triangle, so both counters lose the same
        // number.
        drawCalls_ -= static_cast<int>(s.warmOpaque.size() + s.warmBlended.size());
        triangles_ -= static_cast<long>(s.warmOpaque.size() + s.warmBlended.size());
        // If nothing but warm batches went through the effects target, the composite was drawn for
        // their sake alone and is taken off as well.
        if (effects && intoEffects.size() == s.warmBlended.size()) --drawCalls_;  // the composite
        dropWarmStates(s);
    }
    // The passes start with depth writes on and blending off, whatever the last batch was.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);

    glDisable(GL_SCISSOR_TEST);
    for (RenderPass* pass : passes_) {
        // Set anew for each pass, since the one before may have left another framebuffer or
        // viewport behind.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(x0, y0, x1 - x0, y1 - y0);
        pass->render(camera);
    }
}

// Draws one camera outside the regular frame, both halves at once and without the overlays. The
// draw and triangle counters are not reset, so its work is added to them. A camera with a target
// texture leaves the frame as it was, so there is nothing to present.
void Renderer::renderCamera(Camera& camera) {
    if (!gpu::hasContext()) return;  // the window has gone
    renderRest();                    // a frame half sent keeps its batches until it is whole
    collectSources();
    ensureTargets();
    prepareBatches(*s_, {&submitted_.items, &collected_.items},
                   {&submitted_.instanced, &collected_.instanced});
    s_->billboardUsed = 0;
    renderShadows();
    drawCamera(camera);
    if (!camera.targetTexture()) present();
}

// Begins a frame and leaves it half sent, with the remainder stored in rest_. The order matters:
// the batches need the collected draws, the shadow map needs the batches, and the cameras need the
// shadow map and the targets.
void Renderer::render() {
    if (!gpu::hasContext()) return;  // the window has gone
    renderRest();
    drawCalls_ = 0;
    triangles_ = 0;
    collectSources();
    ensureTargets();
    prepareBatches(*s_, {&submitted_.items, &collected_.items},
                   {&submitted_.instanced, &collected_.instanced});
    s_->billboardUsed = 0;
    renderShadows();

    std::vector<Camera*> cameras;
    for (Camera* c : Camera::all())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    // Lower depths are drawn first, so higher ones end up on top; equal depths keep the order of
    // Camera::all.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth() < b->depth(); });

    // Clears the whole frame, because the cameras' rectangles may leave parts of it uncovered. The
    // scissor must be off, or the clear would stop at the last rectangle drawn.
    glBindFramebuffer(GL_FRAMEBUFFER, s_->sceneFramebuffer());
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Up to the opaque half of the first camera that draws into the frame; the rest follows.
    auto c = cameras.begin();
    // Take cameras at depth -1 into a texture, 0 into the frame and 1 into a texture: the first is
    // drawn whole here, the second up to its sky, and the third waits in rest_.
    for (; c != cameras.end() && (*c)->targetTexture(); ++c) drawCamera(**c);
    // Set even when there are no cameras, so renderRest still draws the overlays and presents.
    rest_ = Rest{};
    if (c != cameras.end()) rest_->view = drawOpaque(**c++, s_->sceneFramebuffer(), width_, height_);
    // Plain pointers: these cameras must stay alive until renderRest has run.
    rest_->cameras.assign(c, cameras.end());
}

// Finishes what render began, and returns at once if no frame is pending. It has to run before
// endFrame clears the queues.
void Renderer::renderRest() {
    if (!rest_) return;
    // Emptied before anything is drawn, so a pass that calls back into the renderer does not find
    // the same frame still pending.
    const Rest rest = *std::exchange(rest_, std::nullopt);
    if (!gpu::hasContext()) return;
    // Comes first, while the surface programs still hold this camera's uniforms; the cameras after
    // it set their own.
    if (rest.view) drawBlended(*rest.view);
    for (Camera* c : rest.cameras) drawCamera(*c);
    glBindFramebuffer(GL_FRAMEBUFFER, s_->sceneFramebuffer());
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    // Overlays are laid out over the picture without the bars. They go into the same buffer as the
    // scene, so present resolves both together.
    for (RenderPass* pass : passes_) pass->renderOverlay(width_, height_);
    present();
}

void Renderer::drawFrame() {
    render();
    renderRest();
}

// Takes the finished frame through up to three copies: the resolve, the picture between its bars,
// and the default framebuffer if present_ is set. readPixels reads the results of the first two,
// so these are made even when nothing is shown.
void Renderer::present() {
    RendererState& s = *s_;
    // The clear for the bars obeys the colour mask, which an overlay may have changed.
    resetState();
    glDisable(GL_SCISSOR_TEST);  // blits are clipped by it
    if (s.sceneFbo) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, s.sceneFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.resolveFbo);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    GLuint shown = s.resolveFbo;
    if (s.windowFbo) {
        glBindFramebuffer(GL_FRAMEBUFFER, s.windowFbo);
        glViewport(0, 0, s.windowW, s.windowH);
        glClearColor(barColor_.x, barColor_.y, barColor_.z, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, s.resolveFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.windowFbo);
        // In the 2000x1000 example of fitFrame, the picture lands at x 250 to 1750 and the cleared
        // colour remains on both sides.
        glBlitFramebuffer(0, 0, width_, height_, left_, 0, left_ + width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        shown = s.windowFbo;
    }
    if (present_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, shown);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The buffer shown has the window's size in both cases: without a window buffer, the frame
        // itself is as large as the window.
        glBlitFramebuffer(0, 0, windowW_, windowH_, 0, 0, windowW_, windowH_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Waits until GL has carried out all commands sent so far, unlike the glFlush in afterDraw, which
// returns without waiting.
void Renderer::finish() {
    if (gpu::hasContext()) glFinish();
}

// Drops the frame's draws. The batches hold plain pointers to queued meshes and materials, and
// drawBlended reads the queued billboards, so a pending frame must go through renderRest before
// this.
void Renderer::endFrame() {
    submitted_.clear();
    collected_.clear();
}

}  // namespace engine
