// Every live scene object, the order components run in, and the scenes they belong to.
#pragma once

#include "engine/core/SlotMap.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that handles look into; set while a world lives.
    static World* current();

    // A new active object, in the active scene or under `parent`.
    GameObject* create(std::string name, Transform* parent = nullptr,
                       std::unique_ptr<Transform> transform = nullptr);
    // Destroys at the end of the frame, with its children; until then it still reads as present.
    void destroy(GameObject* object);
    void destroy(Component* component);
    // Destroys now. For teardown and for tests.
    void destroyImmediate(GameObject* object);

    GameObject* object(SlotId id) const { return objects_.get(id); }
    Component* component(SlotId id) const { return components_.get(id); }

    // The first active object with that name, searched root by root, depth first. A name with
    // slashes is a path from a root.
    GameObject* find(std::string_view name) const;
    std::vector<GameObject*> roots() const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (GameObject* r : roots())
            if (auto* c = r->getComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* r : roots())
            for (auto* c : r->getComponentsInChildren<T>(includeInactive)) out.push_back(c);
        return out;
    }
    // Live objects, pooled and inactive ones included; those being destroyed excluded.
    std::size_t objectCount() const;

    // Scenes. Objects moved to scene 0 survive loads.
    int activeScene() const { return activeScene_; }
    int createScene();
    void setActiveScene(int scene) { activeScene_ = scene; }
    void dontDestroyOnLoad(GameObject* object);
    // Destroys every root of that scene (at the end of the frame).
    void unloadScene(int scene);

    // Components created while a batch is open wake when it closes, so that a template's
    // fields and references are all in place before any awake runs.
    class Batch {
    public:
        explicit Batch(World& w) : world_(w) { ++world_.batch_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        World& world_;
    };

    // The frame's phases, in the order the runtime calls them.
    void fixedUpdate();
    void update();
    void lateUpdate();
    void endFrame();
    // Calls `f` on every live component, in creation order.
    void forEachLive(const std::function<void(Component&)>& f);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    void added(Component* c);
    void sync(Component& c);
    void refreshActivation(GameObject& root);
    void markDestroying(GameObject& o);
    void teardown(GameObject& o);
    void teardown(Component& c);
    void erase(GameObject& o);
    template <class F>
    void runPhase(F&& f);

    SlotMap<GameObject> objects_;
    SlotMap<Component, Component*> components_;
    std::vector<Component*> order_;  // creation order; null where one was removed
    std::vector<ObjectRef> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<ObjectRef> pendingWake_;
    std::vector<GameObject*> rootList_;
    std::vector<Ref<Component>> scratch_;  // components of the outermost activation refresh
    int refreshing_ = 0;
    long nextOrder_ = 0;
    int batch_ = 0;
    int activeScene_ = 1;
    int nextScene_ = 2;
    bool removedSome_ = false;
};

}  // namespace engine
