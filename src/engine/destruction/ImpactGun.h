// A gun that breaks buildings: a shot casts along its way and, where it meets a fragment,
// blasts the fragments within `radius` loose with `strength`.
#pragma once

#include "engine/scene/ComponentType.h"

namespace engine {

class ImpactGun : public Component {
    RF_COMPONENT(ImpactGun, Component)
public:
    static void describe(Fields<ImpactGun>& f) {
        f("strength", &ImpactGun::strength_);
        f("radius", &ImpactGun::radius_);
        f("range", &ImpactGun::range_);
    }
    float strength() const { return strength_; }
    void setStrength(float s) { strength_ = s; }
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; }
    float range() const { return range_; }
    void setRange(float r) { range_ = r; }

    // Casts from `origin` along `direction`; true when it hit a fragment.
    bool shoot(Vec3 origin, Vec3 direction);

private:
    float strength_ = 10;
    float radius_ = 2;
    float range_ = 1000;
};

}  // namespace engine
