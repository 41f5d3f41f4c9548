#include "engine/destruction/FracturedBody.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/GrowingCompound.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <optional>

namespace engine {

namespace {
constexpr float kLooseScale = 0.9f;  // loose colliders are a little smaller, so neighbours start apart
// Boxes collide at half the cost of hulls; a box around the hull overstates its corners, so
// it is taken smaller again.
constexpr float kBoxScale = 0.85f;
constexpr float kSettleSpeed = 0.35f;  // below this a piece counts as lying still
constexpr float kSettleSpin = 0.6f;
// A flyer that lands this calm lies still until something stirs it: it would only rock in place
// within a few millimetres until it settles (a resting one lands every step at about 0.02 up).
constexpr float kLieSpeed = 0.05f;  // across the ground
constexpr float kLieRise = 0.05f;   // up from its bounce
constexpr float kLieSpin = 0.1f;
constexpr float kSettleDrop = 1.5f;  // how far a settling piece looks down for what it lies on
constexpr float kFallDepth = 60;     // pieces that fall this far below the body are gone
// A flyer's step costs about a microsecond: the threads take them a hundred or so at a time.
constexpr int kFlyersPerSlice = 128;
// Bullet's ray test counts a ray that passes this close to a hull's margin as meeting it; the
// fragments' own ray test does the same.
constexpr float kRayTolerance = 0.01f;
constexpr float kBreakSpeed = 2;  // a body striking the building faster than this breaks what it hits
// Static fragments are kept in compounds of one cell of this size each: a compound's contacts
// cost in proportion to its children, so small ones keep debris against the building cheap.
constexpr float kChunkSize = 2.5f;
// Standing fragments are drawn in meshes of this many consecutive fragments (of the plan, so
// neighbours in space): few draws, and knocking one loose rebuilds only its share.
constexpr int kMeshChunk = 256;

// Plans by building path, fractured once while anything uses them.
std::map<std::string, std::weak_ptr<BuildingPlan>>& planCache() {
    static std::map<std::string, std::weak_ptr<BuildingPlan>> cache;
    return cache;
}

// Calls `f(manifold, mine, other)` for each side of every touching pair of the last step.
template <class F>
void forEachContactSide(btCollisionWorld& world, F&& f) {
    btDispatcher* dispatcher = world.getDispatcher();
    const int n = dispatcher->getNumManifolds();
    for (int m = 0; m < n; ++m) {
        const btPersistentManifold* pm = dispatcher->getManifoldByIndexInternal(m);
        if (pm->getNumContacts() == 0) continue;
        f(*pm, pm->getBody0(), pm->getBody1(), 0);
        f(*pm, pm->getBody1(), pm->getBody0(), 1);
    }
}

// A fragment's face planes about its centroid (outward normal, offset), pushed out by `margin`.
// Each normal is taken anew about the centroid, where small faces keep their precision, and each
// offset is the hull's support along it, so that no plane cuts into the hull.
std::vector<btVector4> facePlanes(const FragmentGeometry& g, float margin) {
    std::vector<btVector4> out;
    out.reserve(g.faces.size());
    for (const FragmentFace& face : g.faces) {
        glm::dvec3 newell(0);
        const std::size_t n = face.vertices.size();
        for (std::size_t k = 0; k < n; ++k) {
            const glm::dvec3 a(g.vertices[std::size_t(face.vertices[k])] - g.centroid);
            const glm::dvec3 b(g.vertices[std::size_t(face.vertices[(k + 1) % n])] - g.centroid);
            newell += glm::cross(a, b);
        }
        if (glm::length(newell) < 1e-12) continue;
        const glm::dvec3 normal = glm::normalize(newell);
        double support = -1e30;
        for (const Vec3& v : g.vertices)
            support = std::max(support, glm::dot(normal, glm::dvec3(v - g.centroid)));
        out.emplace_back(float(normal.x), float(normal.y), float(normal.z), float(support) + margin);
    }
    return out;
}

// Where a segment enters the convex piece bounded by `planes` (in the segment's frame), as a
// fraction of the way; none when it misses or starts inside.
std::optional<float> entryFraction(const std::vector<btVector4>& planes, const btVector3& from,
                                   const btVector3& to) {
    float enter = 0, exit = 1;
    bool entered = false;
    for (const btVector4& pl : planes) {
        const btVector3 n(pl.x(), pl.y(), pl.z());
        const float d0 = n.dot(from) - pl.w();
        const float d1 = n.dot(to) - pl.w();
        if (d0 > 0 && d1 > 0) return std::nullopt;
        if (d0 <= 0 && d1 <= 0) continue;
        const float t = d0 / (d0 - d1);
        if (d0 > 0) {
            enter = std::max(enter, t);
            entered = true;
        } else {
            exit = std::min(exit, t);
        }
        if (enter > exit) return std::nullopt;
    }
    if (!entered) return std::nullopt;
    return enter;
}

// Whether a flyer that landed lies calm enough to stop stepping, with no push waiting.
bool calm(const btRigidBody& b) {
    const btVector3 v = b.getLinearVelocity();
    return b.getTotalForce().isZero() && b.getTotalTorque().isZero() &&
           v.x() * v.x() + v.z() * v.z() < kLieSpeed * kLieSpeed && std::abs(v.y()) < kLieRise &&
           b.getAngularVelocity().length2() < kLieSpin * kLieSpin;
}

class PieceLink final : public BodyLink {
public:
    Collider* collider(int) const override { return fragment; }
    Fragment* fragment = nullptr;
};
}  // namespace

enum class Phase { Standing, Moving, Rubble, Gone };

struct FracturedBody::Piece {
    Phase phase = Phase::Standing;
    bool hidden = false;
    bool full = false;
    Compound* home = nullptr;          // the compound it is a child of now
    Compound* standingHome = nullptr;  // the compound it stands in
    int child = -1;
    float still = 0;
    // A flyer at rest on static geometry skips its steps while nothing stirs it and nothing static
    // has gone away nor has the body moved since it came to lie (`lieMark`).
    bool lying = false;
    LieMark lieMark;
    btVector3 floorFrom, floorTo;                   // its last ray down, in the world
    btTransform rest = btTransform::getIdentity();  // in the body's frame, about the centroid
    std::unique_ptr<btConvexHullShape> hull;
    std::unique_ptr<btConvexHullShape> small;  // the hull at 90 %, for the inertia
    std::unique_ptr<btBoxShape> box;           // what a fully colliding piece collides with
    // The hull's face planes about the centroid (outward normal, offset), pushed out by its margin:
    // a ray meets the static piece in a few products instead of an iterative cast.
    std::vector<btVector4> planes;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<PieceLink> link;
    MeshData mesh;  // about the centroid, for drawing it alone
    bool inWorld = false;
    int waiting = -1;  // its place in the release queue while it waits there
};

struct FracturedBody::Landing {
    int piece = -1;
    btTransform inverse;  // world to the piece's frame
    btVector3 lo, hi;     // its bounds in the world
};

// Static fragments of one kind, as children of one compound shape in the body's frame.
struct FracturedBody::Compound final : BodyLink {
    btCompoundShape shape{true};
    btCollisionObject object;
    std::vector<int> pieceOf;
    std::vector<Piece>* pieces = nullptr;
    std::vector<Fragment*>* fragments = nullptr;
    bool inWorld = false;
    bool aabbDirty = false;

