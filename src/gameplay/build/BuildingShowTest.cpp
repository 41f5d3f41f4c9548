#include "gameplay/build/BuildingShowTest.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace Ruinfield {

void BuildingShowTest::describe(engine::Fields<BuildingShowTest>& f) {
    f("_firstDelay", &BuildingShowTest::_firstDelay)("_delay", &BuildingShowTest::_delay);
}

void BuildingShowTest::start() {
    HideAll();
    _wait = kPause;
    _next = 0;
}

void BuildingShowTest::update() {
    _wait -= engine::Time::deltaTime();
    // Each round ends with a pause, so a long frame or a delay of 0 cannot loop for ever.
    while (_wait <= 0) {
        if (engine::Transform* piece = transform().find(std::to_string(_next))) {
            piece->gameObject().setActive(true);
            ++_next;
            _wait += _delay;
        } else {
            HideAll();
            _next = 0;
            _wait += kPause;
        }
    }
}

void BuildingShowTest::HideAll() {
    for (engine::Transform* child : transform().children()) child->gameObject().setActive(false);
}

}  // namespace Ruinfield
