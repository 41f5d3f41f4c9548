/*
 * Caches loaded assets and pooled game objects by resource path, with one container per path in
 * each of two maps. A get finds or creates the container, and a release hands the object back to
 * it and restarts its countdown. A checker component on the root object periodically ages the
 * containers and retires the dead ones. Dispose times and capacities come from path-prefix groups,
 * then a global value, then a built-in default.
 */
#include "framework/core/AssetTrackMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"
#include "framework/core/CommonHelper.h"
#include "platform/AssetLoader.h"
#include "ui/UIController.h"

namespace TarnFramework::Foundation {

AssetTrackMgr::AssetTrackMgr(engine::Transform* rootTransform, InstantiateAction action) {
    engine::World& world = engine::Runtime::get().world();
    if (!rootTransform) rootTransform = &world.create("AssetTrackRoot")->transform();
    rootTF_ = rootTransform;
    // The default action makes the copy without a parent; GameObjectContainer::GetObject attaches
    // it afterwards.
    instantiateAction_ =
        action ? std::move(action) : InstantiateAction([](const UIFramework::PanelTemplate& t) {
            return CommonHelper::InstantiateGoByPrefab(&t, nullptr);
        });
    // The root carries the checker and shelters pooled copies, so it has to survive scene changes.
    world.dontDestroyOnLoad(&rootTransform->gameObject());
    checker_ = rootTransform->gameObject().getOrAddComponent<ContainerMapChecker>();
    checker_->assetTrackMgr = this;
}

AssetTrackMgr::~AssetTrackMgr() {
    // The checker belongs to the root object and can outlive this tracker. Clearing its back
    // pointer turns its update into a no-op.
    if (ContainerMapChecker* c = checker_.get()) c->assetTrackMgr = nullptr;
}

// The pointer is borrowed: it is good only until CheckContainers retires the container, so do not
// keep it across frames.
AssetContainer* AssetTrackMgr::FindAssetContainer(const std::string& path) const {
    auto it = assetContainerMap.find(path);
    return it == assetContainerMap.end() ? nullptr : it->second.get();
}

GameObjectContainer* AssetTrackMgr::FindGameObjectContainer(const std::string& path) const {
    auto it = gameObjectContainerMap.find(path);
    return it == gameObjectContainerMap.end() ? nullptr : it->second.get();
}

// The type matters only when a load happens; a cached asset is returned whatever type is asked
// for. An existing container whose asset has expired is refilled in place.
Asset AssetTrackMgr::GetAsset(const std::string& path, std::type_index type) {
    if (path.empty()) {
        engine::Log::error("AssetTrackMgr GetAsset param path is null or empty!");
        return nullptr;
    }
    Asset asset;
    AssetContainer* c = FindAssetContainer(path);
    if (c) {
        asset = c->GetObject();
    } else {
        auto made = containerPool.GetAssetContainer(CalcDisposeTime(path));
        // Taken before the move; moving a unique_ptr does not move the container, so c stays
        // valid.
        c = made.get();
        assetContainerMap[path] = std::move(made);
    }
    if (!asset) {
        asset = AssetLoader::Load(path, type);
        // A failed load is marked as null, so the empty container is dropped at the next check and
        // the failure is not remembered.
        c->MarkObject(asset);
    }
    return asset;
}

engine::GameObject* AssetTrackMgr::GetGameObject(const std::string& path, engine::Transform* parent) {
    if (path.empty()) {
        engine::Log::error("AssetTrackMgr GetGameObject param path is null or empty!");
        return nullptr;
    }
    GameObjectContainer* c = FindGameObjectContainer(path);
    if (!c) {
        // The template is loaded before a container exists, so a failure leaves no entry behind
        // and the next request tries again.
        Prefab prefab = UIFramework::UIController::LoadTemplate(path);
        if (!prefab) {
            engine::Log::error("AssetTrackMgr GetGameObject load prefab failed!The path is:{}", path);
            return nullptr;
        }
        auto made = containerPool.GetGameObjectContainer(*this, path, std::move(prefab),
                                                         CalcDisposeTime(path), CalcCapcitySize(path));
        c = made.get();
        gameObjectContainerMap[path] = std::move(made);
    }
    return c->GetObject(parent);
}

void AssetTrackMgr::ReleaseGameObject(const std::string& path, engine::GameObject* gameObject) {
    if (path.empty()) {
        engine::Log::error("AssetTrackMgr ReleaseGameObject param path is null or empty!");
        return;
    }
    if (!gameObject) {
        engine::Log::error("AssetTrackMgr ReleaseGameObject param Obj is null! {}", path);
        return;
    }
    if (GameObjectContainer* c = FindGameObjectContainer(path)) {
        c->ReturnObject(gameObject);
        return;
    }
    engine::Log::error("AssetTrackMgr ReleaseGameObject param obj is not created by container pool! {}",
                       path);
    // With no container to take it back, the object is destroyed here so that it does not linger
    // in the scene.
    engine::Runtime::get().world().destroy(gameObject);
}

void AssetTrackMgr::DiscardGameObject(const std::string& path, engine::GameObject* gameObject) {
    if (GameObjectContainer* c = FindGameObjectContainer(path)) {
        c->Discard(gameObject);
        return;
    }
    engine::Log::error("AssetTrackMgr gameobject is not created by container pool,just destory it! {}", path);
    if (gameObject) engine::Runtime::get().world().destroy(gameObject);
}

// Does not unload anything: it restarts the asset's countdown. An asset under an unknown path is
// logged and then adopted, so later gets for that path find it.
void AssetTrackMgr::ReleaseAsset(const std::string& path, const Asset& obj) {
    if (path.empty()) {
        engine::Log::error("AssetTrackMgr ReleaseAsset param path is null or empty!");
        return;
    }
    if (!obj) {
        engine::Log::error("AssetTrackMgr ReleaseAsset param Obj is null! {}", path);
        return;
    }
    if (AssetContainer* c = FindAssetContainer(path)) {
        c->MarkObject(obj);
        return;
    }
    engine::Log::error("AssetTrackMgr ReleaseAsset param obj is not created by container pool! {}", path);
    auto made = containerPool.GetAssetContainer(CalcDisposeTime(path));
    made->MarkObject(obj);
    assetContainerMap[path] = std::move(made);
}

// Empties the containers but leaves them in the maps; later checks retire them. Game objects still
// handed out are not touched.
void AssetTrackMgr::Release() {
    for (auto& [path, c] : assetContainerMap) c->Release();
    for (auto& [path, c] : gameObjectContainerMap) c->Release();
}

// An empty group addresses the global value. A value of 0 or less removes the setting, and
// changing an existing group keeps its place in the list, which matters to Lookup.
void AssetTrackMgr::SetGroup(Groups& groups, int& global, const std::string& group, int value) {
    if (group.empty()) {
        global = value > 0 ? value : ILLEGAL_VALUE;
        return;
    }
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == group; });
    if (value <= 0) {
        if (it != groups.end()) groups.erase(it);
    } else if (it != groups.end()) {
        it->second = value;
    } else {
        groups.emplace_back(group, value);
    }
}

