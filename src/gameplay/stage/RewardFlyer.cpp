/*
 * Flies a pooled bonus object in a straight line across the upper screen and pays its reward at
 * each counted hit. Init picks a random row, works out the path and starts an updater that runs
 * Move until Ended says stop. Both the end of the path and the last hit finish in DestroyModel,
 * which _alive keeps to one return per flight.
 */
#include "gameplay/stage/RewardFlyer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Long2.h"
#include "game/config/QuestConfigTaskMgr.h"
#include "game/config/SceneConfigMgr.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/stage/ModelCreater.h"

#include <string>

namespace Ruinfield {

using ViredoVodededod::Extension;

namespace {

// The world point at a viewport point (0..1 from the bottom left) `depth` in front of the camera.
engine::Vec3 viewportToWorld(const engine::Camera& cam, engine::Vec2 viewport, float depth) {
    // The rect holds x, y, width and height in pixels: in a 1000 by 2000 rect at 0,0 the viewport
    // point (-0.1, 0.8) becomes pixel (-100, 1600).
    const engine::Vec4 r = cam.pixelRect();
    return cam.screenToWorldPoint(engine::Vec3(r.x + viewport.x * r.z, r.y + viewport.y * r.w, depth));
}

}  // namespace

bool RewardFlyer::Init() {
    const FlyerConfig* row = FlyerMgr::Instance().GetRandomConfig();
    engine::Camera* cam = engine::Camera::main();
    const SceneConfig* scene = PlayerMgr::Instance().CurrentSceneConfig();
    if (!row || !cam || !scene) {
        engine::Log::warning("RewardFlyer: no flyer row, camera or scene row; no flyer this stage");
        // DestroyModel ignores a flyer that is not alive, so the flag is raised first to get this
        // copy back to the pool.
        _alive = true;
        DestroyModel();
        return false;
    }
    _alive = true;
    _config = *row;
    _health = _config.health;
    // Assumes a camera at negative z looking along +z: at z = -30 with radius 5 and offset 2 the
    // depth is 23, which puts the path at z = -7, before the target.
    const float depth = -cam->transform().position().z - scene->targetRadius - scene->UAVPosOffset;
    _startPos = viewportToWorld(*cam, {-0.1f, 0.8f}, depth);
    _endPos = viewportToWorld(*cam, {1.1f, 0.8f}, depth);
    const engine::Vec3 way = _endPos - _startPos;
    // Normalizing a zero-length way would give NaN, so a path without length falls back to +x.
    _moveDir = glm::length(way) > 1e-6f ? glm::normalize(way) : engine::Vec3(1, 0, 0);
    transform().setLocalScale(engine::Vec3(scene->UAVScale));
    transform().setPosition(_startPos);
    transform().setForward(_moveDir);
    // A reused copy must not be moved by two updaters at once.
    _moveUpdater.Destroy();
    _moveUpdater = Extension::AddUpdateListener(
        this, ViredoVodededod::UpdaterType::Update,
        ViredoVodededod::BreakConditionHandler(this, &RewardFlyer::Ended),
        engine::Action<>(this, &RewardFlyer::Move), engine::Action<>(*this, [this] { _moveUpdater = {}; }));
    return true;
}

bool RewardFlyer::Ended() {
    // The dot product is the way still to go: with the end at x = 10, x = 9 gives 1 and flies on,
    // x = 10.5 gives -0.5 and ends, so a long frame cannot skip the end. A flyer shot down stops
    // here too.
    if (_alive && glm::dot(_endPos - transform().position(), _moveDir) > 0) return false;
    DestroyModel();
    return true;
}

void RewardFlyer::Move() {
    transform().setPosition(transform().position() + _moveDir * engine::Time::deltaTime() * _config.speed);
}

void RewardFlyer::Hit() {
    // Health counts the paying hits: with 3, three hits pay the full rewardNum each and a fourth
    // pays nothing.
    if (_health <= 0) return;
    --_health;
    // Paid before the copy goes back, because Pay reads the flyer's position.
    Pay();
    if (_health <= 0) DestroyModel();
}

void RewardFlyer::Pay() {
    const engine::Vec3 here = transform().position();
    // Money and pieces go out as events carrying the position and the amount as text; diamonds are
    // credited to the player directly.
    switch (static_cast<RewardType>(_config.rewardType)) {
        case RewardType::money:
            EventDispatcher::Instance().TriggerEvent(EventArgsTwo<engine::Vec3, std::string>(
                EnumEventType::Event_RewardFlyer_AddMoney, here, _config.rewardNum));
            break;
        case RewardType::diamond:
            PlayerMgr::Instance().AddDiamond(Foundation::Long2(_config.rewardNum));
            break;
        case RewardType::buildPiece:
            EventDispatcher::Instance().TriggerEvent(EventArgsTwo<engine::Vec3, std::string>(
                EnumEventType::Event_RewardFlyer_AddPiece, here, _config.rewardNum));
            break;
        default:
            break;
    }
}

void RewardFlyer::DestroyModel() {
    if (!_alive) return;
    _alive = false;
    ModelCreater::DestroyModel(&gameObject());
}

}  // namespace Ruinfield
