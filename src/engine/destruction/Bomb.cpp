#include "engine/destruction/Bomb.h"

#include "engine/destruction/Blast.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
Routine fuse(Bomb* bomb, float delay, void (*fire)(Bomb*)) {
    co_await WaitSeconds{delay};
    fire(bomb);
}
}  // namespace

void Bomb::explode(float delay) {
    if (delay <= 0) {
        goOff();
        return;
    }
    // Owned by the bomb, not stopped with its object: a charge goes off though it was hidden.
    Runtime::get().routines().start(this, "fuse", fuse(this, delay, [](Bomb* b) { b->goOff(); }));
}

void Bomb::goOff() {
    lastReach_ = blast({transform().position(), range_, strength_, Vec3(0), nullptr});
}

}  // namespace engine
