/*
 * Moves a single pooled shake source to the hit, loads it with the attack's values and fires it.
 */
#include "gameplay/stage/ImpulseCtrl.h"

#include "game/res/ResourcePaths.h"
#include "gameplay/stage/ModelCreater.h"

namespace Ruinfield {

void ImpulseCtrl::GenerateImpulse(const AttackData& data, engine::Vec3 position) {
    // Made on first use; while it is missing, each call tries again.
    if (!_impulseSource)
        _impulseSource = ModelCreater::CreateModel<engine::CameraShakeSource>(PrefabName::impulseSource);
    engine::CameraShakeSource* source = _impulseSource.get();
    if (!source) return;
    // The source still carries the previous hit's place and values, so all are set before the
    // impulse.
    source->transform().setPosition(position);
    source->setAmplitudeGain(data.amplitude);
    source->setFrequencyGain(data.frequency);
    source->setSustainTime(data.sustainTime);
    source->setDecayTime(data.decayTime);
    source->generateImpulse();
}

}  // namespace Ruinfield
