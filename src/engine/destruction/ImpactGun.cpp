/*
 * Turns a shot into one ray cast whose hit point becomes the centre of a blast, provided the
 * collider struck stands for a fragment.
 */
#include "engine/destruction/ImpactGun.h"

#include "engine/destruction/Blast.h"
#include "engine/destruction/Fragment.h"
#include "engine/physics/Physics.h"

namespace engine {

bool ImpactGun::shoot(Vec3 origin, Vec3 direction) {
    Physics* physics = Physics::instance();
    const Vec3 dir = safeNormalize(direction);
    if (!physics || dir == Vec3(0)) return false;
    RaycastHit hit;
    if (!physics->raycast(Ray{origin, dir}, range_, Physics::kDefaultRaycastLayers, hit,
                          QueryTriggers::Ignore))
        return false;
    Fragment* f = Fragment::of(hit.collider);
    // Something other than a fragment stops the shot without a blast.
    if (!f) return false;
    blast({hit.point, radius_, strength_, dir, f});
    return true;
}

}  // namespace engine