    Compound() {
        object.setCollisionShape(&shape);
        object.setUserPointer(static_cast<BodyLink*>(this));
        object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
        growing_compound::mark(shape);
    }
    Collider* collider(int child) const override {
        if (child < 0 || child >= int(pieceOf.size())) return nullptr;
        return (*fragments)[std::size_t(pieceOf[std::size_t(child)])];
    }
    void add(int piece) {
        Piece& p = (*pieces)[std::size_t(piece)];
        p.home = this;
        p.child = shape.getNumChildShapes();
        shape.addChildShape(p.rest, p.hull.get());
        pieceOf.push_back(piece);
    }
    void remove(int piece) {
        Piece& p = (*pieces)[std::size_t(piece)];
        if (p.child < 0) return;
        const int last = int(pieceOf.size()) - 1;
        // Bullet moves the last child into the freed place.
        shape.removeChildShapeByIndex(p.child);
        growing_compound::mark(shape);
        if (p.child != last) {
            pieceOf[std::size_t(p.child)] = pieceOf[std::size_t(last)];
            (*pieces)[std::size_t(pieceOf[std::size_t(p.child)])].child = p.child;
        }
        pieceOf.pop_back();
        p.child = -1;
        p.home = nullptr;
        aabbDirty = true;
        ++staticRemovals_;
    }
    void sync(btDiscreteDynamicsWorld* world, const btTransform& pose, int layer, bool moved) {
        object.setUserIndex(layer);
        if (moved) object.setWorldTransform(pose);
        if (!world) return;
        const bool want = !pieceOf.empty();
        if (want && aabbDirty) shape.recalculateLocalAabb();
        if (want && !inWorld) {
            object.setWorldTransform(pose);
            world->addCollisionObject(&object, physics_group::kStatic,
                                      physics_group::kAll ^ physics_group::kStatic);
            inWorld = true;
        } else if (!want && inWorld) {
            world->removeCollisionObject(&object);
            inWorld = false;
        } else if (inWorld && (moved || aabbDirty)) {
            world->updateSingleAabb(&object);
        }
        aabbDirty = false;
    }
    void leave(btDiscreteDynamicsWorld* world) {
        if (inWorld) ++staticRemovals_;
        if (inWorld && world) world->removeCollisionObject(&object);
        inWorld = false;
    }
};

// The nearest static object along a segment, for the broadphase to walk: the fragments of fractured
// bodies are met through their planes, anything else through Bullet's own ray test.
struct FracturedBody::StaticRay final : btBroadphaseRayCallback {
    btVector3 from, to;
    btTransform fromT, toT;
    float fraction = 1;
    bool hit = false;

