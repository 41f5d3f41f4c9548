// The destruction fixture's driver: turns the plot, and on every touch that begins fires the
// impact gun on its object along the camera's ray through the touched point.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

namespace ruinfield {

class TowerDemo : public engine::Component {
    RF_COMPONENT(TowerDemo, engine::Component)
public:
    static void describe(engine::Fields<TowerDemo>& f) {
        f("camera", &TowerDemo::camera_)("plot", &TowerDemo::plot_)("rotateSpeed", &TowerDemo::rotateSpeed_);
    }
    // Fires through a point of the screen in pixels; true when it hit the building.
    bool fireAt(engine::Vec2 screenPoint);
    int shots() const { return shots_; }

protected:
    void update() override;

private:
    engine::Ref<engine::Camera> camera_;  // the main camera when none is given
    engine::Ref<engine::Transform> plot_;
    float rotateSpeed_ = 5;  // degrees per second
    int shots_ = 0;
};

}  // namespace ruinfield
