// The game's red-dot rules: each asks the player manager one question, keeps no state and
// ignores its arguments.
#pragma once

#include "ui/RedDotCtrl.h"

namespace Ruinfield {

using UIFramework::RedDotArgs;
using UIFramework::RedDotBase;

// The current city building can take a piece.
class Build_RedDot final : public RedDotBase {
public:
    bool ShowRedDot(const RedDotArgs& objs, const RedDotArgs& selfObjes) override;
};

// A finished daily task is unclaimed, or a progress chest can be opened.
class Task_RedDot final : public RedDotBase {
public:
    bool ShowRedDot(const RedDotArgs& objs, const RedDotArgs& selfObjes) override;
};

// A passed city has an unclaimed handbook reward.
class Handbook_RedDot final : public RedDotBase {
public:
    bool ShowRedDot(const RedDotArgs& objs, const RedDotArgs& selfObjes) override;
};

// Some weapon is still locked.
class Weapon_RedDot final : public RedDotBase {
public:
    bool ShowRedDot(const RedDotArgs& objs, const RedDotArgs& selfObjes) override;
};

// Some skill that the random box could give is locked.
class Skill_RedDot final : public RedDotBase {
public:
    bool ShowRedDot(const RedDotArgs& objs, const RedDotArgs& selfObjes) override;
};

// Hands the five rules to the red-dot registry, which builds them at its Init.
void RegisterRedDotRules();

}  // namespace Ruinfield
