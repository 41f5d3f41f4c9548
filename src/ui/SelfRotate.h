// Spinners: about any axis of the object's own, or clockwise about z at one shared speed.
// Both count game time, so they stand still while the game is paused.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

class SelfRotate : public engine::Component {
    RF_COMPONENT(SelfRotate, engine::Component)
public:
    static void describe(engine::Fields<SelfRotate>& f) {
        f("axis", &SelfRotate::axis)("speed", &SelfRotate::speed);
    }
    engine::Vec3 axis{0, 0, 1};
    float speed = 180;

protected:
    void update() override { transform().rotate(axis, speed * engine::Time::deltaTime()); }
};

class UIAutoRotation : public engine::Component {
    RF_COMPONENT(UIAutoRotation, engine::Component)
public:
    static inline float _spinSpeed = 200;

protected:
    void update() override {
        transform().rotate(engine::Vec3(0, 0, 1), -_spinSpeed * engine::Time::deltaTime());
    }
};
