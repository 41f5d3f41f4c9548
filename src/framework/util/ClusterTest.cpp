#include "framework/util/ClusterTest.h"

#include "engine/destruction/FracturedBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

void ClusterTest::update() {
    if (!engine::Runtime::get().input().getKeyDown("A")) return;
    if (auto* body = gameObject().getComponent<engine::FracturedBody>()) body->initialize();
}
