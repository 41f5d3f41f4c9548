// The lightning storm: for the skill's stay time, bolts strike at random points above the
// building area at random short intervals. A bolt shows a beam from the sky to whatever lies
// below it and, half a second later, blasts the object it strikes.
#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/UpdateManager.h"
#include "game/config/AttackData.h"
#include "gameplay/skills/SkillBase.h"
#include "gameplay/stage/NormalAttack.h"

#include <memory>
#include <optional>
#include <vector>

namespace Ruinfield {

class Lightning : public engine::Component {
    RF_COMPONENT(Lightning, engine::Component)
public:
    static void describe(engine::Fields<Lightning>& f) {
        f("line", &Lightning::_line)("hitParticle", &Lightning::_hitParticle)("textureScrollSpeed",
                                                                              &Lightning::textureScrollSpeed)(
            "textureLengthScale", &Lightning::textureLengthScale)("destroyDelay", &Lightning::_destroyDelay);
    }

    void Init(const AttackData& data, engine::Action<Lightning*> callback);
    void StartMove();
    void StartDestroyTimer();
    // Ends the bolt at once: no blast and no callback.
    void ForceDestroyModel();
    void DestoryModel();

    bool Alive() const { return _alive; }

    float textureScrollSpeed = 20;  // texture units a second
    float textureLengthScale = 3;   // beam length a texture repeat

private:
    void UpdateBeam();
    void OnDestroyTimer();
    bool Ended() const { return !_alive; }
    void ClearUpdater() { _moveUpdater = {}; }

    engine::Ref<engine::LineRenderer> _line;
    engine::Ref<engine::ParticleSystem> _hitParticle;
    bool _alive = false;
    engine::Action<Lightning*> _callback;
    std::unique_ptr<NormalAttack> _attackWay;
    float _destroyDelay = 0.5f;  // seconds from the spawn to the blast
    ViredoVodededod::TimerEvent _destroyTimer;
    ViredoVodededod::UpdateEvent _moveUpdater;
    AttackData _attackData;
};

class LightningStormSkill : public SkillBase {
public:
    void Init() override { Type = SkillType::LightningStorm; }
    void InitData() override;
    bool Enable() override;
    void ReleaseSkill() override;
    // Ends the spawning; bolts already struck finish.
    void Stop() override;
    void Dispose() override;
    void Attack();
    void OnLightningDestroy(Lightning* obj);

    const std::vector<engine::Ref<Lightning>>& AliveLightning() const { return _aliveLightning; }
    bool Spawning() const { return _alive; }

private:
    void Spawn();
    bool Ended() const { return !_alive; }
    void ClearUpdater() { _attackUpdater = {}; }

    std::vector<engine::Ref<Lightning>> _aliveLightning;
    float _attackInterval = 0;  // seconds; the attack row's attackCD
    ViredoVodededod::UpdateEvent _attackUpdater;
    float _currentCD = 0;       // seconds until the next bolt
    float _lastAttackTime = 0;  // game time of the last bolt
    bool _alive = false;
    std::optional<AttackProperties> _properties;
};

}  // namespace Ruinfield