    StaticRay(const btVector3& a, const btVector3& b)
        : from(a), to(b), fromT(btQuaternion::getIdentity(), a), toT(btQuaternion::getIdentity(), b) {
        const btVector3 dir = (b - a).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(b - a);
    }
    void take(float t) {
        if (t < fraction) {
            fraction = t;
            hit = true;
        }
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (!(proxy->m_collisionFilterGroup & physics_group::kStatic) ||
            !(physics_group::kDynamic & proxy->m_collisionFilterMask))
            return true;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (auto* c = dynamic_cast<Compound*>(Physics::linkOf(object))) {
            const btTransform inv = object->getWorldTransform().inverse();
            through(*c, inv * from, inv * to);
            return true;
        }
        btCollisionWorld::ClosestRayResultCallback ray(from, to);
        ray.m_collisionFilterGroup = physics_group::kDynamic;
        ray.m_collisionFilterMask = physics_group::kStatic;
        btCollisionWorld::rayTestSingle(fromT, toT, object, object->getCollisionShape(),
                                        object->getWorldTransform(), ray);
        if (ray.hasHit()) take(ray.m_closestHitFraction);
        return true;
    }
    // `a` and `b` in the compound's frame.
    void through(const Compound& c, const btVector3& a, const btVector3& b) {
        auto child = [&](int k) {
            const Piece& p = (*c.pieces)[std::size_t(c.pieceOf[std::size_t(k)])];
            const btTransform inv = c.shape.getChildTransform(k).inverse();
            if (const auto t = entryFraction(p.planes, inv * a, inv * b)) take(*t);
        };
        if (const btDbvt* tree = c.shape.getDynamicAabbTree()) {
            struct Leaf : btDbvt::ICollide {
                decltype(child)& f;
                explicit Leaf(decltype(child)& fn) : f(fn) {}
                void Process(const btDbvtNode* leaf) override { f(leaf->dataAsInt); }
            } leaf(child);
            btDbvt::rayTest(tree->m_root, a, b, leaf);
        } else {
            for (int k = 0; k < c.shape.getNumChildShapes(); ++k) child(k);
        }
    }
};

FracturedBody::FracturedBody() = default;
FracturedBody::~FracturedBody() {
    teardownPhysics();
}

void FracturedBody::awake() {
    if (plan_) {
        build();
        return;
    }
    loadBuilding();
}

void FracturedBody::setBuilding(std::string path) {
    building_ = std::move(path);
    if (isActiveAndEnabled()) loadBuilding();
}

void FracturedBody::loadBuilding() {
    if (building_.empty()) return;
    auto& cache = planCache();
    std::shared_ptr<BuildingPlan> plan = cache[building_].lock();
    if (!plan) {
        auto json = Runtime::get().assets().loadJson(building_);
        if (!json) {
            Log::error("{}: no building '{}'", gameObject().name(), building_);
            return;
        }
        plan = BuildingPlan::fromJson(*json, building_);
        plan->fracture();
        cache[building_] = plan;
    }
    plan_ = plan;
    build();
}

void FracturedBody::setPlan(std::shared_ptr<BuildingPlan> plan) {
    if (plan && plan->fragments().empty()) plan->fracture();
    plan_ = std::move(plan);
    if (built_ || isActiveAndEnabled()) build();
}

void FracturedBody::initialize() {
    if (plan_) build();
}

void FracturedBody::build() {
    // A rebuild starts from a whole building.
    teardownPhysics();
    for (Fragment* f : fragments_) {
        f->body_.reset();
        Runtime::get().world().destroyImmediate(&f->gameObject());
    }
    fragments_.clear();
    byIndex_.clear();
    pieces_.clear();
    waiting_.clear();
    waitingHead_ = 0;
    moving_.clear();
    landings_.clear();
    fullCount_ = 0;
    built_ = false;
    if (!plan_) return;

    const auto& geo = plan_->fragments();
    pieces_.resize(geo.size());
    fragments_.reserve(geo.size());
    World& world = Runtime::get().world();
    const int layer = gameObject().layer();
    for (std::size_t i = 0; i < geo.size(); ++i) {
        const FragmentGeometry& g = geo[i];
        Piece& p = pieces_[i];
        p.hull = std::make_unique<btConvexHullShape>();
        p.small = std::make_unique<btConvexHullShape>();
        for (const Vec3& v : g.vertices) {
            p.hull->addPoint(toBt(v - g.centroid), false);
            p.small->addPoint(toBt((v - g.centroid) * kLooseScale), false);
        }
        p.hull->recalcLocalAabb();
        p.small->recalcLocalAabb();
        p.hull->setMargin(0.01f);
        p.planes = facePlanes(g, p.hull->getMargin() + kRayTolerance);
        // Made here, not when the piece first falls: a blast lets hundreds go in one frame.
        plan_->appendMesh(p.mesh, int(i), -g.centroid);
        p.small->setMargin(0.02f);
        btVector3 lo, hi;
        p.small->getAabb(btTransform::getIdentity(), lo, hi);
        p.box = std::make_unique<btBoxShape>((hi - lo) * (0.5f * kBoxScale));
        p.rest = btTransform(btQuaternion::getIdentity(), toBt(g.centroid));
        p.link = std::make_unique<PieceLink>();
        p.link->quiet = true;

        GameObject* o = world.create(fmt::format("Fragment {}", i), &transform());
        o->setLayer(layer);
        o->transform().setLocalPosition(g.centroid);
        auto* f = o->addComponent<Fragment>();
        f->body_ = Ref<FracturedBody>(this);
        f->index_ = int(i);
        p.link->fragment = f;
        fragments_.push_back(f);
        byIndex_.push_back(f);
    }
    compounds_.clear();
    standingCells_.clear();
    rubbleCells_.clear();
    for (int i = 0; i < int(pieces_.size()); ++i) {
        Compound* c = chunkAt(standingCells_, geo[std::size_t(i)].centroid);
        pieces_[std::size_t(i)].standingHome = c;
        c->add(i);
    }
    const std::size_t meshChunks = (pieces_.size() + kMeshChunk - 1) / kMeshChunk;
    chunks_.assign(meshChunks, nullptr);
    chunkDirty_.assign(meshChunks, true);
    rubbleDirty_ = true;
    built_ = true;
    poseVersion_ = 0;
    if (isActiveAndEnabled()) onEnable();
}

void FracturedBody::onEnable() {
    if (!built_) return;
    addRenderSource(this);
    Physics* physics = Physics::instance();
    if (!physics) return;
    if (!listening_) {
        physics->addStepListener(this);
        listening_ = true;
    }
    syncCompounds();
    for (int i : moving_) {
        Piece& p = pieces_[std::size_t(i)];
        if (p.rigid && p.full && !p.inWorld && !p.hidden) {
            physics->world().addRigidBody(p.rigid.get(), physics_group::kDynamic, physics_group::kAll);
            p.inWorld = true;
        }
    }
}

void FracturedBody::onDisable() {
    teardownPhysics();
}

void FracturedBody::onDestroy() {
    removeRenderSource(this);
    teardownPhysics();
    for (Fragment* f : fragments_) f->body_.reset();
    built_ = false;
}

void FracturedBody::teardownPhysics() {
    Physics* physics = Physics::instance();
    btDiscreteDynamicsWorld* world = physics ? &physics->world() : nullptr;
    if (listening_ && physics) physics->removeStepListener(this);
    listening_ = false;
    for (Piece& p : pieces_) {
        if (p.inWorld && world) world->removeRigidBody(p.rigid.get());
        p.inWorld = false;
    }
    for (auto& c : compounds_) c->leave(world);
}

FracturedBody::Compound* FracturedBody::chunkAt(std::unordered_map<long long, Compound*>& cells, Vec3 local) {
    const glm::ivec3 c = glm::ivec3(glm::floor(local / kChunkSize));
    const long long key = (static_cast<long long>(c.x & 0xfffff) << 40) |
                          (static_cast<long long>(c.y & 0xfffff) << 20) |
                          static_cast<long long>(c.z & 0xfffff);
    Compound*& slot = cells[key];
    if (!slot) {
        compounds_.push_back(std::make_unique<Compound>());
        slot = compounds_.back().get();
        slot->pieces = &pieces_;
        slot->fragments = &byIndex_;
        slot->object.setWorldTransform(bodyPose());
    }
    return slot;
}

btTransform FracturedBody::bodyPose() const {
    return poseOf(transform());
}

void FracturedBody::syncCompounds() {
    Physics* physics = Physics::instance();
    btDiscreteDynamicsWorld* world = physics && isActiveAndEnabled() ? &physics->world() : nullptr;
    const unsigned long v = transform().version();
    const bool moved = v != poseVersion_;
    poseVersion_ = v;
    const btTransform pose = bodyPose();
    const int layer = gameObject().layer();
    for (auto& c : compounds_) c->sync(world, pose, layer, moved);
}

// A standing fragment's mesh leaves out the faces its standing neighbours hide, so when one
// comes or goes, the faces toward it in its neighbours' meshes do too.
void FracturedBody::standingChanged(int i) {
    chunkDirty_[std::size_t(i / kMeshChunk)] = true;
    for (int n : plan_->fragments()[std::size_t(i)].neighbours)
        if (n >= 0 && std::size_t(n) < pieces_.size()) chunkDirty_[std::size_t(n / kMeshChunk)] = true;
}

bool FracturedBody::isStanding(int i) const {
    const Piece& p = pieces_[std::size_t(i)];
    return p.phase == Phase::Standing && !p.hidden;
}

int FracturedBody::countInState(FragmentState s) const {
    int n = 0;
    for (const Fragment* f : fragments_) n += f->state() == s ? 1 : 0;
    return n;
}

int FracturedBody::standingCount() const {
    int n = 0;
    for (int i = 0; i < int(pieces_.size()); ++i) n += isStanding(i) ? 1 : 0;
    return n;
}

int FracturedBody::rubbleCount() const {
    int n = 0;
    for (const Piece& p : pieces_) n += p.phase == Phase::Rubble ? 1 : 0;
    return n;
}

void FracturedBody::loosen(int i, Vec3 velocity, bool spin) {
    Piece& p = pieces_[std::size_t(i)];
    if (p.phase != Phase::Standing) return loosenNow(i, velocity, spin);
    if (p.waiting >= 0) {
        // Knocked again while it waits: the pushes add up, as they would on a loose one.
        waiting_[std::size_t(p.waiting)].velocity += velocity;
        return;
    }
    if (releasedThisStep_ < releasePerStep_) {
        ++releasedThisStep_;
        return loosenNow(i, velocity, spin);
    }
    p.waiting = int(waiting_.size());
    waiting_.push_back({i, velocity, spin});
}

void FracturedBody::releaseWaiting() {
    while (waitingHead_ < waiting_.size() && releasedThisStep_ < releasePerStep_) {
        const Release r = waiting_[waitingHead_++];
        Piece& p = pieces_[std::size_t(r.piece)];
        p.waiting = -1;
        // Gone in the meantime, or taken out of the scene while it waited.
        if (p.phase != Phase::Standing || p.hidden) continue;
        ++releasedThisStep_;
        loosenNow(r.piece, r.velocity, r.spin);
    }
    if (waitingHead_ == waiting_.size()) {
        waiting_.clear();
        waitingHead_ = 0;
    }
}

void FracturedBody::clearWaiting() {
    for (std::size_t k = waitingHead_; k < waiting_.size(); ++k)
        pieces_[std::size_t(waiting_[k].piece)].waiting = -1;
    waiting_.clear();
    waitingHead_ = 0;
}

void FracturedBody::loosenNow(int i, Vec3 velocity, bool spin) {
    Piece& p = pieces_[std::size_t(i)];
    Fragment* f = byIndex_[std::size_t(i)];
    if (p.phase == Phase::Gone || !f) return;
    f->state_ = FragmentState::Dynamic;
    if (p.phase == Phase::Moving) {
        if (p.rigid) {
            p.rigid->setLinearVelocity(p.rigid->getLinearVelocity() + toBt(velocity));
            p.rigid->activate(true);
            p.still = 0;
        }
        return;
    }
    if (p.home) p.home->remove(i);
    if (p.phase == Phase::Standing) {
        standingChanged(i);
    } else {
        rubbleDirty_ = true;
    }
    p.phase = Phase::Moving;
    p.still = 0;
    p.lying = false;
    moving_.push_back(i);
    p.full = fullCount_ < fragmentBudget_;
    if (p.full) ++fullCount_;

    const FragmentGeometry& g = plan_->fragments()[std::size_t(i)];
    const float mass = g.volume * plan_->materialOf(g).density;
    btVector3 inertia;
    p.small->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, p.box.get(), inertia);
    info.m_friction = 0.8f;
    info.m_restitution = 0.05f;
    info.m_linearDamping = 0.05f;
    info.m_angularDamping = 0.2f;
    info.m_startWorldTransform = bodyPose() * p.rest;
    p.rigid = std::make_unique<btRigidBody>(info);
    p.rigid->setUserPointer(static_cast<BodyLink*>(p.link.get()));
    p.rigid->setUserIndex(gameObject().layer());
    p.rigid->setSleepingThresholds(kSettleSpeed, kSettleSpin);
    const Vec3 extent = g.boundsMax - g.boundsMin;
    const float thin = std::min(extent.x, std::min(extent.y, extent.z));
    if (p.full) {
        p.rigid->setCcdMotionThreshold(thin * 0.5f);
        p.rigid->setCcdSweptSphereRadius(thin * 0.3f);
    }
    p.rigid->setLinearVelocity(toBt(velocity));
    if (spin)
        p.rigid->setAngularVelocity(toBt(Random::insideUnitSphere() * (1.0f + glm::length(velocity) * 0.3f)));
    Physics* physics = Physics::instance();
    if (physics && p.full && isActiveAndEnabled() && !p.hidden) {
        physics->world().addRigidBody(p.rigid.get(), physics_group::kDynamic, physics_group::kAll);
        p.inWorld = true;
    }
}

