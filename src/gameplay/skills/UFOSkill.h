// The UFO: hovers over the building area at the scene's UFO height for the skill's stay time,
// wandering from one random point to the next. Its beam (an activation volume down to the
// ground) wakes what it crosses; at its attack interval it draws loose fragments up toward
// itself and hits the hit objects below; a building fragment that touches its trigger
// colliders is swallowed.
#pragma once

#include "engine/destruction/ActivationVolume.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/UpdateManager.h"
#include "game/config/AttackData.h"
#include "gameplay/skills/SkillBase.h"
#include "gameplay/skills/SweepQuery.h"

#include <optional>

namespace Ruinfield {

class UFO : public engine::Component {
    RF_COMPONENT(UFO, engine::Component)
public:
    static void describe(engine::Fields<UFO>& f) { f("activator", &UFO::_activator); }

    void Init(const AttackData& data);
    // Gives every box collider of the beam the beam's size.
    void ResetActivator();
    void Attack();
    void DestroyModel();

    bool Alive() const { return _alive; }
    engine::Vec3 CurrentTarget() const { return _currentTarget; }

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    void StartMove();
    void Move();
    void NextTarget();
    bool Ended() const { return !_alive; }
    void ClearUpdater() { _moveUpdater = {}; }

    engine::Ref<engine::ActivationVolume> _activator;
    int _buildingLayer = -1, _hitLayer = -1, _rewardLayer = -1;
    std::uint32_t _layerMask = 0;
    SweepResultArr _resultArr{};
    AttackData _attackData;
    ViredoVodededod::UpdateEvent _moveUpdater;
    float _lastAttackTime = 0;  // game time
    bool _alive = false;
    float _targetRadius = 0;
    float _height = 0;
    engine::Vec3 _currentTarget{0};
    engine::Vec3 _moveDir{1, 0, 0};  // unit
};

class UFOSkill : public SkillBase {
public:
    void Init() override { Type = SkillType::UFO; }
    void InitData() override;
    bool Enable() override;
    // A UFO still flying from an earlier release ends first: the skill holds one.
    void ReleaseSkill() override;
    void Stop() override;
    void Dispose() override;

    UFO* Current() const { return _ufo.get(); }

private:
    std::optional<AttackProperties> _properties;
    engine::Ref<UFO> _ufo;
};

}  // namespace Ruinfield
