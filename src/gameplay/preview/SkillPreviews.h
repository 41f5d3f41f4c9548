// Small 3D demos of the skills in the preview rig, one per skill but the nuclear strike, each
// registered under its skill type, and the two pooled projectiles they fire. Flights, swings,
// spins and bolts run in game time; the pauses between rounds in real time.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "foundation/UpdateManager.h"
#include "game/config/SkillMgr.h"
#include "gameplay/preview/IPreview.h"

#include <string>
#include <vector>

namespace Ruinfield {

// What every skill demo shares: registration under its type.
class SkillPreviewBase : public engine::Component, public IPreview {
    // Both bases matter to the rig: `WeaponPreviewCtrl::Init` walks its child components and calls
    // `Register` on those that cast to `IPreview`.
    RF_COMPONENT(SkillPreviewBase, engine::Component)
public:
    // The rig calls this on demos whose object is inactive as well. It then keeps a plain pointer
    // to the demo, so a registered demo has to live as long as the rig uses it.
    void Register() override;

protected:
    // The key in the rig's map. The rig keeps the first demo registered under a type and ignores a
    // second one, so two demos must not return the same value.
    virtual SkillType previewType() const = 0;
};

// A round has two halves with a handle for each: `_moveUpdater` for the flight and `_delayTimer`
// for the pause after it.
class SkillPreview_Meteorite : public SkillPreviewBase {
    RF_COMPONENT(SkillPreview_Meteorite, SkillPreviewBase)
public:
    static void describe(engine::Fields<SkillPreview_Meteorite>& f);
    void Show() override;
    // Has to cope with a demo that was not shown: `WeaponPreviewCtrl::ShowSkillPreview` makes a
    // demo current without calling `Show`, and the next switch or `HidePreview` then hides it.
    void Hide() override;
    // Reads the flight's updater alone, so false does not tell a pause between flights from a
    // hidden demo.
    bool Flying() const { return _moveUpdater.Enable(); }

protected:
    SkillType previewType() const override { return SkillType::Meteorite; }

private:
    void Fly();
    void Move();
    bool Passed() const;
    void OnArrive();

    engine::Ref<engine::Transform> _meteoriteTrans;
    engine::Ref<engine::ParticleSystem> _trailFx, _hitFx;
    engine::Ref<engine::Transform> _startPosTrans, _endPosTrans;
    float _speed = 10;
    float _delay = 1.5f;
    ViredoVodededod::UpdateEvent _moveUpdater;
    // Straight down by default, with length 1, so that a speed multiplied by it keeps its size.
    engine::Vec3 _moveDir{0, -1, 0};
    engine::Vec3 _endPos{0};
    ViredoVodededod::TimerEvent _delayTimer;
};

class SkillPreview_PendulumBob : public SkillPreviewBase {
    RF_COMPONENT(SkillPreview_PendulumBob, SkillPreviewBase)
public:
    static void describe(engine::Fields<SkillPreview_PendulumBob>& f);
    void Show() override;
    void Hide() override;

protected:
    SkillType previewType() const override { return SkillType::PendulumBob; }

private:
    void Swing();
    void Move();
    bool Reached() const;
    void OnReached();

    engine::Ref<engine::Transform> _pendulumBobTrans;
    float _speed = 90;
    float _delay = 1.5f;
    float _maxAngle = 60;
    ViredoVodededod::UpdateEvent _moveUpdater;
    ViredoVodededod::TimerEvent _delayTimer;
};

// Unlike the meteorite and the pendulum it holds no timer for its pause, only plain numbers;
// `_moveUpdater` is the one handle there is to stop.
class SkillPreview_Tornado : public SkillPreviewBase {
    RF_COMPONENT(SkillPreview_Tornado, SkillPreviewBase)
public:
    static void describe(engine::Fields<SkillPreview_Tornado>& f);
    void Show() override;
    void Hide() override;

protected:
    SkillType previewType() const override { return SkillType::Tornado; }

private:
    void Spin();

    engine::Ref<engine::Transform> _tornadoTrans;
    float _delayTime = 1.5f;
    float _speed = 10;
    float _startMoveTime = 0;
    ViredoVodededod::UpdateEvent _moveUpdater;
};

// Declared ahead because the storm's list and callback name the bolt, which is defined further
// down.
class PreviewLightning;

class SkillPreview_LightningStorm : public SkillPreviewBase {
    RF_COMPONENT(SkillPreview_LightningStorm, SkillPreviewBase)
public:
    static void describe(engine::Fields<SkillPreview_LightningStorm>& f);
    void Show() override;
    void Hide() override;
    // Counts list entries, not living objects: a reference whose bolt has gone still counts until
    // its entry is erased.
    std::size_t AliveCount() const { return _aliveLightningList.size(); }

protected:
    SkillType previewType() const override { return SkillType::LightningStorm; }

private:
    void Tick();
    // The bolt passes itself, since several can be alive at once and the storm has to know which
    // entry is meant.
    void OnLightningDestroy(PreviewLightning* bolt);

