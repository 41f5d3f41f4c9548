// A pooled effect: plays its particle systems and gives itself back to the pool after its stay
// time, counted in real time so that effects finish while play is frozen.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/UpdateManager.h"

#include <vector>

namespace Ruinfield {

class ParticleFx : public engine::Component {
    RF_COMPONENT(ParticleFx, engine::Component)
public:
    static void describe(engine::Fields<ParticleFx>& f) {
        f("particle", &ParticleFx::_particle)("stayTime", &ParticleFx::_stayTime);
    }

    // Plays the effect; a positive duration replaces the stay time for good.
    void Init(float duration);
    void DestroyModel();
    float StayTime() const { return _stayTime; }

protected:
    void awake() override;

private:
    engine::Ref<engine::ParticleSystem> _particle;
    float _stayTime = -1;  // seconds
    std::vector<engine::Ref<engine::ParticleSystem>> _particleList;
    ViredoVodededod::TimerEvent _lifeTimer;
};

}  // namespace Ruinfield
