/*
 * Turns the attackId of a skill row into attack values for the skills, and finds the camera's x
 * and the transform that stands for a struck collider.
 */
#include "gameplay/skills/SkillAttack.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/config/SkillMgr.h"

namespace Ruinfield {

const AttackProperties* SkillAttackRow(const SkillConfig& row) {
    const AttackProperties* props = AttackPropertiesMgr::Instance().GetAttackProperties(row.attackId);
    if (!props) engine::Log::error("skill {}: no attack row {}", row.id, row.attackId);
    return props;
}

std::optional<AttackData> SkillAttackData(const SkillConfig& row) {
    const AttackProperties* props = SkillAttackRow(row);
    // The lookup has already logged the missing row, so callers just get an empty result.
    if (!props) return std::nullopt;
    AttackData data;
    data.Init(*props);
    return data;
}

float MainCameraX() {
    // Without a main camera x falls back to 0.
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->transform().position().x : 0.0f;
}

engine::Transform* StruckTransform(const engine::Collider& collider) {
    // Several colliders can belong to one rigidbody, so the body's transform wins over the
    // collider's own.
    if (engine::Rigidbody* body = collider.attachedRigidbody()) return &body->transform();
    return &collider.transform();
}

}  // namespace Ruinfield