// The first matching prefix in the order of insertion wins, not the longest. If "ui/" was set
// before "ui/icons/", the path "ui/icons/a" gets the value of "ui/". A negative global counts as
// unset.
int AssetTrackMgr::Lookup(const Groups& groups, int global, const std::string& path, int fallback) {
    if (!path.empty())
        for (const auto& [group, value] : groups)
            if (path.starts_with(group)) return value;
    return global >= 0 ? global : fallback;
}

void AssetTrackMgr::SetCapcitySize(const std::string& group, int capcity) {
    SetGroup(capcityValueMap, G_Capcity, group, capcity);
    // Lowering the capacity destroys nothing at once; it applies when a copy is next returned, and
    // the surplus goes through the usual shedding.
    for (auto& [path, c] : gameObjectContainerMap) c->Capcaity = CalcCapcitySize(path);
}

void AssetTrackMgr::SetDisposeInterval(const std::string& group, int disposeTimeInterval) {
    SetGroup(disposeTimeMap, G_DisposeTime, group, disposeTimeInterval);
    // Countdowns already running keep their old length; the new time takes effect at the next use.
    for (auto& [path, c] : assetContainerMap) c->DisposeTime = CalcDisposeTime(path);
    for (auto& [path, c] : gameObjectContainerMap) c->DisposeTime = CalcDisposeTime(path);
}

int AssetTrackMgr::CalcCapcitySize(const std::string& path) const {
    return Lookup(capcityValueMap, G_Capcity, path, CAPCITY_SIZE);
}

int AssetTrackMgr::CalcDisposeTime(const std::string& path) const {
    return Lookup(disposeTimeMap, G_DisposeTime, path, DISPOSE_TIME_VALUE);
}

void AssetTrackMgr::CheckContainers(float elapsed) {
    for (auto it = assetContainerMap.begin(); it != assetContainerMap.end();) {
        if (it->second->IsAlive(elapsed)) {
            ++it;
            continue;
        }
        // The container is moved out before its entry is erased, so it goes back to the pool for
        // reuse instead of being deleted with the entry.
        containerPool.ReleaseAssetContainer(std::move(it->second));
        it = assetContainerMap.erase(it);
    }
    for (auto it = gameObjectContainerMap.begin(); it != gameObjectContainerMap.end();) {
        if (it->second->IsAlive(elapsed)) {
            ++it;
            continue;
        }
        containerPool.ReleaseGameObjectContainer(std::move(it->second));
        it = gameObjectContainerMap.erase(it);
    }
}

void AssetTrackMgr::ContainerMapChecker::start() {
    // Starting from the current time keeps the time before this component started out of the first
    // interval.
    lastCheckTime = engine::Time::realtimeSinceStartup();
}

void AssetTrackMgr::ContainerMapChecker::update() {
    if (!assetTrackMgr) return;
    const float now = engine::Time::realtimeSinceStartup();
    const float elapsed = now - lastCheckTime;
    if (elapsed > CHECK_INTERVAL) {
        // Passes the whole time since the last check, not the nominal interval, so long frames
        // still count in full.
        assetTrackMgr->CheckContainers(elapsed);
        // The clock is read again so that the time spent in the check itself is not charged to the
        // containers.
        lastCheckTime = engine::Time::realtimeSinceStartup();
    }
}

}  // namespace TarnFramework::Foundation