void FracturedBody::settle(int i) {
    Piece& p = pieces_[std::size_t(i)];
    Physics* physics = Physics::instance();
    if (p.inWorld && physics) physics->world().removeRigidBody(p.rigid.get());
    p.inWorld = false;
    // A fully colliding piece lay on its box, which the hull that is drawn and piled on does not
    // fill and at corners passes: the hull comes down onto the static geometry under it, and out
    // of the ground it would sink into.
    btTransform pose = p.rigid->getWorldTransform();
    if (physics && p.full) {
        const btTransform below(pose.getBasis(), pose.getOrigin() - btVector3(0, kSettleDrop, 0));
        btCollisionWorld::ClosestConvexResultCallback sweep(pose.getOrigin(), below.getOrigin());
        sweep.m_collisionFilterGroup = physics_group::kDynamic;
        sweep.m_collisionFilterMask = physics_group::kStatic;
        physics->world().convexSweepTest(p.hull.get(), pose, below, sweep);
        if (sweep.hasHit() && sweep.m_closestHitFraction > 0)
            pose.getOrigin().setY(pose.getOrigin().y() - kSettleDrop * sweep.m_closestHitFraction);
    }
    p.rest = bodyPose().inverse() * pose;
    const btVector3 down = p.rest.getBasis().transpose() * btVector3(0, -1, 0);
    const float low = (p.rest * p.hull->localGetSupportingVertex(down)).y();
    if (low < 0 && low > -1) p.rest.getOrigin().setY(p.rest.getOrigin().y() - low);
    retired_.push_back(std::move(p.rigid));
    if (p.full) --fullCount_;
    p.full = false;
    p.phase = Phase::Rubble;
    Landing& landing = landings_.emplace_back();
    landing.piece = i;
    const btTransform world = bodyPose() * p.rest;
    landing.inverse = world.inverse();
    p.hull->getAabb(world, landing.lo, landing.hi);
    Compound* c = chunkAt(rubbleCells_, toGlm(p.rest.getOrigin()));
    c->add(i);
    c->aabbDirty = true;
    if (!rubbleDirty_) rubbleAdded_.push_back(i);  // else the mesh is made whole anyway
    Transform& t = byIndex_[std::size_t(i)]->transform();
    t.setLocalPositionAndRotation(toGlm(p.rest.getOrigin()), toGlm(p.rest.getRotation()));
}

