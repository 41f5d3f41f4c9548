/*
 * Decides which badges are due and passes the answer on to them. Makers are kept in a static
 * table, and Init turns them into one rule per kind. Badges register under their kinds, and
 * NotifyAll asks the rules again for the badges of one kind and hands each its result.
 */
#include "ui/RedDotCtrl.h"

#include "foundation/LogUtility.h"
#include "ui/RedDotItem.h"

#include <algorithm>

namespace UIFramework {

bool RedDotBase::ShowRedDot(const RedDotArgs&, const RedDotArgs&) {
    return false;
}

std::map<RedDotType, RedDotCtrl::RuleMaker>& RedDotCtrl::makers() {
    // Created on first use, so makers can be set before the controller itself exists.
    static std::map<RedDotType, RuleMaker> m;
    return m;
}

void RedDotCtrl::SetRuleMaker(RedDotType type, RuleMaker maker) {
    makers()[type] = std::move(maker);
}

void RedDotCtrl::Init() {
    RedDotConditionDict.clear();
    for (RedDotType type : kRuleKinds) {
        auto it = makers().find(type);
        // A kind with no maker, or whose maker returns null, gets no entry, and Check then answers
        // false for it.
        if (it != makers().end() && it->second)
            if (auto rule = it->second()) RedDotConditionDict[type] = std::move(rule);
    }
}

void RedDotCtrl::RegisterRedDot(const std::vector<RedDotType>& redDotTypes, RedDotItem* item) {
    for (RedDotType t : redDotTypes) RegisterRedDot(t, item);
}

void RedDotCtrl::RegisterRedDot(RedDotType redDotType, RedDotItem* item) {
    RedDotObjDict[redDotType].emplace_back(item);
}

void RedDotCtrl::UnRegisterRedDot(RedDotItem* item) {
    const engine::Ref<RedDotItem> ref(item);
    // A badge sits in one list for each kind it registered under, so all lists are searched.
    for (auto& [type, list] : RedDotObjDict) {
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const engine::Ref<RedDotItem>& r) { return r == ref; });
        if (it != list.end()) list.erase(it);
    }
}

bool RedDotCtrl::Check(const std::vector<RedDotType>& redDotTypes, const RedDotArgs& objs,
                       const RedDotArgs& selfObjs) {
    // One due kind is enough: the rules after it are not asked. An empty list gives false.
    for (RedDotType t : redDotTypes)
        if (Check(t, objs, selfObjs)) return true;
    return false;
}

bool RedDotCtrl::Check(RedDotType redDotType, const RedDotArgs& objs, const RedDotArgs& selfObjs) {
    auto it = RedDotConditionDict.find(redDotType);
    if (it == RedDotConditionDict.end() || !it->second) return false;
    try {
        return it->second->ShowRedDot(objs, selfObjs);
    } catch (const std::exception& e) {
        // A rule that throws a standard exception counts as not due, so the remaining kinds and
        // badges are still checked.
        Foundation::LogUtility::LogError(e.what());
        return false;
    }
}

void RedDotCtrl::NotifyAll(RedDotType redDotType, const RedDotArgs& objs) {
    auto it = RedDotObjDict.find(redDotType);
    if (it == RedDotObjDict.end()) return;
    const auto badges = it->second;  // a badge's refresh may change the registry
    // The badge is judged on all its kinds, not just the notified one: a badge for Build and Task
    // stays lit when Build is done but Task is still due. The same objs therefore reach the rules
    // of its other kinds too.
    for (const auto& ref : badges)
        if (RedDotItem* item = ref.get())
            item->SetData(Check(item->redDotTypes, objs, item->selfDatas), false);
}

}  // namespace UIFramework
