/*
 * Simulates particles on the CPU and submits the living ones as billboards. Each step of simulate
 * moves and ages the particles, removes the expired, then works out which stretch of the emission
 * cycle has passed and hands it to emitRange, which spawns for the rate and the bursts. Emitting
 * and playing are separate states: a system that has finished emitting goes on playing until its
 * last particle dies. Size and colour curves are applied only in collect, so the stored particles
 * keep their starting values.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/SharedMaterial.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

float FloatRange::pick() const {
    // The ends may come in either order; equal ends return without drawing a random number.
    return min == max ? min : Random::range(std::min(min, max), std::max(min, max));
}

void ParticleSystem::describe(Fields<ParticleSystem>& f) {
    f("duration", &ParticleSystem::duration);
    f("looping", &ParticleSystem::looping);
    f("playOnAwake", &ParticleSystem::playOnAwake);
    f("startDelay", &ParticleSystem::startDelay);
    f("startLifetime", &ParticleSystem::startLifetime);
    f("startSpeed", &ParticleSystem::startSpeed);
    f("startSize", &ParticleSystem::startSize);
    f("startRotation", &ParticleSystem::startRotation);
    f("startColor", &ParticleSystem::startColor);
    f("gravityModifier", &ParticleSystem::gravityModifier);
    f("emissionEnabled", &ParticleSystem::emissionEnabled);
    f("rateOverTime", &ParticleSystem::rateOverTime);
    f("bursts", &ParticleSystem::bursts);
    f("shape", &ParticleSystem::shape);
    f("radius", &ParticleSystem::radius);
    f("angle", &ParticleSystem::angle);
    f("boxSize", &ParticleSystem::boxSize);
    f("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    f("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    f("blend", &ParticleSystem::blend);
    f("simulationSpace", &ParticleSystem::simulationSpace);
    f("simulationSpeed", &ParticleSystem::simulationSpeed);
    f("maxParticles", &ParticleSystem::maxParticles);
    f("sortingOrder", &ParticleSystem::sortingOrder);
    f("texture", &ParticleSystem::texture);
}

void ParticleSystem::play() {
    // Does nothing while still emitting. A system that has finished emitting but has particles
    // alive restarts its clocks and keeps those particles.
    if (playing_ && emitting_) return;
    time_ = 0;
    elapsed_ = 0;
    rateCarry_ = 0;
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::stop(bool clearParticles) {
    // Particles left alive still move and age, since simulate does not look at playing_, but
    // isPlaying is false at once.
    playing_ = false;
    emitting_ = false;
    if (clearParticles) particles_.clear();
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) spawn();
}

void ParticleSystem::spawn() {
    // At the limit new particles are dropped, not queued, and the oldest are not replaced.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    const float speed = startSpeed.pick();
    Vec3 pos{0}, dir{0, 1, 0};
    switch (shape) {
        case ParticleShape::Sphere: {
            dir = Random::onUnitSphere();
            // The cube root spreads points evenly through the volume: a draw of 0.125 lands at
            // half the radius, and that inner ball holds an eighth of the volume. Without it they
            // would crowd the centre.
            pos = dir * (radius * std::cbrt(Random::value()));
            break;
        }
        case ParticleShape::Cone: {
            // A point on the base disc, and a direction that leans out by as much as it sits off
            // the axis, up to the cone's angle.
            const Vec2 disc = Random::insideUnitCircle();
            pos = Vec3{disc.x, 0, disc.y} * radius;
            // The clamp keeps the tangent finite. At 25 degrees lean is about 0.47, so a point on
            // the rim heads out at 25 degrees and one at the centre goes straight up.
            const float lean = std::tan(glm::radians(std::clamp(angle, 0.0f, 89.0f)));
            dir = safeNormalize(Vec3{disc.x * lean, 1, disc.y * lean});
            if (radius <= 0) {
                const Vec2 d2 = Random::insideUnitCircle();
                dir = safeNormalize(Vec3{d2.x * lean, 1, d2.y * lean});
            }
            break;
        }
        case ParticleShape::Box:
            // boxSize holds full edge lengths, and the box is centred on the object.
            pos = Vec3{Random::value() - 0.5f, Random::value() - 0.5f, Random::value() - 0.5f} * boxSize;
            dir = {0, 1, 0};
            break;
    }
    p.velocity = dir * speed;
    p.position = pos;
    // World particles are placed once, at birth, and do not follow the object afterwards; local
    // ones stay in its space until collect.
    if (simulationSpace == SimulationSpace::World) {
        p.position = transform().transformPoint(pos);
        p.velocity = transform().transformDirection(p.velocity);
    }
    // The floor keeps the division by lifetime in collect away from zero.
    p.lifetime = std::max(startLifetime.pick(), 1e-3f);
    p.size = startSize.pick();
    p.rotation = glm::radians(startRotation.pick());
    // One draw blends all four channels, so the colour lies on the line between the two ends.
    const float t = Random::value();
    p.color = glm::mix(startColor.min, startColor.max, t);
    particles_.push_back(p);
}

void ParticleSystem::emitRange(float from, float to) {
    // Emission over [from, to) of one cycle.
    if (to <= from) return;
    // Fractions of a particle carry over between steps. At a rate of 10, steps of 0.016 s add 0.16
    // each; the seventh reaches 1.12, emits one and keeps 0.12.
    rateCarry_ += std::max(rateOverTime, 0.0f) * (to - from);
    // The small bias lets a sum that rounding left just under a whole number count as whole; the
    // clamp below then stops the carry going negative.
    const int n = static_cast<int>(std::floor(rateCarry_ + 1e-5f));
    rateCarry_ = std::max(rateCarry_ - static_cast<float>(n), 0.0f);
    emit(n);
    for (const ParticleBurst& b : bursts) {
        for (int c = 0; c < std::max(b.cycles, 1); ++c) {
            const float at = b.time + static_cast<float>(c) * b.interval;
            // The half-open test fires a burst once when it falls exactly between two steps. One
            // timed at or past the end of the cycle does not fire.
            if (at >= from && at < to) emit(b.count);
        }
    }
}

void ParticleSystem::simulate(float dt) {
    // A negative speed counts as zero, which freezes motion, ageing and emission alike.
    dt *= std::max(simulationSpeed, 0.0f);
    if (dt <= 0) return;
    const Vec3 gravity = Vec3{0, -9.81f, 0} * gravityModifier;
    // Gravity pulls down in the world; in local space that is the local direction of down.
    const Vec3 g = simulationSpace == SimulationSpace::World || gravityModifier == 0
                       ? gravity
                       : glm::inverse(transform().rotation()) * gravity;
    // Existing particles move before new ones are spawned, so a newborn stays at its spawn point
    // with age 0 until the next step.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead before emission frees their places under maxParticles in the same step.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    if (emitting_) {
        // Emission runs on the time since the delay ended, cycle by cycle.
        const float a0 = std::max(elapsed_ - startDelay, 0.0f);
        // With a delay of 0.5, a step from 0.4 to 0.6 gives a0 = 0 and a1 = 0.1, so only the part
        // after the delay emits.
        elapsed_ += dt;
        const float a1 = elapsed_ - startDelay;
        if (a1 > a0) {
            const float c = std::max(duration, 1e-3f);
            if (!looping) {
                emitRange(a0, std::min(a1, c));
                time_ = std::min(a1, c);
                // The clock stops here too, as elapsed_ only advances while emitting.
                if (a1 >= c) emitting_ = false;
            } else {
                const double k0 = std::floor(a0 / c);
                const double k1 = std::floor(a1 / c);
                // A stall that spans many short cycles emits the last few of them only.
                for (double k = std::max(k0, k1 - 8); k <= k1; ++k) {
                    const float base = static_cast<float>(k) * c;
                    emitRange(std::max(a0, base) - base, std::min(a1, base + c) - base);
                }
                time_ = a1 - static_cast<float>(k1) * c;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::update() {
    simulate(Time::deltaTime());
}

void ParticleSystem::onEnable() {
    addRenderSource(this);
    if (playOnAwake && emissionEnabled) play();
}

void ParticleSystem::onDisable() {
    removeRenderSource(this);
    // Clearing both flags and the particles makes play start from an empty system when the
    // component is enabled again.
    stop(true);
}

const std::shared_ptr<const Material>& ParticleSystem::material() {
    // Kept once built, so blend and texture have to be set before the first call to take effect.
    if (!material_) {
        Material m;
        m.shading = blend == ParticleBlend::Additive ? Shading::Additive : Shading::Transparent;
        m.castShadows = false;
        m.doubleSided = true;
        if (!texture.empty())
            if (Runtime* rt = Runtime::tryGet()) m.texture = rt->assets().load<Texture>(texture);
        material_ = shareMaterial(m);
    }
    return material_;
}

// Keys must be sorted by time. Outside their range the nearest end key holds, and no keys gives
// white, which leaves the start colour as it is. Two keys at one time make a step: the earlier
// holds at that time, the later just past it.
Color ParticleSystem::evaluate(const std::vector<ColorKey>& keys, float t) {
    if (keys.empty()) return Color{1};
    if (t <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float u = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            return glm::mix(keys[i - 1].color, keys[i].color, u);
        }
    }
    return keys.back().color;
}

// Follows the same rules as the colour version, with 1 for no keys. Between value 1 at 0.2 and
// value 0 at 0.6, t = 0.3 is a quarter of the way and gives 0.75.
float ParticleSystem::evaluate(const std::vector<FloatKey>& keys, float t) {
    if (keys.empty()) return 1;
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float u = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            return glm::mix(keys[i - 1].value, keys[i].value, u);
        }
    }
    return keys.back().value;
}

void ParticleSystem::collect(Renderer& renderer) {
    if (particles_.empty()) return;
    std::vector<Billboard> out;
    out.reserve(particles_.size());
    const bool local = simulationSpace == SimulationSpace::Local;
    const Mat4& m = transform().localToWorld();
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        Billboard b;
        // Only the position goes through the matrix; the object's scale does not change the
        // billboard's size.
        b.position = local ? Vec3(m * Vec4(p.position, 1)) : p.position;
        b.size = p.size * evaluate(sizeOverLifetime, t);
        b.color = p.color * evaluate(colorOverLifetime, t);
        b.rotation = p.rotation;
        // Particles that have shrunk or faded to nothing are left out of the batch but stay alive.
        if (b.size > 0 && b.color.w > 0) out.push_back(b);
    }
    renderer.submitBillboards(material(), out, gameObject().layer(), sortingOrder);
}

}  // namespace engine
