// Red-dot badges: one rule per badge kind, asked on request, and the registry of the badges
// on screen. The rules themselves are the game's; the application hands their makers to
// SetRuleMaker, and Init builds the table from them.
#pragma once

#include "engine/scene/Handles.h"
#include "foundation/Singleton.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace UIFramework {

enum class RedDotType : std::int32_t { None = 0, Build = 1, Task = 2, Handbook = 3, Weapon = 4, Skill = 5 };

using RedDotArgs = std::vector<std::any>;

// The base of every rule: whether the badge of its kind is due.
class RedDotBase {
public:
    virtual ~RedDotBase() = default;
    virtual bool ShowRedDot(const RedDotArgs& objs, const RedDotArgs& selfObjes);
};

class RedDotItem;

class RedDotCtrl : public Singleton<RedDotCtrl> {
public:
    using RuleMaker = std::function<std::unique_ptr<RedDotBase>()>;
    // The kinds that Init gives a rule, in order.
    static constexpr RedDotType kRuleKinds[] = {RedDotType::Build, RedDotType::Task, RedDotType::Handbook,
                                                RedDotType::Weapon, RedDotType::Skill};
    static void SetRuleMaker(RedDotType type, RuleMaker maker);

    // Rebuilds the rule table; the badges stay registered.
    void Init() override;

    void RegisterRedDot(const std::vector<RedDotType>& redDotTypes, RedDotItem* item);
    void RegisterRedDot(RedDotType redDotType, RedDotItem* item);
    void UnRegisterRedDot(RedDotItem* item);
    bool Check(const std::vector<RedDotType>& redDotTypes, const RedDotArgs& objs,
               const RedDotArgs& selfObjs);
    bool Check(RedDotType redDotType, const RedDotArgs& objs, const RedDotArgs& selfObjs);
    // Refreshes every badge of the kind whose state changed.
    void NotifyAll(RedDotType redDotType, const RedDotArgs& objs);

    std::map<RedDotType, std::unique_ptr<RedDotBase>> RedDotConditionDict;
    std::map<RedDotType, std::vector<engine::Ref<RedDotItem>>> RedDotObjDict;

private:
    static std::map<RedDotType, RuleMaker>& makers();
};

}  // namespace UIFramework
