// The base of everything that scene objects carry.
//
// Life cycle, as the world drives it: awake once the object is first active; onEnable and
// onDisable as it becomes active and enabled or stops being so; start before its first
// update; update, lateUpdate and fixedUpdate each frame while active and enabled, in the
// order the components were created; onDestroy at the end of the frame of the destroy.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/core/Trackable.h"
#include "engine/scene/Handles.h"

#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;
class Collider;
struct ComponentType;

class Component : public Trackable {
public:
    using Base = void;
    static constexpr std::string_view kTypeName = "Component";

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual const ComponentType& componentType() const = 0;
    std::string_view typeName() const;
    std::string calleeName() const override;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    SlotId id() const { return id_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // True between the destroy request and the end of the frame.
    bool destroying() const;

    template <class T>
    T* getComponent() const;

    // Routines of this component: stopped when it is disabled or destroyed.
    RoutineId startRoutine(Routine r, std::string name = {});
    void stopRoutine(std::string_view name);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Hooks of the physics for triggers and contacts.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(Collider&) {}
    // Application life: paused is true as it goes to the background.
    virtual void onApplicationPause(bool) {}
    virtual void onApplicationQuit() {}

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* object_ = nullptr;
    SlotId id_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable has run without its onDisable
    bool destroying_ = false;
    long order_ = 0;  // creation order
};

}  // namespace engine
