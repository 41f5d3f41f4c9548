/*
 * Hands out copies of scene objects and takes them back for reuse. ResourceManager finds the Pool
 * by name in poolDict, or builds it when asked to, and the Pool pops a copy from
 * availableObjStack. The PoolObject on a copy carries the pool's name, which leads a returned or
 * destroyed copy to the right pool. Its isPooled flag tells idle copies from those handed out and
 * keeps a copy from being stacked twice.
 */
#include "foundation/ResourceManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "foundation/Singleton.h"

#include <algorithm>
#include <cctype>

// The first copy serves as model for populatePool, which adds at least one more. When all copying
// succeeds the pool starts with 2 idle copies for an initialCount of 0 or 1, and with 6 for 5. A
// null prefab leaves it without name, root or copies.
Pool::Pool(std::string name, engine::GameObject* prefab, engine::GameObject* rootPoolObj, int initialCount,
           PoolInflationType type) {
    if (!prefab) return;
    poolName = std::move(name);
    inflationType = type;
    engine::World& world = engine::Runtime::get().world();
    engine::GameObject* root = world.create(poolName + "Pool");
    if (rootPoolObj) root->transform().setParent(&rootPoolObj->transform(), false);
    rootObj = root;
    engine::GameObject* first = engine::instantiate(*prefab);
    if (!first) return;
    PoolObject* po = first->getOrAddComponent<PoolObject>();
    po->poolName = poolName;
    AddObjectToPool(po);
    populatePool(std::max(initialCount, 1));
}

void Pool::AddObjectToPool(PoolObject* po) {
    engine::GameObject& go = po->gameObject();
    go.setActive(false);
    go.setName(poolName);
    availableObjStack.emplace_back(po);
    po->isPooled = true;
    if (engine::GameObject* root = rootObj.get()) go.transform().setParent(&root->transform(), true);
}

// Copies the idle object on top of the stack, and each new copy then becomes the top. References
// to destroyed objects are popped first; with no live one left there is nothing to copy from.
void Pool::populatePool(int initialCount) {
    for (int i = 0; i < initialCount; ++i) {
        while (!availableObjStack.empty() && !availableObjStack.back()) availableObjStack.pop_back();
        if (availableObjStack.empty()) return;
        engine::GameObject* copy = engine::instantiate(availableObjStack.back()->gameObject());
        if (!copy) return;
        PoolObject* po = copy->getOrAddComponent<PoolObject>();
        po->poolName = poolName;
        AddObjectToPool(po);
    }
}

engine::GameObject* Pool::NextAvailableObject(bool autoActive) {
    // Drops destroyed copies first, so that the size tested below counts live ones.
    std::erase_if(availableObjStack, [](const engine::Ref<PoolObject>& r) { return !r; });
    // Grows while one copy is still idle, because handing out the last would leave no model.
    if (availableObjStack.size() < 2) {
        int grow = 0;
        switch (inflationType) {
            case PoolInflationType::INCREMENT:
                grow = 1;
                break;
            case PoolInflationType::DOUBLE:
                // Adds as many as the pool has now: 3 in use and 1 idle add 4, making 8.
                grow = std::max(objectsInUse, 0) + static_cast<int>(availableObjStack.size());
                break;
            default:
                return nullptr;
        }
        if (grow >= 1) populatePool(grow);
    }
    if (availableObjStack.empty()) return nullptr;
    PoolObject* po = availableObjStack.back().get();
    availableObjStack.pop_back();
    ++objectsInUse;
    po->isPooled = false;
    if (autoActive) po->gameObject().setActive(true);
    return &po->gameObject();
}

void Pool::ReturnObjectToPool(PoolObject* po) {
    if (po->poolName != poolName) {
        engine::Log::error("Trying to add object to incorrect pool {} {}", po->poolName, poolName);
        return;
    }
    --objectsInUse;
    if (!po->isPooled) AddObjectToPool(po);
}

void Pool::ForgetObject(const PoolObject& po) {
    // Idle copies are not counted in objectsInUse, so only a handed-out one lowers it.
    if (!po.isPooled && po.poolName == poolName) --objectsInUse;
}

