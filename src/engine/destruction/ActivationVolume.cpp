/*
 * Finds the colliders in a box or sphere placed by the object's transform and knocks, with a zero
 * vector, each fragment that is not yet moving. The bodies touched then check their connectivity.
 */
#include "engine/destruction/ActivationVolume.h"

#include "engine/destruction/FracturedBody.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <vector>

namespace engine {

int ActivationVolume::wake() {
    Physics* physics = Physics::instance();
    if (!physics) return 0;
    std::vector<Collider*> found(2048, nullptr);
    const Transform& t = transform();
    const Vec3 at = t.transformPoint(center_);
    // A mirrored object has a negative scale, which would turn the extents negative.
    const Vec3 scale = glm::abs(t.lossyScale());
    int n = 0;
    if (shape_ == VolumeShape::Box) {
        n = physics->overlapBox(at, size_ * scale * 0.5f, t.rotation(), Layers::kAll, found,
                                QueryTriggers::Ignore);
    } else {
        // A sphere cannot stretch along one axis, so the largest scale counts: radius 2 at scale
        // (1, 3, 2) becomes 6.
        const float s = std::max(scale.x, std::max(scale.y, scale.z));
        n = physics->overlapSphere(at, radius_ * s, Layers::kAll, found, QueryTriggers::Ignore);
    }
    std::vector<FracturedBody*> bodies;
    int woken = 0;
    for (int i = 0; i < n; ++i) {
        Fragment* f = Fragment::of(found[std::size_t(i)]);
        if (!f || f->moving()) continue;
        FracturedBody* b = f->body();
        if (!b) continue;
        b->knock(*f, Vec3(0), false);
        ++woken;
        if (std::find(bodies.begin(), bodies.end(), b) == bodies.end()) bodies.push_back(b);
    }
    // Runs after all the knocks, so each body is checked once, with every found fragment already
    // dealt with.
    for (FracturedBody* b : bodies) b->checkConnectivity();
    return woken;
}

}  // namespace engine
