// A red dot on a button: shows its dot while any of its kinds is due.
#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "ui/RedDotCtrl.h"

#include <vector>

namespace UIFramework {

class RedDotItem : public engine::Component {
    RF_COMPONENT(RedDotItem, engine::Component)
public:
    static void describe(engine::Fields<RedDotItem>& f);

    engine::ObjectRef _RedDot;
    bool _isStartCheck = false;
    std::vector<RedDotType> redDotTypes;
    RedDotArgs selfDatas;
    bool bCachedRedDot = false;

    // A forced refresh from the rules.
    void Check(const RedDotArgs& objs = {});
    void SetData(bool bRedDot, bool bForceRefresh);
    void SetSelfData(const RedDotArgs* args);
    const std::vector<RedDotType>& GetRedDotTypes() const { return redDotTypes; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};

}  // namespace UIFramework