void FracturedBody::drop(int i) {
    Piece& p = pieces_[std::size_t(i)];
    Physics* physics = Physics::instance();
    if (p.inWorld && physics) physics->world().removeRigidBody(p.rigid.get());
    p.inWorld = false;
    retired_.push_back(std::move(p.rigid));
    if (p.full) --fullCount_;
    p.full = false;
    p.phase = Phase::Gone;
    std::erase(moving_, i);
}

void FracturedBody::hide(int i) {
    Piece& p = pieces_[std::size_t(i)];
    if (p.hidden) return;
    p.hidden = true;
    Physics* physics = Physics::instance();
    switch (p.phase) {
        case Phase::Standing:
            if (p.home) p.home->remove(i);
            standingChanged(i);
            connectivityPending_ = true;
            break;
        case Phase::Rubble:
            if (p.home) p.home->remove(i);
            rubbleDirty_ = true;
            break;
        case Phase::Moving:
            if (p.inWorld && physics) physics->world().removeRigidBody(p.rigid.get());
            p.inWorld = false;
            break;
        case Phase::Gone:
            break;
    }
}

void FracturedBody::show(int i) {
    Piece& p = pieces_[std::size_t(i)];
    if (!p.hidden) return;
    p.hidden = false;
    switch (p.phase) {
        case Phase::Standing:
            p.standingHome->add(i);
            standingChanged(i);
            connectivityPending_ = true;
            break;
        case Phase::Rubble:
            chunkAt(rubbleCells_, toGlm(p.rest.getOrigin()))->add(i);
            rubbleDirty_ = true;
            break;
        case Phase::Moving:
            if (Physics* physics = Physics::instance();
                physics && p.full && isActiveAndEnabled() && p.rigid) {
                physics->world().addRigidBody(p.rigid.get(), physics_group::kDynamic, physics_group::kAll);
                p.inWorld = true;
            }
            break;
        case Phase::Gone:
            break;
    }
}

void FracturedBody::activate(bool connectivityCheck) {
    if (!built_) return;
    // Evenly spread order, so that the fully colliding share is spread over the whole building.
    const int n = int(pieces_.size());
    const int free = std::max(fragmentBudget_ - fullCount_, 1);
    const int stride = std::max(1, (n + free - 1) / free);
    clearWaiting();
    for (int start = 0; start < stride; ++start)
        for (int i = start; i < n; i += stride)
            if (pieces_[std::size_t(i)].phase == Phase::Standing) loosenNow(i, Vec3(0), false);
    if (connectivityCheck) checkConnectivity();
    syncCompounds();
}

void FracturedBody::knock(Fragment& f, Vec3 velocityChange, bool connectivityCheck) {
    if (!built_ || f.body() != this) return;
    loosen(f.index(), velocityChange, true);
    if (connectivityCheck) checkConnectivity();
}

void FracturedBody::checkConnectivity() {
    connectivityPending_ = false;
    if (!built_) return;
    const auto& geo = plan_->fragments();
    std::vector<char> reached(pieces_.size(), 0);
    std::vector<int> open;
    for (int i = 0; i < int(pieces_.size()); ++i)
        if (isStanding(i) && geo[std::size_t(i)].grounded) {
            reached[std::size_t(i)] = 1;
            open.push_back(i);
        }
    while (!open.empty()) {
        const int i = open.back();
        open.pop_back();
        for (int n : geo[std::size_t(i)].neighbours)
            if (!reached[std::size_t(n)] && isStanding(n)) {
                reached[std::size_t(n)] = 1;
                open.push_back(n);
            }
    }
    std::vector<int> unsupported;
    for (int i = 0; i < int(pieces_.size()); ++i)
        if (isStanding(i) && !reached[std::size_t(i)] && pieces_[std::size_t(i)].waiting < 0)
            unsupported.push_back(i);
    // The lowest first: what waits its turn falls after what was under it.
    std::stable_sort(unsupported.begin(), unsupported.end(), [this](int a, int b) {
        return pieces_[std::size_t(a)].rest.getOrigin().y() < pieces_[std::size_t(b)].rest.getOrigin().y();
    });
    for (int i : unsupported) loosen(i, Vec3(0), false);
    syncCompounds();
}

void FracturedBody::beforeStep(float) {
    if (!built_) return;
    releaseWaiting();
    if (connectivityPending_) checkConnectivity();
    syncCompounds();
    movingPoses_.clear();
    const Physics* physics = Physics::instance();
    if (!physics || !physics->simulating()) return;
    for (int i : moving_) {
        const btRigidBody* rigid = pieces_[std::size_t(i)].rigid.get();
        const btTransform t = rigid ? rigid->getWorldTransform() : btTransform::getIdentity();
        movingPoses_.push_back({toGlm(t.getRotation()), toGlm(t.getOrigin())});
    }
}

