/*
 * Passes a component's settings and motion calls on to the Bullet body held in its state. Changes
 * of mass, gravity use and kinematic mode only mark the state dirty here, while velocities and
 * forces go straight to the body and wake it. Without a body, velocities read as zero and pushes
 * are dropped. Poses are read from Bullet while the body is in the world, otherwise from the
 * transform, but are written to the transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace {
// Drag as a fraction of speed lost per second, the way Bullet damps.
float damping(float drag) {
    // Maps drag into the 0 to 1 range that Bullet takes: drag 1 gives 0.5, which leaves half the
    // speed after a second, and drag 3 gives 0.75.
    return drag <= 0 ? 0.0f : drag / (1.0f + drag);
}
// A body can exist while out of the world; null then sends the caller to the transform.
btRigidBody* ready(const Rigidbody& b) {
    return b.state().inWorld ? b.state().body.get() : nullptr;
}
}  // namespace

Rigidbody::Rigidbody() : state_(std::make_unique<State>()) {}

Rigidbody::~Rigidbody() {
    if (state_->registered)
        if (Physics* p = Physics::instance()) p->removeRigidbody(this);
}

btRigidBody* Rigidbody::body() const {
    return state_->body.get();
}

void Rigidbody::onEnable() {
    if (Physics* p = Physics::instance()) p->addRigidbody(this);
}

void Rigidbody::onDisable() {
    if (Physics* p = Physics::instance()) p->removeRigidbody(this);
}

void Rigidbody::applyProperties() {
    btRigidBody* b = state_->body.get();
    if (!b) return;
    b->setDamping(damping(drag_), damping(angularDrag_));
    b->setSleepingThresholds(0.1f, 0.1f);
    // With a bounding radius of 1, Bullet sweeps a sphere of radius 0.4 once the body moves more
    // than 0.5 in one step.
    if (continuous_ && state_->compound) {
        btVector3 centre;
        btScalar radius;
        state_->compound->getBoundingSphere(centre, radius);
        b->setCcdMotionThreshold(radius * 0.5f);
        b->setCcdSweptSphereRadius(radius * 0.4f);
    } else {
        // A zero threshold turns Bullet's sweep off.
        b->setCcdMotionThreshold(0);
    }
}

void Rigidbody::setMass(float m) {
    mass_ = m;
    state_->dirty = true;
}
void Rigidbody::setUseGravity(bool g) {
    if (useGravity_ == g) return;
    useGravity_ = g;
    state_->dirty = true;
}
void Rigidbody::setIsKinematic(bool k) {
    if (isKinematic_ == k) return;
    isKinematic_ = k;
    state_->dirty = true;
}
Vec3 Rigidbody::velocity() const {
    const btRigidBody* b = state_->body.get();
    return b ? toGlm(b->getLinearVelocity()) : Vec3(0);
}
void Rigidbody::setVelocity(Vec3 v) {
    if (btRigidBody* b = state_->body.get()) {
        b->setLinearVelocity(toBt(v));
        // Bullet does not move a sleeping body, so without this the new velocity would have no
        // effect.
        b->activate(true);
    }
}
Vec3 Rigidbody::angularVelocity() const {
    const btRigidBody* b = state_->body.get();
    return b ? toGlm(b->getAngularVelocity()) : Vec3(0);
}
void Rigidbody::setAngularVelocity(Vec3 w) {
    if (btRigidBody* b = state_->body.get()) {
        b->setAngularVelocity(toBt(w));
        b->activate(true);
    }
}

Vec3 Rigidbody::position() const {
    const btRigidBody* b = ready(*this);
    return b ? toGlm(b->getWorldTransform().getOrigin()) : transform().position();
}
Quat Rigidbody::rotation() const {
    const btRigidBody* b = ready(*this);
    return b ? toGlm(b->getWorldTransform().getRotation()) : transform().rotation();
}
// Touches only the transform, while position() reads the Bullet body when it is in the world, so
// the two can differ until the physics takes the move over.
void Rigidbody::setPosition(Vec3 p) {
    transform().setPosition(p);
}
void Rigidbody::setRotation(Quat q) {
    transform().setRotation(q);
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    btRigidBody* b = state_->body.get();
    if (!b || isKinematic_) return;
    const btVector3 f = toBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass again: for mass 2, an acceleration of 3 is applied as a
            // force of 6.
            b->applyCentralForce(f * std::max(mass_, 1e-4f));
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            b->setLinearVelocity(b->getLinearVelocity() + f);
            break;
    }
    b->activate(true);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    btRigidBody* b = state_->body.get();
    if (!b || isKinematic_) return;
    // Bullet wants the point as an offset from the centre of mass; the offset is the lever that
    // makes the body spin.
    const btVector3 rel = toBt(position) - b->getCenterOfMassPosition();
    const float m = std::max(mass_, 1e-4f);
    btVector3 f = toBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            b->applyForce(f * m, rel);
            break;
        case ForceMode::Impulse:
            b->applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            // Goes through an impulse, not the velocity itself, so that the push turns the body
            // too.
            b->applyImpulse(f * m, rel);
            break;
    }
    b->activate(true);
}

void Rigidbody::addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    btRigidBody* b = state_->body.get();
    if (!b || isKinematic_) return;
    const Vec3 at = toGlm(b->getCenterOfMassPosition());
    const Vec3 centre = position - Vec3(0, upwardsModifier, 0);
    const Vec3 d = at - centre;
    const float dist = glm::length(d);
    if (radius > 0 && glm::length(at - position) > radius) return;
    // Distance counts from the real position, direction from the lowered centre. With radius 4, a
    // body 1 away gets 0.75 of the force; a radius of zero or less means no limit and no fading.
    const float falloff = radius > 0 ? 1.0f - std::min(glm::length(at - position) / radius, 1.0f) : 1.0f;
    const Vec3 dir = dist > 1e-5f ? d / dist : kUp;
    addForce(dir * force * falloff, mode);
}

bool Rigidbody::isSleeping() const {
    const btRigidBody* b = state_->body.get();
    return b && b->getActivationState() == ISLAND_SLEEPING;
}
void Rigidbody::sleep() {
    if (btRigidBody* b = state_->body.get(); b && !isKinematic_) {
        // The speeds are cleared first, so that the body does not resume its old motion when
        // woken.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}
}  // namespace engine
