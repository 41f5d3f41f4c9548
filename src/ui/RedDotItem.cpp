/*
 * Ties a dot object to the rules in RedDotCtrl. The badge is registered from awake to onDestroy,
 * and its state arrives either through its own Check or from the controller's NotifyAll; both end
 * in SetData, which switches the dot.
 */
#include "ui/RedDotItem.h"

#include "engine/scene/GameObject.h"

namespace UIFramework {

void RedDotItem::describe(engine::Fields<RedDotItem>& f) {
    f("_RedDot", &RedDotItem::_RedDot)("_isStartCheck", &RedDotItem::_isStartCheck)("redDotTypes",
                                                                                    &RedDotItem::redDotTypes);
}

void RedDotItem::awake() {
    RedDotCtrl::Instance().RegisterRedDot(redDotTypes, this);
}

void RedDotItem::start() {
    if (_isStartCheck) Check({});
}

void RedDotItem::onDestroy() {
    RedDotCtrl::Instance().UnRegisterRedDot(this);
}

void RedDotItem::Check(const RedDotArgs& objs) {
    SetData(RedDotCtrl::Instance().Check(redDotTypes, objs, selfDatas), true);
}

void RedDotItem::SetData(bool bRedDot, bool bForceRefresh) {
    // The cache starts as false whatever the dot object shows in the scene, so Check forces the
    // first refresh past this test; NotifyAll doesn't.
    if (!bForceRefresh && bRedDot == bCachedRedDot) return;
    if (engine::GameObject* dot = _RedDot.get()) dot->setActive(bRedDot);
    bCachedRedDot = bRedDot;
}

void RedDotItem::SetSelfData(const RedDotArgs* args) {
    // Null keeps the earlier data. The new data counts from the next check on; nothing is
    // refreshed here.
    if (args) selfDatas = *args;
}

}  // namespace UIFramework
