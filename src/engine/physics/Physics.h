// The rigid-body world: steps the simulation at the fixed step, keeps transforms and bodies in
// step, raises trigger and contact hooks, and answers ray and overlap queries.
//
// Colliders and rigidbodies register themselves while enabled. Other engine parts (the
// destruction package) put their own Bullet objects into the same world through `world()`
// and a BodyLink in each object's user pointer, so that queries and contacts find them too.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"
#include "engine/scene/System.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class btDiscreteDynamicsWorld;
class btCollisionObject;
class btVector3;
struct btBroadphaseRayCallback;

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a Bullet collision object stands for; kept in its user pointer.
class BodyLink {
public:
    virtual ~BodyLink() = default;
    // The collider that child `childIndex` of the object's shape belongs to (-1: the whole shape).
    virtual Collider* collider(int childIndex) const = 0;
    // Contacts between two quiet objects raise no hooks (debris against debris).
    bool quiet = false;
};

// Collision filter groups of the objects in the world.
namespace physics_group {
inline constexpr int kDynamic = 1;    // moving bodies that collide with everything
inline constexpr int kStatic = 2;     // static geometry
inline constexpr int kKinematic = 4;  // bodies that follow their transforms
inline constexpr int kTrigger = 128;  // triggers make no contacts; they are tested apart
inline constexpr int kAll = -1;
}  // namespace physics_group

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

// Whether a query sees trigger colliders.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

class Physics : public System {
public:
    // Every layer but "Ignore Raycast".
    static constexpr std::uint32_t kDefaultRaycastLayers = Layers::kAll & ~(1u << 2);

    Physics();
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The physics of the running engine, or null when it has none.
    static Physics* instance();

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);
    // Whether queries see triggers when they ask for the global default.
    bool queriesHitTriggers = true;

    // The nearest hit along the ray within `maxDistance`; false when there is none.
    bool raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit& hit,
                 QueryTriggers triggers = QueryTriggers::UseGlobal) const;
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e6f,
                 std::uint32_t layerMask = kDefaultRaycastLayers) const {
        return raycast(ray, maxDistance, layerMask, hit);
    }
    // The first collider that a sphere of `radius`, swept from the ray's origin along it up to
    // `maxDistance`, touches; the hit's distance is how far the centre went, its point where
    // the sphere touched. False when none does; a sphere that starts in a collider does not
    // see that one.
    bool sphereCast(const Ray& ray, float radius, float maxDistance, std::uint32_t layerMask, RaycastHit& hit,
                    QueryTriggers triggers = QueryTriggers::UseGlobal) const;
    // Every collider the ray passes through, nearest first, one hit each.
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                       QueryTriggers triggers = QueryTriggers::UseGlobal) const;
    // Colliders touching the sphere or box, each once, into the caller's buffer; returns how many
    // were written. Beyond the buffer's size the rest are left out.
    int overlapSphere(Vec3 center, float radius, std::uint32_t layerMask, std::span<Collider*> results,
                      QueryTriggers triggers = QueryTriggers::UseGlobal) const;
    int overlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::uint32_t layerMask,
                   std::span<Collider*> results, QueryTriggers triggers = QueryTriggers::UseGlobal) const;

    // One step of Time::fixedDeltaTime(), begun here and ended by fixedUpdateDone(). When the
    // runtime draws in between, the world simulates on a thread of its own meanwhile, and nothing
    // may touch the world or its bodies: what the drawing needs of them it takes before
    // (`simulating`).
    void fixedUpdate() override;
    void fixedUpdateDone() override;
    // Runs one whole step of `dt` seconds; for tools and tests.
    void step(float dt);
    // Whether the step begun simulates on its thread: from its listeners' beforeStep, so that
    // they can take what the drawing will need, until fixedUpdateDone.
    bool simulating() const;

    // Engine parts that keep their own objects in the world hear of every step.
    class StepListener {
    public:
        virtual ~StepListener() = default;
        virtual void beforeStep(float dt) { (void)dt; }
        virtual void afterStep(float dt) { (void)dt; }
    };
    void addStepListener(StepListener* l);
    void removeStepListener(StepListener* l);

    // The Bullet world, for engine parts that add their own objects.
    btDiscreteDynamicsWorld& world();
    // For engine parts' work between steps that reads the world and keeps each index's writes to
    // itself: `job(begin, end)` on slices of [0, count), `grain` indices each, run at once on the
    // narrow phase's threads and the caller's.
    void shareOut(int count, int grain, const std::function<void(int begin, int end)>& job);
    // The broadphase's proxies along a segment, as Bullet's own walk gives them, but safe from
    // several threads at once (Bullet's shares one stack).
    void broadphaseRayTest(const btVector3& from, const btVector3& to,
                           btBroadphaseRayCallback& callback) const;
    // The link an object carries, or null.
    static BodyLink* linkOf(const btCollisionObject* object);

    // Called by colliders and rigidbodies.
    void addCollider(Collider* c);
    void removeCollider(Collider* c);
    void addRigidbody(Rigidbody* b);
    void removeRigidbody(Rigidbody* b);

    struct Impl;

private:
    void beginStep(float dt, bool apart);
    void finishStep();
    std::unique_ptr<Impl> impl_;
    Vec3 gravity_{0, -9.81f, 0};
};

}  // namespace engine