void FracturedBody::afterStep(float dt) {
    retired_.clear();
    releasedThisStep_ = 0;
    if (!built_) return;
    const float floor = transform().position().y - kFallDepth;
    std::vector<int> settled, fallen;
    Physics* physics = Physics::instance();
    const btVector3 gravity = toBt(physics ? physics->gravity() : Vec3(0, -9.81f, 0));
    const float groundY = transform().position().y;
    btCollisionWorld* world = physics ? &physics->world() : nullptr;
    const std::vector<char> carried = world ? restingOnMovers(*world) : std::vector<char>(pieces_.size(), 0);
    const LieMark mark{staticRemovals_, transform().version()};
    // Every piece's parent is this body: its frame is taken once for all of them.
    const Mat4 toLocal = transform().worldToLocal();
    const Quat unturn = glm::inverse(transform().rotation());
    enum Fate : char { Moves, Falls, Settles };
    std::vector<char> fate(moving_.size(), Moves);
    // The flyers move, copy their pose and learn their fate shared out: each reads only static
    // geometry, which no flyer changes before the next step, and writes only its own piece and
    // that piece's fragment.
    const auto flyFrom = [&](int begin, int end) {
        for (int k = begin; k < end; ++k) {
            const int i = moving_[std::size_t(k)];
            Piece& p = pieces_[std::size_t(i)];
            if (!p.rigid || p.hidden) continue;
            // A flyer lying at rest keeps its pose: no step, nothing to copy.
            const bool resting = p.lying && p.lieMark == mark && calm(*p.rigid) && !underSettled(p);
            if (!p.full && !resting) {
                p.lying = fly(p, dt, gravity, groundY, physics);
                p.lieMark = mark;
            }
            const btTransform& t = p.rigid->getWorldTransform();
            if (!resting)
                byIndex_[std::size_t(i)]->transform().setLocalPositionAndRotation(
                    Vec3(toLocal * Vec4(toGlm(t.getOrigin()), 1)), unturn * toGlm(t.getRotation()));
            if (t.getOrigin().y() < floor) {
                fate[std::size_t(k)] = Falls;
                continue;
            }
            // Slow counts toward settling, fast starts over, and the jitter between keeps the
            // count, so a piece that rocks in a hole still comes to rest.
            const float speed = p.rigid->getLinearVelocity().length();
            const float spin = p.rigid->getAngularVelocity().length();
            if (speed < kSettleSpeed && spin < kSettleSpin) {
                p.still += dt;
            } else if (speed > 3 * kSettleSpeed || spin > 3 * kSettleSpin) {
                p.still = 0;
            }
            // What lies on a body still moving waits for it, or it would stay in the air once that
            // moves on.
            if (carried[std::size_t(i)]) continue;
            if (p.still >= settleTime_ || p.rigid->getActivationState() == ISLAND_SLEEPING)
                fate[std::size_t(k)] = Settles;
        }
    };
    if (physics)
        physics->shareOut(int(moving_.size()), kFlyersPerSlice, flyFrom);
    else
        flyFrom(0, int(moving_.size()));
    for (std::size_t k = 0; k < moving_.size(); ++k) {
        if (fate[k] == Falls) fallen.push_back(moving_[k]);
        if (fate[k] == Settles) settled.push_back(moving_[k]);
    }
    landings_.clear();
    for (int i : settled) settle(i);
    for (int i : fallen) drop(i);
    if (world) breakOnImpact(*world);
    if (!settled.empty() || !fallen.empty()) {
        std::erase_if(moving_, [this](int i) { return pieces_[std::size_t(i)].phase != Phase::Moving; });
        syncCompounds();
    }
}

// Whether a piece that settled in the last step lies across a lying flyer's last ray down, which
// would have lifted it.
bool FracturedBody::underSettled(const Piece& p) const {
    if (landings_.empty()) return false;
    btVector3 lo = p.floorFrom, hi = p.floorFrom;
    lo.setMin(p.floorTo);
    hi.setMax(p.floorTo);
    for (const Landing& l : landings_)
        if (TestAabbAgainstAabb2(lo, hi, l.lo, l.hi) &&
            entryFraction(pieces_[std::size_t(l.piece)].planes, l.inverse * p.floorFrom,
                          l.inverse * p.floorTo))
            return true;
    return false;
}

// By piece, whether it lies on a body that still moves: a contact with a dynamic body pushes it up.
std::vector<char> FracturedBody::restingOnMovers(btCollisionWorld& world) const {
    std::vector<char> out(pieces_.size(), 0);
    forEachContactSide(world, [&](const btPersistentManifold& pm, const btCollisionObject* mine,
                                  const btCollisionObject* other, int side) {
        if (other->isStaticOrKinematicObject()) return;
        const auto* link = dynamic_cast<const PieceLink*>(Physics::linkOf(mine));
        if (!link || !link->fragment || link->fragment->body_.get() != this) return;
        const int piece = link->fragment->index();
        for (int c = 0; c < pm.getNumContacts(); ++c) {
            const btManifoldPoint& pt = pm.getContactPoint(c);
            // The normal points from the second body to the first: up into this one from a
            // body under it. One contact cannot put each of two bodies on the other.
            const float up = side == 0 ? pt.m_normalWorldOnB.y() : -pt.m_normalWorldOnB.y();
            if (pt.getDistance() < 0.02f && up > 0.3f) out[std::size_t(piece)] = 1;
        }
    });
    return out;
}

// Bodies of the scene (not fragments) that strike standing fragments fast enough knock them loose.
void FracturedBody::breakOnImpact(btCollisionWorld& world) {
    std::vector<std::pair<int, btVector3>> struck;
    forEachContactSide(world, [&](const btPersistentManifold& pm, const btCollisionObject* mine,
                                  const btCollisionObject* other, int side) {
        auto* compound = dynamic_cast<Compound*>(Physics::linkOf(mine));
        if (!compound || compound->pieces != &pieces_) return;
        const BodyLink* link = Physics::linkOf(other);
        const btRigidBody* hitter = btRigidBody::upcast(other);
        if (!link || link->quiet || !hitter) return;
        const btVector3 v = hitter->getLinearVelocity();
        if (v.length2() < kBreakSpeed * kBreakSpeed) return;
        const btManifoldPoint& pt = pm.getContactPoint(0);
        if (pt.getDistance() > 0.01f) return;
        const int child = side == 0 ? pt.m_index0 : pt.m_index1;
        if (child < 0 || child >= int(compound->pieceOf.size())) return;
        struck.emplace_back(compound->pieceOf[std::size_t(child)], v);
    });
    if (struck.empty()) return;
    for (const auto& [piece, v] : struck)
        if (pieces_[std::size_t(piece)].phase == Phase::Standing) loosen(piece, toGlm(v) * 0.6f, true);
    checkConnectivity();
}

