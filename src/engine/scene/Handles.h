// Handles to scene objects and components.
//
// Everything that outlives a call holds a scene object by handle. A handle reads as absent
// once its object has been destroyed (at the end of the frame in which destroy was asked).
#pragma once

#include "engine/core/SlotMap.h"

namespace engine {

class GameObject;
class Component;

namespace detail {
GameObject* lookupObject(SlotId id);
Component* lookupComponent(SlotId id);
SlotId idOf(const GameObject* o);
SlotId idOf(const Component* c);
}  // namespace detail

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const GameObject* o) : id_(o ? detail::idOf(o) : SlotId{}) {}  // NOLINT implicit
    static ObjectRef fromId(SlotId id) {
        ObjectRef r;
        r.id_ = id;
        return r;
    }
    GameObject* get() const { return id_ ? detail::lookupObject(id_) : nullptr; }
    GameObject* operator->() const { return get(); }
    GameObject& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    SlotId id() const { return id_; }
    void reset() { id_ = {}; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.id_ == b.id_; }

private:
    SlotId id_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* c) : id_(c ? detail::idOf(static_cast<const Component*>(c)) : SlotId{}) {}  // NOLINT implicit
    T* get() const {
        Component* c = id_ ? detail::lookupComponent(id_) : nullptr;
        return static_cast<T*>(c);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    SlotId id() const { return id_; }
    void reset() { id_ = {}; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.id() == b.id();
    }

private:
    template <class U>
    friend class Ref;
    SlotId id_;
};

}  // namespace engine
