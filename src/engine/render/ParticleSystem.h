// Particles simulated on the CPU and drawn as camera-facing squares, one batch a system.
//
// A system plays for its duration (again and again when looping), emitting at a rate and in
// bursts from a sphere, a cone or a box; each particle takes a lifetime, speed, size and colour
// from ranges, falls with gravity and changes colour and size over its life. Emission and
// motion follow the system's simulation speed. Cone and box emit along the local up axis.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct FloatRange {
    float min = 0;
    float max = 0;
    static void describe(Fields<FloatRange>& f) { f("min", &FloatRange::min)("max", &FloatRange::max); }
    float pick() const;
};

struct ColorRange {
    Color min{1};
    Color max{1};
    static void describe(Fields<ColorRange>& f) { f("min", &ColorRange::min)("max", &ColorRange::max); }
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
    int cycles = 1;
    float interval = 0.1f;  // between cycles
    static void describe(Fields<ParticleBurst>& f) {
        f("time", &ParticleBurst::time)("count", &ParticleBurst::count)("cycles", &ParticleBurst::cycles)(
            "interval", &ParticleBurst::interval);
    }
};

// A key of a curve over a particle's life, `time` from 0 (birth) to 1 (death).
struct ColorKey {
    float time = 0;
    Color color{1};
    static void describe(Fields<ColorKey>& f) { f("time", &ColorKey::time)("color", &ColorKey::color); }
};
struct FloatKey {
    float time = 0;
    float value = 1;
    static void describe(Fields<FloatKey>& f) { f("time", &FloatKey::time)("value", &FloatKey::value); }
};

enum class ParticleShape { Sphere, Cone, Box };
enum class ParticleBlend { Alpha, Additive };
enum class SimulationSpace { Local, World };

class ParticleSystem : public Component, public RenderSource {
    RF_COMPONENT(ParticleSystem, Component)
public:
    static void describe(Fields<ParticleSystem>& f);

    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;  // radians
        Color color{1};
    };

    void play();
    // Stops emitting; the particles alive finish their lives unless `clear` is set.
    void stop(bool clear = false);
    void clear() { particles_.clear(); }
    // Emits `count` particles now.
    void emit(int count);
    // From play until stopped, or until a system that does not loop has run its duration
    // and its last particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // Moves the simulation on by `dt` seconds (before the simulation speed); update calls it.
    void simulate(float dt);

    // Settings, for code that builds effects or reads them.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    FloatRange startLifetime{5, 5};
    FloatRange startSpeed{5, 5};
    FloatRange startSize{1, 1};
    FloatRange startRotation{0, 0};  // degrees
    ColorRange startColor;
    float gravityModifier = 0;
    bool emissionEnabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1;
    float angle = 25;  // cone half angle, degrees
    Vec3 boxSize{1};
    std::vector<ColorKey> colorOverLifetime;  // multiplies the start colour; empty: none
    std::vector<FloatKey> sizeOverLifetime;   // multiplies the start size; empty: none
    ParticleBlend blend = ParticleBlend::Alpha;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float simulationSpeed = 1;
    int maxParticles = 1000;
    std::string texture;
    // Among blended draws, higher orders draw over lower ones; distance decides within one.
    int sortingOrder = 0;

    // The material the particles draw with, built from the settings on first use and shared
    // with every system of the same look.
    const std::shared_ptr<const Material>& material();

    void collect(Renderer& renderer) override;

    static Color evaluate(const std::vector<ColorKey>& keys, float t);
    static float evaluate(const std::vector<FloatKey>& keys, float t);

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void emitRange(float from, float to);
    void spawn();

    std::vector<Particle> particles_;
    std::shared_ptr<const Material> material_;
    float time_ = 0;
    float elapsed_ = 0;  // since play, delay included
    float rateCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
