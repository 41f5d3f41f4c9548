// A view of the world drawn to the screen or into a render texture.
//
// Perspective or orthographic, left-handed (the camera looks along its transform's forward).
// Cameras draw in the order of their depth, each into its normalised viewport rectangle,
// showing only the layers in its culling mask.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

enum class ClearFlags { Sky, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
    RF_COMPONENT(Camera, Component)
public:
    static void describe(Fields<Camera>& f);

    // The first enabled camera whose object carries the tag "MainCamera", or null.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& all();

    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool o) { orthographic_ = o; }
    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float d) { far_ = d; }
    float orthographicSize() const { return orthographicSize_; }  // half the view's height
    void setOrthographicSize(float s) { orthographicSize_ = s; }
    std::uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }
    ClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(ClearFlags c) { clearFlags_ = c; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color c) { backgroundColor_ = c; }
    // x, y, width, height as parts of the target, from the bottom left.
    Vec4 rect() const { return rect_; }
    void setRect(Vec4 r) { rect_ = r; }

    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void setTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

    // Size of what the camera draws into: its render texture, or the screen.
    Vec2 targetSize() const;
    // The viewport in pixels of the target: x, y, width, height.
    Vec4 pixelRect() const;
    float aspect() const;

    Mat4 projectionMatrix() const;
    // World to camera space, shake included.
    Mat4 viewMatrix() const;
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }
    // Where the camera draws from this frame, shake included.
    Vec3 viewPosition() const;

    // A ray from the near plane through a point of the target in pixels (origin bottom left).
    Ray screenPointToRay(Vec2 screenPx) const;
    // x, y in pixels of the target; z the distance in front of the camera along its forward.
    Vec3 worldToScreenPoint(Vec3 world) const;
    // The inverse: z is the distance in front of the camera.
    Vec3 screenToWorldPoint(Vec3 screen) const;

    // Draws this camera once, now, even when it is disabled.
    void render();

    // Set each frame by the shake listener: added to the view only, never to the transform.
    void setShake(Vec3 offset, Quat rotation) {
        shakeOffset_ = offset;
        shakeRotation_ = rotation;
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Mat4 cameraToWorld() const;

    bool orthographic_ = false;
    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
    float orthographicSize_ = 5;
    std::uint32_t cullingMask_ = Layers::kAll;
    float depth_ = 0;
    ClearFlags clearFlags_ = ClearFlags::Sky;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
    Vec4 rect_{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> target_;
    Vec3 shakeOffset_{0};
    Quat shakeRotation_{1, 0, 0, 0};
};

}  // namespace engine
