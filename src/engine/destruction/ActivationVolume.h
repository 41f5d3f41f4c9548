// A volume that wakes the fragments it touches: standing ones come loose, rubble stirs. A box
// of `size` (turned and scaled with its object) or a sphere of `radius`, about `center`.
#pragma once

#include "engine/scene/ComponentType.h"

namespace engine {

enum class VolumeShape { Box, Sphere };

class ActivationVolume : public Component {
    RF_COMPONENT(ActivationVolume, Component)
public:
    static void describe(Fields<ActivationVolume>& f) {
        f("shape", &ActivationVolume::shape_);
        f("size", &ActivationVolume::size_);
        f("radius", &ActivationVolume::radius_);
        f("center", &ActivationVolume::center_);
    }
    VolumeShape shape() const { return shape_; }
    void setShape(VolumeShape s) { shape_ = s; }
    Vec3 size() const { return size_; }
    void setSize(Vec3 s) { size_ = s; }
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; }
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c) { center_ = c; }

    // Wakes what the volume touches now; returns how many fragments it woke.
    int wake();

protected:
    void fixedUpdate() override { wake(); }

private:
    VolumeShape shape_ = VolumeShape::Box;
    Vec3 size_{1};
    float radius_ = 0.5f;
    Vec3 center_{0};
};

}  // namespace engine
