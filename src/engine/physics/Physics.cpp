/*
 * Keeps a Bullet world in step with the scene's colliders and rigidbodies, and answers ray, sweep
 * and overlap queries on it. beginStep copies scene changes into Bullet and runs one step, on the
 * caller's thread or on a thread of its own. finishStep waits for that step, writes poses back,
 * and only then compares the touching pairs with those of the step before to call the enter and
 * exit hooks. Dirty flags and transform versions in the component states decide what is rebuilt or
 * moved. The world belongs to the simulation thread from its start until finishStep has waited.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/physics/GrowingCompound.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/ThreadedDispatcher.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace engine {

namespace {

// The scene layer travels in Bullet's user index. Anything outside the range, such as Bullet's
// default of -1, counts as layer 0, so the result can be used as a shift or a table index.
int layerOf(const btCollisionObject* o) {
    const int l = o->getUserIndex();
    return l < 0 || l >= Layers::kCount ? 0 : l;
}

bool isTriggerObject(const btCollisionObject* o) {
    return !o->hasContactResponse();
}

// Pairs collide when their groups agree and their layers do.
struct LayerFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // Both sides must accept each other. A trigger is added with mask 0, so it fails here
        // against every partner and makes no pair in the step.
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
        if (isTriggerObject(oa) || isTriggerObject(ob)) return false;
        return Layers::collides(layerOf(oa), layerOf(ob));
    }
};

// Names two colliders by slot and generation, so a new collider in a reused slot doesn't match a
// pair remembered for the old one.
struct PairKey {
    SlotId a, b;
    friend bool operator==(const PairKey&, const PairKey&) = default;
};
struct PairHash {
    std::size_t operator()(const PairKey& k) const {
        const auto h = [](SlotId s) { return (std::uint64_t(s.index) << 32) | s.generation; };
        // Multiplying just one half makes the order count. A plain xor would give 0 for every pair
        // whose two ids are equal and the same value for a swapped pair.
        return std::hash<std::uint64_t>()(h(k.a) * 0x9E3779B97F4A7C15ull ^ h(k.b));
    }
};
bool lessId(SlotId x, SlotId y) {
    return x.index != y.index ? x.index < y.index : x.generation < y.generation;
}
// Puts the smaller id first, so the pair has one key whichever side finds it: indices 7 and 2 give
// (2, 7), and so do 2 and 7.
PairKey keyOf(const Collider* x, const Collider* y) {
    SlotId a = x->id(), b = y->id();
    if (lessId(b, a)) std::swap(a, b);
    return {a, b};
}

// A pair known to be touching. `seen` holds the number of the last step that found it; a pair
// whose number falls behind the current step has come apart.
struct Pair {
    Ref<Collider> a, b;
    long seen = 0;
};

enum class HookKind { TriggerEnter, TriggerExit, CollisionEnter };
// A call to be made later. Hooks are gathered while the pair maps and manifolds are walked and
// delivered afterwards, because the called code may destroy colliders or change the world.
struct Hook {
    HookKind kind;
    Ref<Collider> a, b;
};

// Calls `f` on every component of the object, through handles so that a hook may destroy.
template <class F>
void forEachComponent(GameObject& o, F&& f) {
    // The list is copied first, since a hook may change the object's own. A component added during
    // the calls is not called in this round.
    std::vector<Ref<Component>> comps;
    comps.reserve(o.components().size());
    for (const auto& c : o.components()) comps.emplace_back(c.get());
    for (const auto& r : comps)
        if (Component* c = r.get(); c && !c->destroying()) f(*c);
}

// Turns what Bullet hit into a collider. `child` is the index in a body's compound; an object
// without a link gives null.
Collider* resolve(const btCollisionObject* o, int child) {
    BodyLink* link = Physics::linkOf(o);
    return link ? link->collider(child) : nullptr;
}

// Only objects that stand for a collider, on the asked layers, triggers when asked.
bool accepts(const btCollisionObject* o, std::uint32_t mask, bool triggers) {
    if (!Physics::linkOf(o)) return false;
    // One bit per layer: mask 5 (binary 101) lets through layers 0 and 2. layerOf keeps the shift
    // in range.
    if (!((mask >> layerOf(o)) & 1u)) return false;
    if (!triggers && isTriggerObject(o)) return false;
    return true;
}

// Gathers ray hits in one of two ways: the nearest one in hits[0], or all of them in the order
// Bullet finds them, which is not by distance.
struct RayCollector final : btCollisionWorld::RayResultCallback {
    RayCollector(std::uint32_t mask, bool triggers, bool all) : mask_(mask), triggers_(triggers), all_(all) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Hit h;
        h.object = r.m_collisionObject;
        h.fraction = r.m_hitFraction;
        // For a compound of convex shapes Bullet puts the index of the child it struck in the
        // triangle index. No shape info means a plain object, marked by -1.
        h.child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        h.normal = normalInWorldSpace
                       ? r.m_hitNormalLocal
                       : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Leaving the closest fraction as it was keeps the ray at full length, so things behind
        // this hit are still reported.
        if (all_) {
            hits.push_back(h);
            return m_closestHitFraction;
        }
        if (hits.empty())
            hits.push_back(h);
        else if (h.fraction < hits[0].fraction)
            hits[0] = h;
        // Shortens the ray to the best hit so far. With hits at 0.6 and then 0.3, hits[0] becomes
        // the one at 0.3 and Bullet can pass over whatever lies beyond.
        m_closestHitFraction = hits[0].fraction;
        m_collisionObject = h.object;
        return h.fraction;
    }
    struct Hit {
        const btCollisionObject* object;
        float fraction;
        int child;
        btVector3 normal;
    };
    std::vector<Hit> hits;

private:
    std::uint32_t mask_;
    bool triggers_;
    bool all_;
};

// Colliders touching a query object, each once.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject* self, std::uint32_t mask, bool triggers,
                     std::span<Collider*> out)
        : self_(self), mask_(mask), triggers_(triggers), out_(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self_ && accepts(o, mask_, triggers_);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points that are merely near. A positive distance is a gap, not a
        // touch.
        if (cp.getDistance() > 0) return 0;
        // Bullet may hand over the two objects in either order, so the query object has to be
        // looked for before the other side and its child index are picked.
        const bool selfFirst = w0->getCollisionObject() == self_;
        Collider* c = resolve(selfFirst ? w1->getCollisionObject() : w0->getCollisionObject(),
                              selfFirst ? index1 : index0);
        // Two shapes often share several contact points, hence the set. Once the caller's span is
        // full, further colliders are dropped, so `count` never passes its size.
        if (!c || count >= out_.size() || seen_.count(c)) return 0;
        seen_.insert(c);
        out_[count++] = c;
        return 0;
    }
    std::size_t count = 0;

private:
    const btCollisionObject* self_;
    std::uint32_t mask_;
    bool triggers_;
    std::span<Collider*> out_;
    std::unordered_set<Collider*> seen_;
};

// What a trigger's shape swept through, or touches where it stands.
struct TriggerCollector final : btCollisionWorld::ContactResultCallback {
    TriggerCollector(const btCollisionObject* self, int layer, std::vector<Collider*>& out)
        : self_(self), layer_(layer), out_(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self_ && Physics::linkOf(o) && Layers::collides(layer_, layerOf(o));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;
        const bool selfFirst = w0->getCollisionObject() == self_;
        // The same collider may be added several times here and again by the sweep; testTriggers
        // sorts out the repeats by step number.
        if (Collider* c = resolve(selfFirst ? w1->getCollisionObject() : w0->getCollisionObject(),
                                  selfFirst ? index1 : index0))
            out_.push_back(c);
        return 0;
    }

private:
    const btCollisionObject* self_;
    int layer_;
    std::vector<Collider*>& out_;
};

// The nearest touch of a swept shape among the colliders a query sees.
struct CastCollector final : btCollisionWorld::ClosestConvexResultCallback {
    CastCollector(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers)
        : ClosestConvexResultCallback(from, to), mask_(mask), triggers_(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Bullet passes on a result only if it is no farther than the closest so far, so the child
        // stored last belongs to the hit the base class keeps.
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    int child = -1;

private:
    std::uint32_t mask_;
    bool triggers_;
};

// Collects what a trigger passed between two steps. Repeats are allowed, as in TriggerCollector.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const btCollisionObject* self, int layer, std::vector<Collider*>& out)
        : self_(self), layer_(layer), out_(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self_ && Physics::linkOf(o) && Layers::collides(layer_, layerOf(o));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        if (Collider* c = resolve(r.m_hitCollisionObject,
                                  r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1))
            out_.push_back(c);
        return m_closestHitFraction;  // keep every hit along the way
    }

private:
    const btCollisionObject* self_;
    int layer_;
    std::vector<Collider*>& out_;
};

}  // namespace

namespace {
// Runs one world step at a time on a thread of its own, so that the caller can draw meanwhile.
class SimulationThread {
public:
    SimulationThread() : thread_([this](std::stop_token stop) { serve(stop); }) {}
    ~SimulationThread() {
        {
            // The stop is requested under the mutex so that it can't fall between the thread's
            // check of its condition and its going to sleep, where the wake-up would be lost.
            std::lock_guard lock(mutex_);
            thread_.request_stop();
        }
        wake_.notify_one();
    }
    SimulationThread(const SimulationThread&) = delete;
    SimulationThread& operator=(const SimulationThread&) = delete;

    // Hands over one step. The previous one must have been waited for, since there is a single
    // slot for world and dt; beginStep sees to that by calling finishStep first.
    void start(btDiscreteDynamicsWorld& world, float dt) {
        {
            std::lock_guard lock(mutex_);
            world_ = &world;
            dt_ = dt;
            busy_ = true;
        }
        wake_.notify_one();
    }
    // Returns at once when nothing is running, so it may be called without a matching start.
    void wait() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return !busy_; });
    }

private:
    void serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return busy_ || stop.stop_requested(); });
            // Reached with busy_ unset only on a stop. A step already handed over is still run
            // before the thread ends.
            if (!busy_) return;
            btDiscreteDynamicsWorld* world = world_;
            const float dt = dt_;
            // The step runs unlocked; busy_ alone tells the other side to keep off. Holding the
            // mutex would block a caller in start or wait for the whole step.
            lock.unlock();
            // With 0 substeps Bullet advances by exactly dt in one go, instead of cutting the time
            // into fixed slices and keeping a remainder.
            world->stepSimulation(dt, 0, dt);
            lock.lock();
            busy_ = false;
            done_.notify_one();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    btDiscreteDynamicsWorld* world_ = nullptr;
    float dt_ = 0;
    bool busy_ = false;
    std::jthread thread_;  // last: it starts on a whole object and is joined first
};
}  // namespace

// Holds the Bullet objects and the step's bookkeeping. Member order matters: the world is built
// after the parts it points to and destroyed before them, and the simulation thread, declared
// last, is joined before any of them goes.
struct Physics::Impl {
    btDefaultCollisionConfiguration config;
    // Debris piles make thousands of contact pairs a step: their narrow phase is shared out.
    ThreadedDispatcher dispatcher{&config, ThreadedDispatcher::defaultWorkers()};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerFilter filter;
    // These lists don't own their entries. A component must be taken out by its remove call before
    // it dies, or the next step follows a dangling pointer.
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<StepListener*> listeners;
    std::unordered_map<PairKey, Pair, PairHash> triggerPairs;
    std::unordered_map<PairKey, Pair, PairHash> contactPairs;
    long stepCount = 0;
    float pendingDt = 0;  // the step begun and not yet finished, in seconds; 0 when none is
    bool apart = false;   // whether it simulates on the simulation thread
    SimulationThread simulation;

    Impl() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        growing_compound::install(dispatcher);
    }

    void syncCollider(Collider& c);
    // Takes a body out of the world before a shape it holds goes away; rebuilt at the next sync.
    void detach(Rigidbody& b) {
        auto& s = b.state();
        if (s.inWorld) world.removeRigidBody(s.body.get());
        s.inWorld = false;
        s.dirty = true;
    }
    void syncBody(Rigidbody& b, float dt);
    void writeBack(Rigidbody& b);
    void testTriggers(std::vector<Hook>& hooks);
    void collectContacts(std::vector<Hook>& hooks);
    static void deliver(const std::vector<Hook>& hooks);
};

Physics::Physics() : impl_(std::make_unique<Impl>()) {
    setGravity(gravity_);
}

Physics::~Physics() {
    // Nothing may be removed from the world while a step still runs in it. This only waits: the
    // step's hooks are not delivered.
    impl_->simulation.wait();
    // Components that outlive the physics must not reach into a dead world.
    for (Collider* c : impl_->colliders) {
        auto& s = c->state();
        // A collider that is part of a body has no object of its own, so there is nothing to
        // remove for it here; its body is taken out in the next loop.
        if (s.inWorld && s.object) impl_->world.removeCollisionObject(s.object.get());
        s.inWorld = false;
        s.registered = false;
    }
    for (Rigidbody* b : impl_->bodies) {
        auto& s = b->state();
        if (s.inWorld && s.body) impl_->world.removeRigidBody(s.body.get());
        s.inWorld = false;
        s.registered = false;
    }
}

Physics* Physics::instance() {
    Runtime* rt = Runtime::tryGet();
    return rt ? rt->system<Physics>() : nullptr;
}

void Physics::setGravity(Vec3 g) {
    gravity_ = g;
    impl_->world.setGravity(toBt(g));
    // Each body is rebuilt at the next sync, where adding it to the world gives it the new
    // gravity. The new Bullet body also starts awake, so sleeping ones react too.
    for (Rigidbody* b : impl_->bodies) b->state().dirty = true;
}

btDiscreteDynamicsWorld& Physics::world() {
    return impl_->world;
}

void Physics::shareOut(int count, int grain, const std::function<void(int begin, int end)>& job) {
    impl_->dispatcher.shareOut(count, grain, job);
}

// Walks the broadphase trees directly and passes each leaf the ray reaches to the callback. The
// caller must have filled in the callback's inverse direction, signs and maximum length.
void Physics::broadphaseRayTest(const btVector3& from, const btVector3& to,
                                btBroadphaseRayCallback& callback) const {
    struct Tester final : btDbvt::ICollide {
        btBroadphaseRayCallback& callback;
        explicit Tester(btBroadphaseRayCallback& c) : callback(c) {}
        void Process(const btDbvtNode* leaf) override {
            callback.process(static_cast<btDbvtProxy*>(leaf->data));
        }
    } tester(callback);
    // One stack per thread: rays cast at the same time don't share it, and its memory is reused
    // from call to call.
    thread_local btAlignedObjectArray<const btDbvtNode*> stack;
    const btVector3 none(0, 0, 0);  // a ray, not a swept box
    // The broadphase keeps its objects in two trees, one for those that moved lately and one for
    // those at rest; a ray has to search both.
    for (const btDbvt& set : impl_->broadphase.m_sets)
        set.rayTestInternal(set.m_root, from, to, callback.m_rayDirectionInverse, callback.m_signs,
                            callback.m_lambda_max, none, none, stack, tester);
}

BodyLink* Physics::linkOf(const btCollisionObject* object) {
    return object ? static_cast<BodyLink*>(object->getUserPointer()) : nullptr;
}

void Physics::addStepListener(StepListener* l) {
    // Adding a listener twice has no effect, so it is told of a step once and a single removal is
    // enough.
    if (std::find(impl_->listeners.begin(), impl_->listeners.end(), l) == impl_->listeners.end())
        impl_->listeners.push_back(l);
}
void Physics::removeStepListener(StepListener* l) {
    std::erase(impl_->listeners, l);
}

void Physics::addCollider(Collider* c) {
    if (c->state().registered) return;
    c->state().registered = true;
    c->state().dirty = true;
    impl_->colliders.push_back(c);
    // The body's compound must be rebuilt to take in the new shape.
    if (Rigidbody* b = c->attachedRigidbody()) b->state().dirty = true;
}

void Physics::removeCollider(Collider* c) {
    auto& s = c->state();
    if (!s.registered) return;
    s.registered = false;
    if (s.inWorld && s.object) impl_->world.removeCollisionObject(s.object.get());
    s.inWorld = false;
    // Forgets where a trigger was, so that if it is added again elsewhere it doesn't sweep the way
    // between.
    s.hasLastPose = false;
    std::erase(impl_->colliders, c);
    // The body's shape holds this collider's: out of the world until it is rebuilt without it.
    if (Rigidbody* b = s.body.get()) impl_->detach(*b);
    s.body.reset();
}

void Physics::addRigidbody(Rigidbody* b) {
    if (b->state().registered) return;
    b->state().registered = true;
    b->state().dirty = true;
    impl_->bodies.push_back(b);
    // Any collider may now belong to this body instead of standing alone or under another one, so
    // all of them work out their owner again.
    for (Collider* c : impl_->colliders) c->state().dirty = true;
    // Built at once, so that velocities and forces set in the frame it appears take hold.
    impl_->syncBody(*b, 0);
}

void Physics::removeRigidbody(Rigidbody* b) {
    auto& s = b->state();
    if (!s.registered) return;
    s.registered = false;
    if (s.inWorld && s.body) impl_->world.removeRigidBody(s.body.get());
    s.inWorld = false;
    std::erase(impl_->bodies, b);
    // Colliders that belonged to the body become static objects of their own, or join another
    // body, at the next sync.
    for (Collider* c : impl_->colliders) c->state().dirty = true;
}

void Physics::fixedUpdate() {
    // Apart only when the drawing runs meanwhile: handed to the thread with nothing to overlap,
    // a step takes longer than on the caller's.
    const Runtime* runtime = Runtime::tryGet();
    beginStep(Time::fixedDeltaTime(), runtime && runtime->drawsDuringStep());
}

void Physics::fixedUpdateDone() {
    finishStep();
}

void Physics::step(float dt) {
    beginStep(dt, false);
    finishStep();
}

// Stays true until finishStep, even if the thread has already ended its work, because the results
// have not been taken over yet.
bool Physics::simulating() const {
    return impl_->pendingDt > 0 && impl_->apart;
}

void Physics::beginStep(float dt, bool apart) {
    finishStep();  // a step begun and never finished ends before the next
    // A step of zero length still ends the pending one but starts none. The step count stays as it
    // was, so no touching pair grows old by it.
    if (dt <= 0) return;
    Impl& m = *impl_;
    ++m.stepCount;
    // Copies: syncing may not change the lists, but listeners and hooks may.
    const auto colliders = m.colliders;
    // Colliders go first, so that bodies find their shapes built when they put their compounds
    // together. Triggers are left for testTriggers, after the bodies have moved.
    for (Collider* c : colliders)
        if (!c->isTrigger()) m.syncCollider(*c);
    const auto bodies = m.bodies;
    for (Rigidbody* b : bodies) m.syncBody(*b, dt);
    // Set before the listeners are called, so simulating() already answers true in beforeStep when
    // the step will run apart.
    m.pendingDt = dt;
    m.apart = apart;
    for (StepListener* l : std::vector<StepListener*>(m.listeners)) l->beforeStep(dt);
    if (apart) {
        m.simulation.start(m.world, dt);
    } else {
        m.world.stepSimulation(dt, 0, dt);
    }
}

void Physics::finishStep() {
    Impl& m = *impl_;
    if (m.pendingDt <= 0) return;
    if (m.apart) m.simulation.wait();
    // Cleared before listeners and hooks run. If one of them starts another step, the finishStep
    // inside it finds nothing pending instead of ending this step twice.
    const float dt = std::exchange(m.pendingDt, 0.0f);
    m.apart = false;

    // Poses are written first, so that afterStep, the trigger tests and the hooks all see the
    // scene where the step left it.
    for (Rigidbody* b : m.bodies) m.writeBack(*b);
    for (StepListener* l : std::vector<StepListener*>(m.listeners)) l->afterStep(dt);

    std::vector<Hook> hooks;
    m.collectContacts(hooks);
    m.testTriggers(hooks);
    Impl::deliver(hooks);
}

// Brings one collider up to date. It ends either as a mere shape, to be placed in a body's
// compound, or as an object of its own in the world.
void Physics::Impl::syncCollider(Collider& c) {
    auto& s = c.state();
    Rigidbody* rb = c.isTrigger() ? nullptr : c.attachedRigidbody();
    if (rb && !rb->state().registered) rb = nullptr;
    const Vec3 scale = c.transform().lossyScale();
    // A Bullet shape is built for one scale and one owner, so a change of either calls for a
    // rebuild just as the dirty flag does. A plain move does not.
    if (s.dirty || scale != s.builtScale || (rb != s.body.get())) {
        s.dirty = false;
        if (s.inWorld) world.removeCollisionObject(s.object.get());
        s.inWorld = false;
        // The old body's compound still points at the shape replaced below, so that body leaves
        // the world first.
        if (Rigidbody* old = s.body.get()) detach(*old);
        s.body = Ref<Rigidbody>(rb);
        s.builtScale = scale;
        s.shape = c.makeShape(scale);
        s.object.reset();
        // Part of a body: the shape is enough. The dirty mark makes syncBody place it in the
        // compound.
        if (rb) {
            rb->state().dirty = true;
            return;
        }
        s.object = std::make_unique<btCollisionObject>();
        s.object->setCollisionShape(s.shape.get());
        if (!s.link) s.link = std::make_unique<SingleLink>(&c);
        s.object->setUserPointer(static_cast<BodyLink*>(s.link.get()));
        s.object->setWorldTransform(colliderPose(c));
        s.object->setUserIndex(c.layer());
        if (c.isTrigger()) {
            s.object->setCollisionFlags(s.object->getCollisionFlags() |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
            // Mask 0 keeps triggers out of the step's pairs altogether; testTriggers looks for
            // their touches itself.
            world.addCollisionObject(s.object.get(), physics_group::kTrigger, 0);
        } else {
            s.object->setCollisionFlags(s.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
            // Static colliders pair with everything but each other, which spares the broadphase
            // pairs that could never move.
            world.addCollisionObject(s.object.get(), physics_group::kStatic,
                                     physics_group::kAll ^ physics_group::kStatic);
        }
        s.inWorld = true;
        s.version = c.transform().version();
        return;
    }
    // A collider inside a body is moved by that body and has nothing of its own to update.
    if (!s.object) return;
    s.object->setUserIndex(c.layer());
    const unsigned long v = c.transform().version();
    // The version changes when the transform does, so colliders at rest cost one comparison. The
    // bounding box must follow the pose, as queries look at the boxes first.
    if (v != s.version) {
        s.version = v;
        s.object->setWorldTransform(colliderPose(c));
        world.updateSingleAabb(s.object.get());
    }
}

// Rebuilds a dirty body from its colliders, then carries the transform over if it was moved from
// outside. It may be called between steps, as addRigidbody does with dt 0.
void Physics::Impl::syncBody(Rigidbody& b, float dt) {
    auto& s = b.state();
    if (s.dirty) {
        s.dirty = false;
        btVector3 lin(0, 0, 0), ang(0, 0, 0), force(0, 0, 0), torque(0, 0, 0);
        // detach takes a body out of the world but leaves the object alive, so its motion and the
        // forces gathered so far can be read here and given to its successor.
        if (s.body) {
            lin = s.body->getLinearVelocity();
            ang = s.body->getAngularVelocity();
            force = s.body->getTotalForce();
            torque = s.body->getTotalTorque();
        }
        if (s.inWorld) world.removeRigidBody(s.body.get());
        s.inWorld = false;
        // The old body goes before its compound and motion state are replaced, since it points at
        // both.
        s.body.reset();
        s.compound = std::make_unique<btCompoundShape>();
        s.link.children.clear();
        // Children are placed relative to the body. With an unrotated body at x = 10 and a
        // collider at x = 12, the child sits at x = 2.
        const btTransform inv = poseOf(b.transform()).inverse();
        for (Collider* c : b.gameObject().getComponentsInChildren<Collider>()) {
            auto& cs = c->state();
            if (!cs.registered || c->isTrigger() || c->attachedRigidbody() != &b) continue;
            if (cs.dirty || !cs.shape || cs.body.get() != &b) syncCollider(*c);
            if (!cs.shape) continue;
            s.compound->addChildShape(inv * colliderPose(*c), cs.shape.get());
            // Shape and handle are added together, so child number n of the compound is entry n of
            // the list. Every hit and contact finds its collider by that index.
            s.link.children.emplace_back(c);
        }
        s.solid = s.compound->getNumChildShapes() > 0;
        // A body without colliders still has to move. The small sphere gives Bullet something to
        // work out an inertia from, and the mask of 0 below keeps it from colliding.
        if (!s.solid) {
            if (!s.placeholder) s.placeholder = std::make_unique<btSphereShape>(0.05f);
            s.compound->addChildShape(btTransform::getIdentity(), s.placeholder.get());
        }
        // To Bullet a mass of 0 means a body that forces cannot move. That is wanted for kinematic
        // ones; a dynamic body set to 0 gets 0.0001 instead.
        const float mass = b.isKinematic() ? 0.0f : std::max(b.mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) s.compound->calculateLocalInertia(mass, inertia);
        s.motion = std::make_unique<btDefaultMotionState>(poseOf(b.transform()));
        btRigidBody::btRigidBodyConstructionInfo info(mass, s.motion.get(), s.compound.get(), inertia);
        s.body = std::make_unique<btRigidBody>(info);
        s.body->setUserPointer(static_cast<BodyLink*>(&s.link));
        s.body->setUserIndex(b.gameObject().layer());
        // A kinematic body follows its transform and Bullet derives its velocity from that, so the
        // old motion is not given to it. It must not fall asleep either, or it would stop being
        // followed.
        if (b.isKinematic()) {
            s.body->setCollisionFlags(s.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            s.body->setActivationState(DISABLE_DEACTIVATION);
        } else {
            s.body->setLinearVelocity(lin);
            s.body->setAngularVelocity(ang);
            s.body->applyCentralForce(force);
            s.body->applyTorque(torque);
        }
        // Must be set before the body is added: addRigidBody gives it the world's gravity unless
        // this flag is there.
        if (!b.useGravity()) s.body->setFlags(s.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // Kinematic bodies meet static geometry too, so that what they strike hears of it.
        const int group = b.isKinematic() ? physics_group::kKinematic : physics_group::kDynamic;
        const int mask = !s.solid ? 0 : physics_group::kAll;
        world.addRigidBody(s.body.get(), group, mask);
        if (!b.useGravity()) s.body->setGravity(btVector3(0, 0, 0));
        s.inWorld = true;
        s.version = b.transform().version();
        b.applyProperties();
    }
    s.body->setUserIndex(b.gameObject().layer());
    const unsigned long v = b.transform().version();
    // The motion state is where Bullet reads a kinematic body's target at the step. The distance
    // from its last pose becomes the velocity that pushes other bodies.
    if (b.isKinematic()) {
        s.motion->setWorldTransform(poseOf(b.transform()));
        s.version = v;
    } else if (v != s.version) {
        // Moved by hand: a teleport.
        s.body->setWorldTransform(poseOf(b.transform()));
        // The pose is held in the body, in its interpolation transform and in the motion state.
        // All three move together, so none is left at the old place.
        s.body->setInterpolationWorldTransform(s.body->getWorldTransform());
        s.motion->setWorldTransform(s.body->getWorldTransform());
        world.updateSingleAabb(s.body.get());
        s.version = v;
    }
    (void)dt;
}

void Physics::Impl::writeBack(Rigidbody& b) {
    auto& s = b.state();
    // Kinematic bodies are led by their transform, not the other way round. Sleeping ones haven't
    // moved, so their transforms are left untouched.
    if (!s.inWorld || b.isKinematic() || !s.body->isActive()) return;
    const btTransform& t = s.body->getWorldTransform();
    b.transform().setPositionAndRotation(toGlm(t.getOrigin()), toGlm(t.getRotation()));
    // Remembers the version this write produced. Otherwise the next syncBody would take the body's
    // own movement for a move by hand.
    s.version = b.transform().version();
}

// Reports pairs that began to touch in this step. A pair touching in steps 5 and 6, apart in 7 and
// touching in 8 gets its hook in 5 and again in 8.
void Physics::Impl::collectContacts(std::vector<Hook>& hooks) {
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(i);
        const int points = pm->getNumContacts();
        const btManifoldPoint* touching = nullptr;
        // One point is enough. A gap up to 0.01 still counts as touching, so a resting contact
        // that lifts by 0.005 isn't reported as new when it settles.
        for (int p = 0; p < points && !touching; ++p)
            if (pm->getContactPoint(p).getDistance() <= 0.01f) touching = &pm->getContactPoint(p);
        if (!touching) continue;
        // Neither moved by the solver: no collision as far as the scene is concerned.
        if (pm->getBody0()->isStaticOrKinematicObject() && pm->getBody1()->isStaticOrKinematicObject())
            continue;
        BodyLink* la = Physics::linkOf(pm->getBody0());
        BodyLink* lb = Physics::linkOf(pm->getBody1());
        // A pair is passed over only if both sides are quiet; with one that isn't, both still get
        // their hooks.
        if (!la || !lb || (la->quiet && lb->quiet)) continue;
        Collider* ca = la->collider(touching->m_index0);
        Collider* cb = lb->collider(touching->m_index1);
        if (!ca || !cb || ca == cb) continue;
        auto [it, added] = contactPairs.try_emplace(keyOf(ca, cb), Pair{ca, cb, stepCount});
        it->second.seen = stepCount;
        if (added) hooks.push_back({HookKind::CollisionEnter, ca, cb});
    }
    // Pairs not met in this step are forgotten without a hook, which is what lets a later touch
    // count as new.
    std::erase_if(contactPairs, [this](const auto& kv) { return kv.second.seen != stepCount; });
}

// Finds what each trigger touches by asking the world, then turns the difference from the last
// step into enter and exit hooks.
void Physics::Impl::testTriggers(std::vector<Hook>& hooks) {
    std::vector<Collider*> found;
    for (Collider* c : colliders) {
        if (!c->isTrigger()) continue;
        // Done after the step and the write-back, so a trigger carried by a body is tested where
        // that body has arrived.
        syncCollider(*c);
        auto& s = c->state();
        if (!s.object || !s.inWorld) continue;
        const btTransform now = colliderPose(*c);
        s.object->setWorldTransform(now);
        s.object->setUserIndex(c->layer());
        world.updateSingleAabb(s.object.get());
        found.clear();
        const int layer = c->layer();
        // The way since the last step, so that a fast trigger cannot jump over a thin wall.
        auto* convex = dynamic_cast<btConvexShape*>(s.shape.get());
        // Bullet can sweep convex shapes only; others are tested just where they stand. The limit
        // is a squared length, so moves of 0.0001 or less are not swept.
        if (convex && s.hasLastPose && (now.getOrigin() - s.lastPose.getOrigin()).length2() > 1e-8f) {
            SweepCollector sweep(s.object.get(), layer, found);
            world.convexSweepTest(convex, s.lastPose, now, sweep, 0);
        }
        TriggerCollector here(s.object.get(), layer, found);
        world.contactTest(s.object.get(), here);
        s.lastPose = now;
        s.hasLastPose = true;
        for (Collider* other : found) {
            if (other == c) continue;
            // A trigger does not report the other colliders of the body it belongs to, which would
            // touch it all the time.
            if (Rigidbody* rb = c->attachedRigidbody(); rb && other->attachedRigidbody() == rb) continue;
            if (&other->gameObject() == &c->gameObject()) continue;
            auto [it, added] = triggerPairs.try_emplace(keyOf(c, other), Pair{c, other, stepCount});
            // A new pair already carries this step's number, so `added` tells it from a repeat: a
            // second contact point, a hit in both sweep and standing test, or two triggers finding
            // each other.
            if (it->second.seen == stepCount && !added) continue;
            it->second.seen = stepCount;
            if (added) hooks.push_back({HookKind::TriggerEnter, c, other});
        }
    }
    // Whatever wasn't found in this step has been left. The hook takes its handles before erase
    // drops the pair, and erase gives the next entry to go on with.
    for (auto it = triggerPairs.begin(); it != triggerPairs.end();) {
        if (it->second.seen == stepCount) {
            ++it;
            continue;
        }
        Collider* a = it->second.a.get();
        Collider* b = it->second.b.get();
        // A pair whose collider went away ends without a word.
        if (a && b && a->state().registered && b->gameObject().activeInHierarchy())
            hooks.push_back({HookKind::TriggerExit, it->second.a, it->second.b});
        it = triggerPairs.erase(it);
    }
}

// Calls both sides of each hook: first a hears of b, then b of a. Colliders are looked up again
// for every side, as an earlier call may have destroyed one.
void Physics::Impl::deliver(const std::vector<Hook>& hooks) {
    for (const Hook& h : hooks) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? h.a : h.b).get();
            Collider* other = (side == 0 ? h.b : h.a).get();
            if (!self || !other) break;
            Ref<Collider> otherRef(other);
            auto call = [&](Component& comp) {
                // Looked up once more for each component, since the one called just before may
                // have destroyed the other collider.
                Collider* o = otherRef.get();
                if (!o) return;
                switch (h.kind) {
                    case HookKind::TriggerEnter:
                        guardedCall(&comp, "onTriggerEnter", [&] { comp.onTriggerEnter(*o); });
                        break;
                    case HookKind::TriggerExit:
                        guardedCall(&comp, "onTriggerExit", [&] { comp.onTriggerExit(*o); });
                        break;
                    case HookKind::CollisionEnter:
                        guardedCall(&comp, "onCollisionEnter", [&] { comp.onCollisionEnter(*o); });
                        break;
                }
            };
            GameObject& own = self->gameObject();
            forEachComponent(own, call);
            // With the collider on a child object and the body on its parent, the parent's
            // components hear of the collision too. Trigger hooks stay with the collider's own
            // object.
            if (Rigidbody* rb = self->attachedRigidbody();
                rb && &rb->gameObject() != &own && h.kind == HookKind::CollisionEnter)
                forEachComponent(rb->gameObject(), call);
        }
    }
}

// Finds the nearest collider along the ray. `hit` is written only when the answer is true.
bool Physics::raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit& hit,
                      QueryTriggers triggers) const {
    const bool withTriggers =
        triggers == QueryTriggers::UseGlobal ? queriesHitTriggers : triggers == QueryTriggers::Collide;
    const float length = std::min(maxDistance, 1e5f);
    // Written as a negation so that a NaN length is turned away along with zero and negative ones.
    // An infinite distance has been cut to 100000 by now.
    if (!(length > 0)) return false;
    const Vec3 dir = safeNormalize(ray.direction);
    const btVector3 from = toBt(ray.origin), to = toBt(ray.origin + dir * length);
    RayCollector cb(layerMask, withTriggers, false);
    impl_->world.rayTest(from, to, cb);
    if (cb.hits.empty()) return false;
    const auto& h = cb.hits[0];
    Collider* c = resolve(h.object, h.child);
    if (!c) return false;
    hit.collider = c;
    // Bullet tells how far along the ray the hit lies as a fraction: 0.25 of a length of 40 is a
    // distance of 10.
    hit.distance = h.fraction * length;
    hit.point = ray.origin + dir * hit.distance;
    hit.normal = safeNormalize(toGlm(h.normal));
    return true;
}

bool Physics::sphereCast(const Ray& ray, float radius, float maxDistance, std::uint32_t layerMask,
                         RaycastHit& hit, QueryTriggers triggers) const {
    const bool withTriggers =
        triggers == QueryTriggers::UseGlobal ? queriesHitTriggers : triggers == QueryTriggers::Collide;
    const float length = std::min(maxDistance, 1e5f);
    if (!(length > 0) || !(radius > 0)) return false;
    const Vec3 dir = safeNormalize(ray.direction);
    btSphereShape sphere(radius);
    btTransform from, to;
    from.setIdentity();
    to.setIdentity();
    from.setOrigin(toBt(ray.origin));
    to.setOrigin(toBt(ray.origin + dir * length));
    CastCollector cb(from.getOrigin(), to.getOrigin(), layerMask, withTriggers);
    impl_->world.convexSweepTest(&sphere, from, to, cb, 0);
    if (!cb.hasHit()) return false;
    Collider* c = resolve(cb.m_hitCollisionObject, cb.child);
    if (!c) return false;
    hit.collider = c;
    // The way the sphere's centre travels, not the distance to the point touched. A sphere of
    // radius 1 moving at a wall 10 away gives about 9, while the point lies on the wall.
    hit.distance = cb.m_closestHitFraction * length;
    hit.point = toGlm(cb.m_hitPointWorld);
    hit.normal = safeNormalize(toGlm(cb.m_hitNormalWorld));
    return true;
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                            QueryTriggers triggers) const {
    const bool withTriggers =
        triggers == QueryTriggers::UseGlobal ? queriesHitTriggers : triggers == QueryTriggers::Collide;
    std::vector<RaycastHit> out;
    const float length = std::min(maxDistance, 1e5f);
    if (!(length > 0)) return out;
    const Vec3 dir = safeNormalize(ray.direction);
    RayCollector cb(layerMask, withTriggers, true);
    impl_->world.rayTest(toBt(ray.origin), toBt(ray.origin + dir * length), cb);
    // Sorting comes before repeats are dropped, so each collider keeps its nearest hit. A at 0.2,
    // B at 0.4 and A again at 0.5 leave A at 0.2 and B at 0.4.
    std::sort(cb.hits.begin(), cb.hits.end(),
              [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    std::unordered_set<Collider*> seen;
    for (const auto& h : cb.hits) {
        Collider* c = resolve(h.object, h.child);
        if (!c || !seen.insert(c).second) continue;
        RaycastHit r;
        r.collider = c;
        r.distance = h.fraction * length;
        r.point = ray.origin + dir * r.distance;
        r.normal = safeNormalize(toGlm(h.normal));
        out.push_back(r);
    }
    return out;
}

namespace {
int overlap(btCollisionWorld& world, btCollisionShape& shape, const btTransform& pose, std::uint32_t mask,
            bool triggers, std::span<Collider*> results) {
    if (results.empty()) return 0;
    // The query object is never added to the world, so nothing has to be removed afterwards and it
    // can live on the stack.
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    OverlapCollector cb(&query, mask, triggers, results);
    world.contactTest(&query, cb);
    return static_cast<int>(cb.count);
}
}  // namespace

int Physics::overlapSphere(Vec3 center, float radius, std::uint32_t layerMask, std::span<Collider*> results,
                           QueryTriggers triggers) const {
    if (!(radius > 0)) return 0;
    btSphereShape sphere(radius);
    const bool withTriggers =
        triggers == QueryTriggers::UseGlobal ? queriesHitTriggers : triggers == QueryTriggers::Collide;
    return overlap(impl_->world, sphere, toBt(center, Quat(1, 0, 0, 0)), layerMask, withTriggers, results);
}

int Physics::overlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::uint32_t layerMask,
                        std::span<Collider*> results, QueryTriggers triggers) const {
    halfExtents = glm::abs(halfExtents);
    if (!(halfExtents.x > 0 && halfExtents.y > 0 && halfExtents.z > 0)) return 0;
    btBoxShape box(toBt(halfExtents));
    // Bullet's margin lies inside the box and must stay below its thinnest half extent. A half
    // extent of 0.02 gives a margin of 0.01; from 0.08 upwards it is 0.04.
    box.setMargin(std::min(0.04f, std::min(halfExtents.x, std::min(halfExtents.y, halfExtents.z)) * 0.5f));
    const bool withTriggers =
        triggers == QueryTriggers::UseGlobal ? queriesHitTriggers : triggers == QueryTriggers::Collide;
    return overlap(impl_->world, box, toBt(center, rotation), layerMask, withTriggers, results);
}

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

btTransform poseOf(const Transform& t) {
    return toBt(t.position(), t.rotation());
}

// A Bullet pose carries no scale. The centre goes through the whole transform, so its offset is
// scaled, while the size itself is built into the shape by syncCollider.
btTransform colliderPose(const Collider& c) {
    const Transform& t = c.transform();
    const Vec3 p = t.transformPoint(c.center());
    return toBt(p, t.rotation());
}

}  // namespace engine
