/*
 * Owns the scene objects and takes their components through waking, per-frame calls and
 * destruction. Objects live in one slot table; components are registered in another and in order_,
 * the list the update phases walk. sync brings awake, onEnable and onDisable in line with
 * activity, and an open Batch delays it until a whole tree is built. destroy only marks and
 * queues, while endFrame does the removal, so it belongs after the phases of a frame.
 */
#include "engine/scene/World.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Handles are looked up in this World: the one constructed last, or null once that one is gone.
World* g_current = nullptr;
}

namespace detail {
GameObject* lookupObject(SlotId id) {
    GameObject* o = g_current ? g_current->object(id) : nullptr;
    return o;
}
Component* lookupComponent(SlotId id) {
    return g_current ? g_current->component(id) : nullptr;
}
SlotId idOf(const GameObject* o) {
    return o->id();
}
SlotId idOf(const Component* c) {
    return c->id();
}
}  // namespace detail

World::World() {
    g_current = this;
}

World::~World() {
    // Tear down everything, children before parents, without waiting for a frame end.
    while (!rootList_.empty()) destroyImmediate(rootList_.back());
    // Cleared after the teardown, so handles still resolve in onDisable and onDestroy. If a newer
    // World has taken over, its entry stays.
    if (g_current == this) g_current = nullptr;
}

World* World::current() {
    return g_current;
}

GameObject* World::create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    if (!transform) transform = std::make_unique<Transform>();
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), nullptr));
    GameObject* o = owned.get();
    o->id_ = objects_.insert(std::move(owned));
    o->scene_ = activeScene_;
    // Starts as a root even when a parent is given, since setParent takes a parentless object out
    // of this list.
    rootList_.push_back(o);
    {
        Batch batch(*this);  // the transform wakes once the object has its place
        Transform* t = static_cast<Transform*>(o->attach(std::move(transform)));
        // Must be set before setParent, which reaches the transform through the object when it
        // refreshes activation.
        o->transform_ = t;
        if (parent) t->setParent(parent, false);
    }
    return o;
}

void World::added(Component* c) {
    c->id_ = components_.insert(c);
    c->order_ = nextOrder_++;
    order_.push_back(c);
    if (batch_ > 0) {
        pendingWake_.push_back(ObjectRef(&c->gameObject()));
    } else {
        sync(*c);
    }
}

World::Batch::~Batch() {
    // Only the outermost batch wakes anything. The counter is already 0 here, so what awake adds
    // is synced at once, unless awake opens a batch of its own.
    if (--world_.batch_ > 0) return;
    auto pending = std::exchange(world_.pendingWake_, {});
    std::vector<SlotId> seen;
    for (const ObjectRef& r : pending) {
        GameObject* o = r.get();
        if (!o || std::find(seen.begin(), seen.end(), o->id()) != seen.end()) continue;
        seen.push_back(o->id());
        // Components added to the same object later in the batch are synced too; copy the
        // list since awake may add more.
        std::vector<Ref<Component>> comps;
        for (const auto& c : o->components()) comps.emplace_back(c.get());
        for (const auto& c : comps)
            if (Component* p = c.get()) world_.sync(*p);
    }
}

void World::sync(Component& c) {
    GameObject& o = c.gameObject();
    if (c.destroying_ || o.destroying_) return;
    const bool objectActive = o.activeInHierarchy();
    if (objectActive && !c.awoken_) {
        // Set before the call, so a sync started from inside awake does not wake it again.
        c.awoken_ = true;
        guardedCall(&c, "awake", [&] { c.awake(); });
    }
    // Asked afresh, because awake may have switched off or destroyed the component or its object.
    const bool want = o.activeInHierarchy() && c.enabled_ && !c.destroying_ && !o.destroying_;
    if (want && !c.live_ && c.awoken_) {
        c.live_ = true;
        guardedCall(&c, "onEnable", [&] { c.onEnable(); });
    } else if (!want && c.live_) {
        c.live_ = false;
        guardedCall(&c, "onDisable", [&] { c.onDisable(); });
        c.stopAllRoutines();
    }
}

void World::refreshActivation(GameObject& root) {
    if (batch_ > 0) {
        pendingWake_.push_back(ObjectRef(&root));
        // The end of the batch syncs just the components of each queued object, so descendants are
        // queued one by one.
        for (Transform* c : root.transform().children()) refreshActivation(c->gameObject());
        return;
    }
    // The outermost refresh reuses one list, so a warm pool's take and return allocate nothing;
    // refreshes started from inside an awake or enable get their own.
    std::vector<Ref<Component>> local;
    std::vector<Ref<Component>>& comps = refreshing_++ == 0 ? scratch_ : local;
    comps.clear();
    root.visit(true, [&comps](const GameObject& o) {
        for (const auto& c : o.components()) comps.emplace_back(c.get());
        return true;
    });
    // The list holds handles, so a component that an earlier callback removed reads as null and is
    // skipped.
    for (std::size_t i = 0; i < comps.size(); ++i)
        if (Component* p = comps[i].get()) sync(*p);
    --refreshing_;
}

void World::markDestroying(GameObject& o) {
    o.destroying_ = true;
    for (Transform* c : o.transform().children()) markDestroying(c->gameObject());
}

void World::destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    // Marked at once so that sync leaves the tree alone; components still live keep getting the
    // phases until endFrame.
    markDestroying(*object);
    doomedObjects_.emplace_back(object);
}

void World::destroy(Component* component) {
    if (!component || component->destroying_) return;
    if (component == &component->gameObject().transform()) {
        Log::error("a transform cannot be removed from '{}'", component->gameObject().name());
        return;
    }
    component->destroying_ = true;
    doomedComponents_.emplace_back(component);
}