namespace {
struct ManagerState {
    engine::LifeToken run;
    engine::Ref<ResourceManager> instance;
};
ManagerState& managerState() {
    static ManagerState s;
    engine::LifeToken now = singleton_detail::currentRun();
    // A new runtime starts with an empty state. With no runtime the token is expired and sameRun
    // is false, so every call then resets the state.
    if (!singleton_detail::sameRun(s.run, now)) s = ManagerState{now, {}};
    return s;
}
}  // namespace

ResourceManager* ResourceManager::Instance() {
    ManagerState& s = managerState();
    // The reference empties when the manager is destroyed; a later call then makes a new one,
    // which has no pools yet.
    if (!s.instance) {
        engine::World& world = engine::Runtime::get().world();
        engine::GameObject* go = world.create("ResourceManager");
        go->transform().setLocalPosition({10000, 10000, 10000});
        s.instance = go->addComponent<ResourceManager>();
        world.dontDestroyOnLoad(go);
    }
    return s.instance.get();
}

void ResourceManager::InitPool(std::string_view poolName, int size, PoolInflationType type) {
    // An existing pool is kept as it is, and size and type are ignored.
    if (poolDict.contains(poolName)) return;
    engine::Runtime& rt = engine::Runtime::get();
    // The loaded template is made under a holder that is off, so that it only serves as the
    // original: none of its components wakes (a sound on waking would start, once more than the
    // copies that are handed out).
    engine::GameObject* holder = rt.world().create(std::string(poolName) + "Template");
    holder->setActive(false);
    engine::GameObject* model = nullptr;
    if (rt.assets().exists(poolName, {".json"})) model = engine::instantiate(poolName, &holder->transform());
    if (!model) {
        rt.world().destroy(holder);
        engine::Log::error("[ResourceManager] Invalide prefab name for pooling :{}", poolName);
        std::string lower(poolName);
        const std::size_t slash = lower.rfind('/');
        // Lower-cases the part after the last slash, for the log line only: "Fx/Boom" becomes
        // "Fx/boom".
        for (std::size_t i = slash == std::string::npos ? 0 : slash + 1; i < lower.size(); ++i)
            lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[i])));
        engine::Log::info("poolName==={}", lower);
        return;
    }
    // The loaded template itself stays out of the pool: it is only copied, then dropped.
    model->setActive(false);
    // The Pool constructor copies model, so the holder above it may be destroyed only afterwards.
    // The pool's root goes under the manager's own object.
    auto pool = std::make_unique<Pool>(std::string(poolName), model, &gameObject(), size, type);
    rt.world().destroy(holder);
    poolDict.emplace(std::string(poolName), std::move(pool));
}

engine::GameObject* ResourceManager::GetObjectFromPool(std::string_view poolName, bool autoActive,
                                                       int autoCreate) {
    // autoCreate is both the switch and the starting size; at 0 only an existing pool serves.
    if (autoCreate >= 1 && !poolDict.contains(poolName))
        InitPool(poolName, autoCreate, PoolInflationType::INCREMENT);
    auto it = poolDict.find(poolName);
    return it == poolDict.end() ? nullptr : it->second->NextAvailableObject(autoActive);
}

void ResourceManager::ReturnObjectToPool(engine::GameObject* go) {
    if (!go) return;
    // Objects without a PoolObject, or whose pool is not in poolDict, are left as they are.
    PoolObject* po = go->getComponent<PoolObject>();
    if (!po) return;
    auto it = poolDict.find(po->poolName);
    if (it != poolDict.end()) it->second->ReturnObjectToPool(po);
}

void ResourceManager::ForgetObject(const PoolObject& po) {
    auto it = poolDict.find(po.poolName);
    if (it != poolDict.end()) it->second->ForgetObject(po);
}

void PoolObject::onDestroy() {
    // The manager of this run, if it still stands: none is made for a copy on its way out.
    if (ResourceManager* manager = managerState().instance.get()) manager->ForgetObject(*this);
}

void ResourceManager::ReturnTransformToPool(engine::Transform* t) {
    if (t) ReturnObjectToPool(&t->gameObject());
}

const Pool* ResourceManager::FindPool(std::string_view poolName) const {
    auto it = poolDict.find(poolName);
    return it == poolDict.end() ? nullptr : it->second.get();
}

int ResourceManager::ObjectsInUse() const {
    int n = 0;
    for (const auto& [name, pool] : poolDict) n += pool->ObjectsInUse();
    return n;
}
