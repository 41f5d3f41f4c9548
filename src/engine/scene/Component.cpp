/*
 * Carries out what a component can do for itself by passing it on: enabling goes to the object's
 * world, routines to the runtime's scheduler. object_ is null until GameObject::attach sets it, so
 * a constructor must not call transform(), setEnabled() or destroying().
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace engine {

std::string_view Component::typeName() const {
    return componentType().name;
}

std::string Component::calleeName() const {
    return fmt::format("object '{}', component {}", object_ ? object_->name() : std::string_view("?"),
                       typeName());
}

Transform& Component::transform() const {
    return object_->transform();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    object_->world_.sync(*this);
}

bool Component::isActiveAndEnabled() const {
    // Not the same as enabled(), which can be true under an inactive object.
    return live_;
}

bool Component::destroying() const {
    // A component also counts as going when its whole object is.
    return destroying_ || object_->destroying();
}

RoutineId Component::startRoutine(Routine r, std::string name) {
    if (!live_) return 0;  // like the engine it stands for: an inactive component starts none
    return Runtime::get().routines().start(this, std::move(name), std::move(r));
}

void Component::stopRoutine(std::string_view name) {
    Runtime::get().routines().stop(lifeToken(), name);
}

void Component::stopRoutine(RoutineId id) {
    Runtime::get().routines().stop(id);
}

void Component::stopAllRoutines() {
    // Unlike the other routine calls, this one does nothing when there is no runtime.
    if (Runtime* rt = Runtime::tryGet()) rt->routines().stopAll(lifeToken());
}

}  // namespace engine
