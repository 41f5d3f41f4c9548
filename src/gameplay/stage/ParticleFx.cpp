/*
 * Plays either the one assigned particle system or the systems gathered from the object's tree,
 * then runs a timer that hands the object back through DestroyModel.
 */
#include "gameplay/stage/ParticleFx.h"

#include "engine/scene/GameObject.h"
#include "gameplay/stage/ModelCreater.h"

#include <functional>

namespace Ruinfield {

namespace {
void gather(engine::Transform& t, std::vector<engine::Ref<engine::ParticleSystem>>& out) {
    if (auto* ps = t.gameObject().getComponent<engine::ParticleSystem>()) out.emplace_back(ps);
    for (engine::Transform* c : t.children()) gather(*c, out);
}
}  // namespace

void ParticleFx::awake() {
    // An assigned system's duration replaces the configured stay time; gathered systems leave that
    // time as it is.
    if (engine::ParticleSystem* p = _particle.get())
        _stayTime = p->duration;
    else
        gather(transform(), _particleList);
}

void ParticleFx::Init(float duration) {
    if (duration > 0) _stayTime = duration;
    if (engine::ParticleSystem* p = _particle.get()) {
        // A pooled copy may have played before, so it is stopped first and starts over.
        p->stop(true);
        p->play();
    } else {
        for (auto& ref : _particleList)
            if (engine::ParticleSystem* ps = ref.get()) {
                ps->stop(true);
                ps->play();
            }
    }
    _lifeTimer.ForceEnd();
    // A stay time of 0 or less ends on the next timer pass.
    _lifeTimer = ViredoVodededod::Extension::StartTimer(
        this, std::max(_stayTime, 0.0f), 1, {}, engine::Action<>(this, &ParticleFx::DestroyModel), true);
}

void ParticleFx::DestroyModel() {
    // A caller may end the effect early; the timer must then not fire later, when the pool may
    // have lent the copy out again.
    _lifeTimer.ForceEnd();
    ModelCreater::DestroyModel(&gameObject());
}

}  // namespace Ruinfield
