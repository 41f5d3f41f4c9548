/*
 * Answers activity and scene questions by walking the transform tree, attaches components and
 * sends messages to them by name. The object owns its components, while its world is told of new
 * ones and of changes in activity.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Guard.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, std::unique_ptr<Transform>)
    : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    // One inactive ancestor is enough to make the object inactive.
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.refreshActivation(*this);
}

int GameObject::scene() const {
    // The root's scene counts, so a child follows its root whatever its own scene_ holds.
    return transform_->root()->gameObject().scene_;
}

bool GameObject::sendMessage(std::string_view name, const std::any& argument) {
    // Handlers may add or remove components, which would upset a loop over components_. Each
    // reference is checked again just before its call.
    std::vector<Ref<Component>> comps;
    for (const auto& c : components_) comps.emplace_back(c.get());
    bool handled = false;
    for (const auto& r : comps) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        const ComponentType& type = c->componentType();
        if (const MessageInfo* m = type.fields.findMessage(name)) {
            guardedCall(c, name, [&] { m->call(type.self(c), argument); });
            // Means that an operation was found, whatever came of the call.
            handled = true;
        }
    }
    return handled;
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Set before the world hears of the component, whose hooks may already ask for its object.
    raw->object_ = this;
    components_.push_back(std::move(c));
    world_.added(raw);
    return raw;
}

}  // namespace engine
