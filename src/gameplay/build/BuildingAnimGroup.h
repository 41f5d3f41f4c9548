// One group of blocks (streets, trees, props) that drop into place around a building: each of
// its objects in turn falls from a little above its place.
#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/UpdateManager.h"

#include <vector>

namespace Ruinfield {

class BuildingAnimGroup : public engine::Component {
    RF_COMPONENT(BuildingAnimGroup, engine::Component)
public:
    static void describe(engine::Fields<BuildingAnimGroup>& f);

    // Drops the objects in one by one, 0.2 s of real time apart.
    void StartAnim();
    void HideAll();
    void Dispose();
    bool InAnim() const { return _inAnim; }
    std::size_t Count() const { return _animList.size(); }

protected:
    void onDestroy() override { Dispose(); }

private:
    void DropNext();

    std::vector<engine::Ref<engine::Transform>> _animList;
    bool _inAnim = false;
    int _next = 0;
    ViredoVodededod::TimerEvent _animTimer;
};

}  // namespace Ruinfield
