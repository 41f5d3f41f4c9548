// The attack values of a skill's table row: its attack row turned into working values.
#pragma once

#include "game/config/AttackData.h"
#include "game/config/AttackPropertiesMgr.h"

#include <optional>

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Ruinfield {

struct SkillConfig;

// The attack row that the skill's row names; null, and logged, when the attack table lacks it.
const AttackProperties* SkillAttackRow(const SkillConfig& row);
// The attack data of the row's attackId; none when the attack table has no such row.
std::optional<AttackData> SkillAttackData(const SkillConfig& row);
// The world x of the main camera; skills appear in front of it.
float MainCameraX();
// Where a strike on a collider blasts: the pivot of its rigidbody's object, else of its own.
engine::Transform* StruckTransform(const engine::Collider& collider);

}  // namespace Ruinfield
