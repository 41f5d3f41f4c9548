// An explosive barrel of a stage scene: the first hit sets off its charge, hides it and shows
// the explosion; later hits do nothing.
#pragma once

#include "engine/destruction/Bomb.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "gameplay/stage/HitInterfaces.h"

namespace Ruinfield {

class Explosive : public engine::Component, public IHit {
    RF_COMPONENT(Explosive, engine::Component)
public:
    static void describe(engine::Fields<Explosive>& f) {
        f("bomb", &Explosive::_bomb)("radius", &Explosive::_radius)("force", &Explosive::_force);
    }
    void Hit() override;
    bool Alive() const { return _alive; }

protected:
    void awake() override { _alive = true; }

private:
    engine::Ref<engine::Bomb> _bomb;
    float _radius = 8;
    float _force = 10;
    bool _alive = false;
};

}  // namespace Ruinfield