// Debris beyond the budget flies on its own: gravity, pushes, and a bounce on the ground. True when
// it landed and lies calm.
bool FracturedBody::fly(Piece& p, float dt, const btVector3& gravity, float groundY, const Physics* physics) {
    btRigidBody& b = *p.rigid;
    btVector3 v = b.getLinearVelocity() + (gravity + b.getTotalForce() * b.getInvMass()) * dt;
    btVector3 w = b.getAngularVelocity() + b.getInvInertiaTensorWorld() * b.getTotalTorque() * dt;
    b.clearForces();
    v *= std::pow(1.0f - 0.05f, dt);
    w *= std::pow(1.0f - 0.2f, dt);
    btTransform next;
    btTransformUtil::integrateTransform(b.getWorldTransform(), v, w, dt, next);
    // The lowest point of the hull, against the ground of the building's plot or whatever
    // static lies below on the way: the standing building, rubble, other static geometry.
    // The drawn hull, not the smaller one, so that it rests on what is under its lowest corner.
    const btVector3 down = next.getBasis().transpose() * btVector3(0, -1, 0);
    const btVector3 lowest = next * p.hull->localGetSupportingVertex(down);
    const float low = lowest.y();
    float floor = groundY;
    const btVector3 from(lowest.x(), b.getWorldTransform().getOrigin().y(), lowest.z());
    const btVector3 to(lowest.x(), low - 0.02f, lowest.z());
    if (physics && v.y() < 0) {
        StaticRay ray(from, to);
        physics->broadphaseRayTest(from, to, ray);
        if (ray.hit) floor = std::max(floor, from.y() + (to.y() - from.y()) * ray.fraction);
    }
    const bool landed = low < floor;
    const btVector3 lift(0, landed ? floor - low : 0, 0);
    p.floorFrom = from + lift;
    p.floorTo = to + lift;
    if (landed) {
        next.getOrigin().setY(next.getOrigin().y() + (floor - low));
        if (v.y() < 0) v.setY(-v.y() * 0.15f);
        v.setX(v.x() * 0.6f);
        v.setZ(v.z() * 0.6f);
        w *= 0.6f;
    }
    b.setWorldTransform(next);
    b.setInterpolationWorldTransform(next);
    b.setLinearVelocity(v);
    b.setAngularVelocity(w);
    b.updateInertiaTensor();
    return landed && calm(b);
}

namespace {
void appendTo(Mesh& mesh, const MeshData& part, const Quat& q, Vec3 at) {
    const auto base = std::uint32_t(mesh.positions.size());
    for (std::size_t v = 0; v < part.positions.size(); ++v) {
        mesh.positions.push_back(at + q * part.positions[v]);
        mesh.normals.push_back(q * part.normals[v]);
        mesh.colors.push_back(part.colors[v]);
    }
    for (std::uint32_t idx : part.indices) mesh.indices.push_back(base + idx);
}
void clearMesh(Mesh& m) {
    m.positions.clear();
    m.normals.clear();
    m.colors.clear();
    m.indices.clear();
}
}  // namespace