void World::destroyImmediate(GameObject* object) {
    if (!object) return;
    markDestroying(*object);
    teardown(*object);
    erase(*object);
}

// Each flag is cleared before its callback, so a second teardown repeats neither. A component that
// never woke gets no onDestroy.
void World::teardown(Component& c) {
    if (c.live_) {
        c.live_ = false;
        guardedCall(&c, "onDisable", [&] { c.onDisable(); });
    }
    c.stopAllRoutines();
    if (c.awoken_) {
        c.awoken_ = false;
        guardedCall(&c, "onDestroy", [&] { c.onDestroy(); });
    }
}

void World::teardown(GameObject& o) {
    // Children first, then this object's components in reverse order of addition.
    std::vector<ObjectRef> kids;
    for (Transform* c : o.transform().children()) kids.emplace_back(&c->gameObject());
    for (auto& k : kids)
        if (GameObject* g = k.get()) teardown(*g);
    for (auto it = o.components_.rbegin(); it != o.components_.rend(); ++it) teardown(**it);
}

void World::erase(GameObject& o) {
    while (!o.transform().children().empty()) erase(o.transform().children().back()->gameObject());
    // Leaving the parent's list is what lets the parent's own loop over its children end.
    o.transform().detach();
    std::erase(rootList_, &o);
    for (const auto& c : o.components_) {
        components_.erase(c->id_);
        auto it = std::find(order_.begin(), order_.end(), c.get());
        // Nulled, not removed, because runPhase may be walking order_ by index; endFrame drops the
        // gaps.
        if (it != order_.end()) *it = nullptr;
    }
    removedSome_ = true;
    objects_.erase(o.id_);
}

GameObject* World::find(std::string_view name) const {
    const auto slash = name.find('/');
    if (slash != std::string_view::npos) {
        const auto rootName = name.substr(0, slash);
        // Roots may share a name, so the search goes on to the next when one is inactive or lacks
        // the path.
        for (GameObject* r : rootList_) {
            if (r->name() != rootName || !r->activeInHierarchy() || r->destroying()) continue;
            if (Transform* t = r->transform().find(name.substr(slash + 1));
                t && t->gameObject().activeInHierarchy())
                return &t->gameObject();
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    for (GameObject* r : rootList_) {
        r->visit(false, [&](const GameObject& o) {
            if (o.name() == name && !o.destroying()) found = const_cast<GameObject*>(&o);
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (GameObject* r : rootList_)
        if (!r->destroying()) out.push_back(r);
    return out;
}

std::size_t World::objectCount() const {
    std::size_t n = 0;
    for (GameObject* r : rootList_) {
        r->visit(true, [&n](const GameObject& o) {
            n += o.destroying() ? 0 : 1;
            return true;
        });
    }
    return n;
}

int World::createScene() {
    return nextScene_++;
}

void World::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject& root = object->transform().root()->gameObject();
    root.visit(true, [](const GameObject& o) {
        const_cast<GameObject&>(o).scene_ = 0;
        return true;
    });
}

void World::unloadScene(int scene) {
    // roots() returns a copy and destroy only queues, so the loop is not disturbed. Only the
    // root's scene_ counts; descendants go with it.
    for (GameObject* r : roots())
        if (r->scene_ == scene) destroy(r);
}

template <class F>
void World::runPhase(F&& f) {
    // The size is fixed up front, so components added during a phase wait for the next one.
    // Indices also stay valid when an addition moves the storage.
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = order_[i];
        if (c && c->live_) f(*c);
    }
}

void World::fixedUpdate() {
    runPhase([](Component& c) { guardedCall(&c, "fixedUpdate", [&] { c.fixedUpdate(); }); });
}

void World::update() {
    runPhase([](Component& c) {
        // Starts run in a pass of their own, before the first update. A component added during
        // this pass is still unstarted in the second, so its update waits for the next call.
        if (!c.started_) {
            c.started_ = true;
            guardedCall(&c, "start", [&] { c.start(); });
        }
    });
    runPhase([](Component& c) {
        if (c.started_) guardedCall(&c, "update", [&] { c.update(); });
    });
}

void World::lateUpdate() {
    runPhase([](Component& c) {
        if (c.started_) guardedCall(&c, "lateUpdate", [&] { c.lateUpdate(); });
    });
}

void World::forEachLive(const std::function<void(Component&)>& f) {
    runPhase(f);
}

void World::endFrame() {
    // Destruction may destroy more; go on until nothing is left.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        // The queue is emptied first, so whatever the callbacks destroy lands in a new list for
        // the next round.
        auto comps = std::exchange(doomedComponents_, {});
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c) continue;
            GameObject& o = c->gameObject();
            teardown(*c);
            components_.erase(c->id_);
            auto it = std::find(order_.begin(), order_.end(), c);
            if (it != order_.end()) *it = nullptr;
            removedSome_ = true;
            std::erase_if(o.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto objs = std::exchange(doomedObjects_, {});
        // Every queued object is torn down before any is erased, so callbacks can still reach the
        // others of this round. One already erased with its parent reads as null.
        for (auto& r : objs) {
            if (GameObject* o = r.get()) teardown(*o);
        }
        for (auto& r : objs) {
            if (GameObject* o = r.get()) erase(*o);
        }
    }
    if (removedSome_) {
        // The remaining components keep their relative order, so phases go on running in order of
        // addition.
        std::erase(order_, nullptr);
        removedSome_ = false;
    }
}

}  // namespace engine
