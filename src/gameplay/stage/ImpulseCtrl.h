// Camera shake by attack: one shake source, moved to each hit and tuned by its attack values.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/CameraShake.h"
#include "engine/scene/Handles.h"
#include "foundation/Singleton.h"
#include "game/config/AttackData.h"

namespace Ruinfield {

class ImpulseCtrl : public Singleton<ImpulseCtrl> {
public:
    void GenerateImpulse(const AttackData& data, engine::Vec3 position);

private:
    engine::Ref<engine::CameraShakeSource> _impulseSource;
};

}  // namespace Ruinfield
