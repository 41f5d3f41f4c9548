// The tornado: a funnel set down on the near side of the building that circles the scene's
// centre for the skill's stay time. Its activation volume wakes the fragments it passes; at its
// attack interval it draws the loose fragments in its column toward itself and hits the hit
// objects there. Every release adds one more.
#pragma once

#include "engine/destruction/ActivationVolume.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/UpdateManager.h"
#include "game/config/AttackData.h"
#include "gameplay/skills/SkillBase.h"
#include "gameplay/skills/SweepQuery.h"

#include <vector>

namespace Ruinfield {

class Tornado : public engine::Component {
    RF_COMPONENT(Tornado, engine::Component)
public:
    static void describe(engine::Fields<Tornado>& f) { f("activator", &Tornado::_activator); }

    void Init(const AttackData& data);
    void Attack();
    void DestroyModel();

    bool Alive() const { return _alive; }
    float Height() const { return _height; }

private:
    void Move();
    bool Ended() const { return !_alive; }
    void ClearUpdater() { _moveUpdater = {}; }

    engine::Ref<engine::ActivationVolume> _activator;
    bool _alive = false;
    ViredoVodededod::UpdateEvent _moveUpdater;
    float _lastAttackTime = 0;  // game time
    SweepResultArr _resultArr{};
    float _height = 20;
    int _hitLayer = -1, _buildingLayer = -1, _rewardLayer = -1;
    std::uint32_t _layerMask = 0;
    AttackData _attackData;
};

class TornadoSkill : public SkillBase {
public:
    void Init() override { Type = SkillType::Tornado; }
    void InitData() override { ReadConfig(true); }
    bool Enable() override;
    void ReleaseSkill() override;
    // The stay time is over: every tornado ends.
    void Stop() override { Dispose(); }
    void Dispose() override;

    const std::vector<engine::Ref<Tornado>>& AliveTornadoes() const { return _aliveTornadoList; }

private:
    std::vector<engine::Ref<Tornado>> _aliveTornadoList;
};

}  // namespace Ruinfield
