// Puts the touch kit's stick on the in-game layer and feeds it the input manager's touches.
//
// The touch points are the input manager's; the layer comes through
// UIServices::gameRoot. The stick is the pooled layout "Prefabs/UI/VirtualRocker".
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Handles.h"
#include "foundation/Singleton.h"
#include "ui/VirtualRocker.h"

namespace ViredoVodededod {

class VirtualRockerCtrl : public Singleton<VirtualRockerCtrl> {
public:
    static constexpr const char* kRockerPath = "Prefabs/UI/VirtualRocker";

    void Init() override;
    void Dispose();
    void OnTouchBegin(engine::Vec2 pos);
    void OnTouchMove(engine::Vec2 dir);
    void OnTouchEnd(engine::Vec2 pos);

    VirtualRocker* Rocker() const { return _rocker.get(); }

private:
    void subscribe(bool add);

    engine::Ref<VirtualRocker> _rocker;
    engine::Ref<engine::ui::RectTransform> _rockerParent;
};

}  // namespace ViredoVodededod
