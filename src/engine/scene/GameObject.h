// A scene object: a name, a layer, a transform and components.
#pragma once

#include "engine/core/Trackable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

class GameObject : public Trackable {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    SlotId id() const { return id_; }
    std::string calleeName() const override { return "object '" + name_ + "'"; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }

    Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    // True between the destroy request and the end of the frame.
    bool destroying() const { return destroying_; }
    World& world() const { return world_; }
    // The scene the object belongs to; 0 for objects that survive scene loads.
    int scene() const;

    // Adds a component; it wakes at once when the object is active.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) out.push_back(t);
        return out;
    }
    // Depth first from this object; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&found](const GameObject& o) {
            if (!found) found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visit(includeInactive, [&out](const GameObject& o) {
            for (auto* t : o.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (auto* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    T* getOrAddComponent() {
        if (auto* c = getComponent<T>()) return c;
        return addComponent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the operation of that name on every live component that answers it; false
    // when none did.
    bool sendMessage(std::string_view name, const std::any& argument = {});

    // Calls `f` on this object and its descendants, depth first, until it returns false.
    template <class F>
    bool visit(bool includeInactive, F&& f) const {
        if (!includeInactive && !activeInHierarchy()) return true;
        return visitFrom(includeInactive, f);
    }

private:
    // Below an object that is active in the hierarchy, a child is so exactly when it is active
    // itself: one flag per object instead of a walk up to the root from each.
    template <class F>
    bool visitFrom(bool includeInactive, F& f) const {
        if (!f(*this)) return false;
        for (Transform* c : transform_->children()) {
            const GameObject& child = c->gameObject();
            if (!includeInactive && !child.activeSelf_) continue;
            if (!child.visitFrom(includeInactive, f)) return false;
        }
        return true;
    }

    friend class World;
    friend class Component;
    friend class Transform;
    GameObject(World& world, std::string name, std::unique_ptr<Transform> transform);
    Component* attach(std::unique_ptr<Component> c);

    World& world_;
    SlotId id_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    int scene_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

}  // namespace engine