    engine::Ref<engine::Transform> _centerTrans;
    float _radius = 10;
    // Seconds between bolts: 0.5 makes two a second.
    float _createCD = 0.5f;
    // References, not owners: the bolts are pooled, so `get()` can return null and has to be
    // checked before use.
    std::vector<engine::Ref<PreviewLightning>> _aliveLightningList;
    ViredoVodededod::UpdateEvent _createUpdater;
    float _lastCreateTime = 0;
};

class SkillPreview_UFO : public SkillPreviewBase {
    RF_COMPONENT(SkillPreview_UFO, SkillPreviewBase)
public:
    static void describe(engine::Fields<SkillPreview_UFO>& f);
    void Show() override;
    void Hide() override;

protected:
    SkillType previewType() const override { return SkillType::UFO; }

private:
    void PickTarget();
    void Move();

    engine::Ref<engine::Transform> _ufoTrans, _centerTrans;
    float _radius = 3;
    // Crossing the whole circle, with `_radius` 3 at this speed, takes 6 / 2 = 3 s.
    float _moveSpeed = 2;
    ViredoVodededod::UpdateEvent _moveUpdater;
    engine::Vec3 _currentTarget{0};
    engine::Vec3 _moveDir{0};
    engine::Vec3 _center{0};
};

class PreviewDensityBombingBullet;

class SkillPreview_DensityBombing : public SkillPreviewBase {
    RF_COMPONENT(SkillPreview_DensityBombing, SkillPreviewBase)
public:
    static void describe(engine::Fields<SkillPreview_DensityBombing>& f);
    void Show() override;
    void Hide() override;
    std::size_t AliveCount() const { return _aliveBulletList.size(); }

protected:
    SkillType previewType() const override { return SkillType::DensityBombing; }

private:
    void StartCycle();
    void Volley();
    void OnBulletDestroy(PreviewDensityBombingBullet* bomb);

    engine::Ref<engine::Transform> _camTrans;
    float _delay = 1.5f;
    engine::Ref<engine::Transform> _targetTrans;
    float _defaultHeight = 10;
    float _attackInterval = 0.5f;
    int _bulletCountPerAttack = 4;
    // The defaults divide evenly, 16 / 4 = 4 volleys. With `_attackInterval` at 0.5 the last one
    // starts 3 * 0.5 = 1.5 s after the first.
    int _bulletCount = 16;
    float _bulletDistance = 2;
    int _attackCount = 0;
    std::vector<engine::Ref<PreviewDensityBombingBullet>> _aliveBulletList;
    ViredoVodededod::TimerEvent _shootTimer, _delayCreateTimer;
    int _restCount = 0;
};

// A bomb of the density bombing demo, on a ballistic arc that peaks `_dHeight` above its start.
class PreviewDensityBombingBullet : public engine::Component {
    RF_COMPONENT(PreviewDensityBombingBullet, engine::Component)
public:
    static void describe(engine::Fields<PreviewDensityBombingBullet>& f);

    // Takes a target but no start, so the arc begins where the bomb stands: place the bomb before
    // calling this.
    void Init(engine::Vec3 targetPos, engine::Action<PreviewDensityBombingBullet*> endCallback);
    void DestroyModel();
    void DestroyBullet();
    // A pooled bomb goes on existing after its end, so a non-null reference does not show that it
    // is still in flight; this flag does. It starts out false.
    bool Alive() const { return _alive; }

protected:
    void awake() override;

private:
    void Move();
    bool Landed() const;
    void OnLanded();

    std::string _hitFxName;
    float _dHeight = 2;
    float _speed = 6;
    bool _alive = false;
    engine::Action<PreviewDensityBombingBullet*> _endCallback;
    engine::Vec3 _moveDir_h{0}, _moveDir_v{0};
    // An arc that peaks `_dHeight` above its start ties the upward launch speed to the
    // acceleration: v * v = 2 * |a| * height. With height 2 and an acceleration of -9, v is the
    // root of 36, which is 6. Change one and the peak moves.
    float _velocity_h = 0, _velocity_v = 0, _acceleration = 0;
    engine::Vec3 _targetPos{0};
    float _currentTime = 0;
    ViredoVodededod::UpdateEvent _moveUpdater;
    std::string _hitFxPath;
};

// A bolt of the lightning storm demo: a line from 50 units up down to its end point.
class PreviewLightning : public engine::Component {
    RF_COMPONENT(PreviewLightning, engine::Component)
public:
    static void describe(engine::Fields<PreviewLightning>& f);

    // `callback` receives the bolt itself, which lets the storm use one method for all its bolts.
    void Init(engine::Vec3 endPos, engine::Action<PreviewLightning*> callback);
    void DestoryModel();
    bool Alive() const { return _alive; }

private:
    void Draw();
    void OnTimeUp();

    engine::Ref<engine::LineRenderer> _line;
    engine::Ref<engine::ParticleSystem> _hitParticle;
    float beamEndOffset = 1;
    float textureScrollSpeed = 20;
    float textureLengthScale = 3;
    // The same default as the storm's `_createCD`, so a bolt ends about when the next is due. A
    // longer delay makes bolts overlap: 2 s against 0.5 s leaves about four standing at once.
    float _destroyDelay = 0.5f;
    ViredoVodededod::TimerEvent _destroyTimer;
    ViredoVodededod::UpdateEvent _moveUpdater;
    engine::Vec3 _endPos{0};
    engine::Action<PreviewLightning*> _destroyCallback;
    bool _alive = false;
};

}  // namespace Ruinfield
