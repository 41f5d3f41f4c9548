// The destruction fixture's driver: turns the plot, and on every touch that begins fires the
// impact gun along the camera's ray through the touched point.
#pragma once

#include "engine/scene/ComponentType.h"

#include <string>

namespace engine {

class TowerDemo : public Component {
    RF_COMPONENT(TowerDemo, Component)
public:
    static void describe(Fields<TowerDemo>& f) {
        f("camera", &TowerDemo::camera_);
        f("plot", &TowerDemo::plot_);
        f("rotateSpeed", &TowerDemo::rotateSpeed_);
    }
    // Fires through a point of the screen in pixels; true when it hit the building.
    bool fireAt(Vec2 screenPoint);
    int shots() const { return shots_; }

protected:
    void update() override;

private:
    // Objects by name or path from a root; the main camera when no camera is named. The gun
    // is the one on this object.
    std::string camera_;
    std::string plot_;
    float rotateSpeed_ = 5;  // degrees per second about the plot's up
    int shots_ = 0;
};

}  // namespace engine
