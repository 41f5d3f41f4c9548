// The one impact gun of the run, with which every blast of a stage is shot.
#pragma once

#include "engine/destruction/ImpactGun.h"
#include "engine/scene/Handles.h"
#include "foundation/Singleton.h"

namespace Ruinfield {

class GunCtrl : public Singleton<GunCtrl> {
public:
    // Takes the gun from its template once; later calls keep it.
    void Init() override;
    // The gun, or null before Init or when its template is missing.
    engine::ImpactGun* Gun() const { return _gun.get(); }

private:
    engine::Ref<engine::ImpactGun> _gun;
};

}  // namespace Ruinfield
