// The flying-reward effect: small images burst from a point one after another, then fly
// to a counter, which pulses as each arrives.
//
// The staggering (when each image bursts and when it sets off home) counts game time and
// stands still while the time scale is 0; the movements and pulses run on real time. The
// caller credits the reward when the effect reports completion, once the first image's pulse
// has ended; the effect goes back to its pool when the last one's has.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"

#include <memory>
#include <string>

namespace TarnFramework {

class CollectionEffectSystem : public engine::Component {
    RF_COMPONENT(CollectionEffectSystem, engine::Component)
public:
    static void describe(engine::Fields<CollectionEffectSystem>& f);

    // The counter the images fly to, or the effect's own rectangle when none is set.
    engine::ui::RectTransform* Destination() const;
    void SetDestination(engine::ui::RectTransform* r) { m_Destination = r; }
    const std::shared_ptr<engine::ui::Sprite>& BaseSprite() const;
    void SetBaseSprite(std::shared_ptr<engine::ui::Sprite> s) { sprite_ = std::move(s); }

    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool v) { m_PlayOnAwake = v; }
    float ExplosionTime() const { return m_ExplosionTime; }
    void SetExplosionTime(float v) { m_ExplosionTime = v; }
    float MoveTime() const { return m_MoveTime; }
    void SetMoveTime(float v) { m_MoveTime = v; }
    float DiffusionRange() const { return m_DiffusionRange; }
    void SetDiffusionRange(float v) { m_DiffusionRange = v; }
    int ParticlesCount() const { return m_ParticlesCount; }
    void SetParticlesCount(int v) { m_ParticlesCount = v; }
    float ParticlesSize() const { return m_ParticlesSize; }
    void SetParticlesSize(float v) { m_ParticlesSize = v; }
    float ExplosionQueuingTime() const { return m_ExplosionQueuingTime; }
    void SetExplosionQueuingTime(float v) { m_ExplosionQueuingTime = v; }
    float MoveQueuingTime() const { return m_MoveQueuingTime; }
    void SetMoveQueuingTime(float v) { m_MoveQueuingTime = v; }
    bool IsTargetResponse() const { return m_IsTargetResponse; }
    void SetIsTargetResponse(bool v) { m_IsTargetResponse = v; }
    bool IsPlayGatherAudio() const { return m_IsPlayGatherAudio; }
    void SetIsPlayGatherAudio(bool v) { m_IsPlayGatherAudio = v; }
    const std::string& GatherAudioName() const { return m_GatherAudioName; }
    void SetGatherAudioName(std::string v) { m_GatherAudioName = std::move(v); }

    // Places the effect under `parent` at `startP` (a local point when `isOtherCamera`, else a
    // world point), makes `callBack` the one completion listener and starts a flight.
    void Play(engine::Transform* parent, engine::Vec3 startP, engine::Action<> callBack, bool isOtherCamera);
    void Init();
    void MoveTo(engine::ui::RectTransform* pos, engine::Action<> OnPerParticleArrive = {});
    void Reset();
    void CreateChild(int nameIndex);
    engine::ui::RectTransform* GetChild(int index) const;
    engine::Vec3 GetRandomPoint() const;

    bool m_TestMode = false;
    engine::Ref<engine::ui::RectTransform> m_Destination;
    std::string m_BaseSprite;  // resource path of the image every particle shows
    bool m_PlayOnAwake = false;
    float m_ExplosionTime = 0.3f;
    float m_MoveTime = 0.5f;
    float m_DiffusionRange = 120;
    int m_ParticlesCount = 8;
    float m_ParticlesSize = 1;
    float m_ExplosionQueuingTime = 0.05f;
    float m_MoveQueuingTime = 0.1f;
    bool m_IsTargetResponse = true;
    bool m_IsPlayGatherAudio = true;
    std::string m_GatherAudioName;
    engine::Event<> m_OnPerParticleComplete;

protected:
    void start() override;

private:
    struct Flight;
    engine::Routine bursts(std::shared_ptr<Flight> flight);
    engine::Routine departure(std::shared_ptr<Flight> flight, int index, float wait);
    void arrive(const std::shared_ptr<Flight>& flight, int index);
    void pulseEnd(const std::shared_ptr<Flight>& flight, int index);
    void returnToPool();
    // Whether the flight belongs to the play under way: a new play, and the effect's return to
    // its pool, end the earlier ones, whose images and timers then touch nothing.
    bool current(const Flight& flight) const;

    mutable std::shared_ptr<engine::ui::Sprite> sprite_;
    bool initialised_ = false;
    unsigned play_ = 0;  // counts the resets and pool returns
};

}  // namespace TarnFramework