void FracturedBody::collect(Renderer& renderer) {
    if (!built_) return;
    if (!material_) material_ = std::make_shared<Material>();
    const Mat4 body =
        glm::translate(Mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    const int layer = gameObject().layer();
    MeshData one;
    const std::function<bool(int)> covered = [this](int j) { return isStanding(j); };
    if (chunks_.size() != chunkDirty_.size()) chunks_.resize(chunkDirty_.size());
    for (std::size_t s = 0; s < chunks_.size(); ++s) {
        if (!chunks_[s]) chunks_[s] = std::make_shared<Mesh>();
        Mesh& m = *chunks_[s];
        if (chunkDirty_[s]) {
            clearMesh(m);
            const int end = std::min(int(pieces_.size()), int(s + 1) * kMeshChunk);
            for (int i = int(s) * kMeshChunk; i < end; ++i) {
                if (!isStanding(i)) continue;
                one.clear();
                plan_->appendMesh(one, i, Vec3(0), covered);
                appendTo(m, one, Quat(1, 0, 0, 0), Vec3(0));
            }
            m.markChanged();
            chunkDirty_[s] = false;
        }
        if (!m.indices.empty()) renderer.submit({chunks_[s], material_, body, layer});
    }
    if (!rubbleMesh_) rubbleMesh_ = std::make_shared<Mesh>();
    const auto addRubble = [&](int i) {
        Piece& p = pieces_[std::size_t(i)];
        if (p.phase != Phase::Rubble || p.hidden) return;
        appendTo(*rubbleMesh_, p.mesh, toGlm(p.rest.getRotation()), toGlm(p.rest.getOrigin()));
    };
    if (rubbleDirty_) {
        clearMesh(*rubbleMesh_);
        for (int i = 0; i < int(pieces_.size()); ++i) addRubble(i);
    } else {
        // Pieces that only came to rest join the end of the mesh: a pile of a thousand is not
        // made again for each one that lands on it.
        for (int i : rubbleAdded_) addRubble(i);
    }
    if (rubbleDirty_ || !rubbleAdded_.empty()) rubbleMesh_->markChanged();
    rubbleDirty_ = false;
    rubbleAdded_.clear();
    if (!rubbleMesh_->indices.empty()) renderer.submit({rubbleMesh_, material_, body, layer});
    if (!movingMesh_) movingMesh_ = std::make_shared<Mesh>();
    if (!flyingMesh_) flyingMesh_ = std::make_shared<Mesh>();
    if (!flyerMaterial_) {
        flyerMaterial_ = std::make_shared<Material>(*material_);
        flyerMaterial_->castShadows = false;
    }
    clearMesh(*movingMesh_);
    clearMesh(*flyingMesh_);
    // While the physics simulates a step its bodies are not to be read: they are drawn as that
    // step began, which is as they stand until it ends.
    const Physics* physics = Physics::instance();
    const bool simulating = physics && physics->simulating();
    const std::size_t moving = simulating ? std::min(moving_.size(), movingPoses_.size()) : moving_.size();
    for (std::size_t k = 0; k < moving; ++k) {
        Piece& p = pieces_[std::size_t(moving_[k])];
        if (p.hidden || !p.rigid) continue;
        Mesh& into = p.full ? *movingMesh_ : *flyingMesh_;
        if (simulating) {
            appendTo(into, p.mesh, movingPoses_[k].rotation, movingPoses_[k].position);
        } else {
            const btTransform& t = p.rigid->getWorldTransform();
            appendTo(into, p.mesh, toGlm(t.getRotation()), toGlm(t.getOrigin()));
        }
    }
    movingMesh_->markChanged();
    flyingMesh_->markChanged();
    if (!movingMesh_->indices.empty()) renderer.submit({movingMesh_, material_, Mat4(1), layer});
    if (!flyingMesh_->indices.empty()) renderer.submit({flyingMesh_, flyerMaterial_, Mat4(1), layer});
}

// Fragment

Fragment* Fragment::of(const Collider& c) {
    return dynamic_cast<Fragment*>(const_cast<Collider*>(&c));
}

FracturedBody* Fragment::body() const {
    return body_.get();
}

const FragmentGeometry& Fragment::geometry() const {
    return body()->plan()->fragments()[std::size_t(index_)];
}

bool Fragment::standing() const {
    FracturedBody* b = body();
    return b && b->isStanding(index_);
}

bool Fragment::moving() const {
    FracturedBody* b = body();
    return b && b->pieces_[std::size_t(index_)].phase == Phase::Moving;
}

bool Fragment::touchesGround() const {
    return body() && geometry().grounded;
}

std::vector<Fragment*> Fragment::neighbours() const {
    std::vector<Fragment*> out;
    if (FracturedBody* b = body())
        for (int n : geometry().neighbours)
            if (Fragment* f = b->byIndex_[std::size_t(n)]) out.push_back(f);
    return out;
}

float Fragment::volume() const {
    return body() ? geometry().volume : 0;
}

float Fragment::mass() const {
    FracturedBody* b = body();
    return b ? geometry().volume * b->plan()->materialOf(geometry()).density : 0;
}

Vec3 Fragment::position() const {
    FracturedBody* b = body();
    if (b && b->pieces_[std::size_t(index_)].rigid)
        return toGlm(b->pieces_[std::size_t(index_)].rigid->getWorldTransform().getOrigin());
    return transform().position();
}

Quat Fragment::rotation() const {
    FracturedBody* b = body();
    if (b && b->pieces_[std::size_t(index_)].rigid)
        return toGlm(b->pieces_[std::size_t(index_)].rigid->getWorldTransform().getRotation());
    return transform().rotation();
}

Vec3 Fragment::velocity() const {
    FracturedBody* b = body();
    if (!b || !b->pieces_[std::size_t(index_)].rigid) return Vec3(0);
    return toGlm(b->pieces_[std::size_t(index_)].rigid->getLinearVelocity());
}

Vec3 Fragment::angularVelocity() const {
    FracturedBody* b = body();
    if (!b || !b->pieces_[std::size_t(index_)].rigid) return Vec3(0);
    return toGlm(b->pieces_[std::size_t(index_)].rigid->getAngularVelocity());
}

void Fragment::setVelocity(Vec3 v) {
    FracturedBody* b = body();
    if (!b || standing()) return;
    if (!moving()) b->knock(*this, Vec3(0), false);
    if (auto& rigid = b->pieces_[std::size_t(index_)].rigid) {
        rigid->setLinearVelocity(toBt(v));
        rigid->activate(true);
    }
}

void Fragment::addForce(Vec3 force, ForceMode mode) {
    FracturedBody* b = body();
    if (!b || standing()) return;
    if (!moving()) b->knock(*this, Vec3(0), false);
    auto& rigid = b->pieces_[std::size_t(index_)].rigid;
    if (!rigid) return;
    const btVector3 f = toBt(force);
    const float m = std::max(mass(), 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            rigid->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            rigid->applyCentralForce(f * m);
            break;
        case ForceMode::Impulse:
            rigid->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            rigid->setLinearVelocity(rigid->getLinearVelocity() + f);
            break;
    }
    rigid->activate(true);
    b->pieces_[std::size_t(index_)].still = 0;
}

void Fragment::addForceAtPosition(Vec3 force, Vec3 at, ForceMode mode) {
    FracturedBody* b = body();
    if (!b || standing()) return;
    if (!moving()) b->knock(*this, Vec3(0), false);
    auto& rigid = b->pieces_[std::size_t(index_)].rigid;
    if (!rigid) return;
    const btVector3 rel = toBt(at) - rigid->getCenterOfMassPosition();
    const float m = std::max(mass(), 1e-4f);
    const btVector3 f = toBt(force);
    switch (mode) {
        case ForceMode::Force:
            rigid->applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            rigid->applyForce(f * m, rel);
            break;
        case ForceMode::Impulse:
            rigid->applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            rigid->applyImpulse(f * m, rel);
            break;
    }
    rigid->activate(true);
    b->pieces_[std::size_t(index_)].still = 0;
}

void Fragment::addExplosionForce(float force, Vec3 at, float radius, float upwardsModifier, ForceMode mode) {
    const Vec3 p = position();
    const float dist = glm::length(p - at);
    if (radius > 0 && dist > radius) return;
    const float falloff = radius > 0 ? 1.0f - dist / radius : 1.0f;
    const Vec3 d = p - (at - Vec3(0, upwardsModifier, 0));
    addForce(safeNormalize(d) * force * falloff, mode);
}

void Fragment::activate(bool connectivityCheck) {
    if (FracturedBody* b = body()) b->knock(*this, Vec3(0), connectivityCheck);
}

std::unique_ptr<btCollisionShape> Fragment::makeShape(Vec3 scale) const {
    auto hull = std::make_unique<btConvexHullShape>();
    if (body()) {
        const auto& g = geometry();
        for (const Vec3& v : g.vertices) hull->addPoint(toBt((v - g.centroid) * scale), false);
        hull->recalcLocalAabb();
    }
    return hull;
}

void Fragment::onEnable() {
    if (FracturedBody* b = body(); b && b->built_) b->show(index_);
}

void Fragment::onDisable() {
    if (FracturedBody* b = body(); b && b->built_) b->hide(index_);
}

void Fragment::onDestroy() {
    FracturedBody* b = body();
    if (!b || !b->built_) return;
    b->hide(index_);
    b->drop(index_);
    b->pieces_[std::size_t(index_)].link->fragment = nullptr;
    b->byIndex_[std::size_t(index_)] = nullptr;
    std::erase(b->fragments_, this);
}

}  // namespace engine
