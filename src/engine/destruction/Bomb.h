// A charge that, when it goes off, blasts the fragments within `range` loose and outward with
// `strength`, and pushes loose bodies nearby. It goes off where its object is at that moment.
#pragma once

#include "engine/scene/ComponentType.h"

namespace engine {

class Bomb : public Component {
    RF_COMPONENT(Bomb, Component)
public:
    static void describe(Fields<Bomb>& f) {
        f("range", &Bomb::range_);
        f("strength", &Bomb::strength_);
    }
    float range() const { return range_; }
    void setRange(float r) { range_ = r; }
    float strength() const { return strength_; }
    void setStrength(float s) { strength_ = s; }

    // Goes off after `delay` seconds of game time, at once for 0. The wait goes on while the
    // object is hidden and ends with the bomb.
    void explode(float delay = 0);
    // How many fragments the last blast reached.
    int lastReach() const { return lastReach_; }

private:
    void goOff();
    float range_ = 5;
    float strength_ = 10;
    int lastReach_ = 0;
};

}  // namespace engine
