/*
 * Keeps the list of enabled cameras and turns a camera's settings into a pixel rectangle, matrices
 * and conversions between screen and world. The target's size gives the pixel rectangle, that
 * gives the aspect, and the aspect shapes both the projection and the conversions. Shake enters
 * the view matrix and view position but not the conversions, so picking stays steady while the
 * picture shakes.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::vector<Camera*>& enabledCameras() {
    // Built on first use, so it does not depend on the order in which statics are initialised.
    static std::vector<Camera*> c;
    return c;
}
// The screen when no renderer runs (tests of the maths, tools without a window).
constexpr Vec2 kFallbackScreen{540, 960};
}  // namespace

void Camera::describe(Fields<Camera>& f) {
    f("orthographic", &Camera::orthographic_);
    f("fieldOfView", &Camera::fieldOfView_);
    f("nearClipPlane", &Camera::near_);
    f("farClipPlane", &Camera::far_);
    f("orthographicSize", &Camera::orthographicSize_);
    f("cullingMask", &Camera::cullingMask_);
    f("depth", &Camera::depth_);
    f("clearFlags", &Camera::clearFlags_);
    f("backgroundColor", &Camera::backgroundColor_);
    f("rect", &Camera::rect_);
}

Camera* Camera::main() {
    // With several tagged cameras the one enabled earliest wins; `depth_` plays no part.
    for (Camera* c : enabledCameras())
        if (c->isActiveAndEnabled() && c->gameObject().tag() == "MainCamera") return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::all() {
    return enabledCameras();
}

void Camera::onEnable() {
    auto& c = enabledCameras();
    // The check keeps a camera from being listed twice.
    if (std::find(c.begin(), c.end(), this) == c.end()) c.push_back(this);
}

void Camera::onDisable() {
    auto& c = enabledCameras();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

Vec2 Camera::targetSize() const {
    if (target_) return {target_->width(), target_->height()};
    if (Runtime* rt = Runtime::tryGet())
        if (Renderer* r = rt->system<Renderer>()) return {r->screenWidth(), r->screenHeight()};
    return kFallbackScreen;
}

Vec4 Camera::pixelRect() const {
    const Vec2 size = targetSize();
    // Edges are rounded, not sizes, so that neighbouring rectangles meet without gap or overlap:
    // on a width of 541, two halves become 0 to 271 and 271 to 541.
    const float x0 = std::clamp(std::round(rect_.x * size.x), 0.0f, size.x);
    const float y0 = std::clamp(std::round(rect_.y * size.y), 0.0f, size.y);
    const float x1 = std::clamp(std::round((rect_.x + rect_.z) * size.x), 0.0f, size.x);
    const float y1 = std::clamp(std::round((rect_.y + rect_.w) * size.y), 0.0f, size.y);
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

float Camera::aspect() const {
    const Vec4 r = pixelRect();
    // An empty rectangle gives 1, which spares the callers a division by zero.
    return r.w > 0 && r.z > 0 ? r.z / r.w : 1.0f;
}

Mat4 Camera::projectionMatrix() const {
    // Near is kept above zero and far beyond near, since the projection divides by both
    // near-dependent depth and their difference.
    const float n = std::max(near_, 1e-4f);
    const float f = std::max(far_, n + 1e-3f);
    if (orthographic_) {
        // The size is half the height: 5 with an aspect of 0.5 shows 10 units up and 5 across.
        const float h = orthographicSize_;
        const float w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView_, 1e-2f, 179.0f)), aspect(), n, f);
}

Mat4 Camera::cameraToWorld() const {
    const Transform& t = transform();
    const Vec3 pos = t.position() + shakeOffset_;
    // Multiplied on the right, the shake turns about the camera's own axes, while the offset above
    // is added in world axes. Scale is left out.
    const Quat rot = t.rotation() * shakeRotation_;
    return glm::translate(Mat4{1}, pos) * glm::mat4_cast(rot);
}

Mat4 Camera::viewMatrix() const {
    return glm::inverse(cameraToWorld());
}

Vec3 Camera::viewPosition() const {
    return transform().position() + shakeOffset_;
}

Ray Camera::screenPointToRay(Vec2 screenPx) const {
    const Vec4 r = pixelRect();
    // Maps the rectangle to -1 to 1: in one 540 wide starting at 0, x 135 gives -0.5. An empty
    // rectangle gives the centre.
    const Vec2 ndc{r.z > 0 ? (screenPx.x - r.x) / r.z * 2 - 1 : 0,
                   r.w > 0 ? (screenPx.y - r.y) / r.w * 2 - 1 : 0};
    // Rays follow the camera's real pose: aiming ignores the shake.
    const Transform& t = transform();
    const Mat4 view = glm::inverse(glm::translate(Mat4{1}, t.position()) * glm::mat4_cast(t.rotation()));
    const Mat4 inv = glm::inverse(projectionMatrix() * view);
    // The pixel is taken back to the near plane (-1) and the far plane (1); the ray starts on the
    // near plane, not at the camera.
    Vec4 a = inv * Vec4{ndc, -1, 1};
    Vec4 b = inv * Vec4{ndc, 1, 1};
    const Vec3 pa = Vec3(a) / a.w;
    const Vec3 pb = Vec3(b) / b.w;
    return {pa, safeNormalize(pb - pa)};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Transform& t = transform();
    // In camera space z is the depth along the view direction, returned as it is and negative
    // behind the camera.
    const Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    const Vec4 r = pixelRect();
    Vec2 ndc;
    if (orthographic_) {
        const float h = orthographicSize_;
        ndc = {local.x / (h * aspect()), local.y / h};
    } else {
        const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
        // Behind the camera the point is mirrored, as a projection does; z tells it apart.
        const float z = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
        // With a 90 degree view and aspect 1, a point 1 to the right at depth 2 gives 0.5, which
        // is pixel 75 of a rectangle 100 wide.
        ndc = {local.x / (z * tanHalf * aspect()), local.y / (z * tanHalf)};
    }
    return {r.x + (ndc.x + 1) * 0.5f * r.z, r.y + (ndc.y + 1) * 0.5f * r.w, local.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Vec4 r = pixelRect();
    const Vec2 ndc{r.z > 0 ? (screen.x - r.x) / r.z * 2 - 1 : 0,
                   r.w > 0 ? (screen.y - r.y) / r.w * 2 - 1 : 0};
    Vec3 local;
    if (orthographic_) {
        const float h = orthographicSize_;
        local = {ndc.x * h * aspect(), ndc.y * h, screen.z};
    } else {
        const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
        // Undoes worldToScreenPoint: `screen.z` is depth along the view direction, not distance
        // along the ray. Pixel 75 of 100 at depth 2, with the same 90 degree view, gives 1 to the
        // right again.
        local = {ndc.x * screen.z * tanHalf * aspect(), ndc.y * screen.z * tanHalf, screen.z};
    }
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

void Camera::render() {
    // Does nothing when there is no runtime or no renderer.
    if (Runtime* rt = Runtime::tryGet())
        if (Renderer* r = rt->system<Renderer>()) r->renderCamera(*this);
}

}  // namespace engine
