/*
 * Implements the countdowns that decide how long a cached asset or template stays in memory. Using
 * a container restarts its timers, and its owner calls IsAlive with the elapsed time, which moves
 * the container at most one step towards release. When IsAlive returns false the owner retires the
 * container to ContainerPool. Process sets up a container for its next use, and Dispose returns it
 * to its blank state.
 */
#include "framework/core/AssetContainers.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"
#include "framework/core/AssetTrackMgr.h"
#include "ui/UIController.h"

namespace TarnFramework::Foundation {

AssetContainer& AssetContainer::Process(AssetContainer& container, int disposeTime) {
    container.DisposeTime = disposeTime;
    return container;
}

void AssetContainer::Dispose(AssetContainer& container) {
    container.hardRef.reset();
    container.disposeTimeTicker = 0;
    container.weakRef.reset();
    container.hasWeakRef = false;
    container.DisposeTime = AssetTrackMgr::DISPOSE_TIME_VALUE;
}

// Using an asset that is only held weakly makes the hold firm again. If it has expired meanwhile,
// the result is null and the container is left empty, so the caller must load the asset again and
// hand it to MarkObject.
Asset AssetContainer::GetObject() {
    Asset result;
    if (hardRef) {
        result = hardRef;
    } else if (hasWeakRef) {
        hardRef = weakRef.lock();
        weakRef.reset();
        hasWeakRef = false;
        result = hardRef;
    } else {
        engine::Log::warning("the asset has been dispose but not be removed from container pool");
    }
    disposeTimeTicker = static_cast<float>(DisposeTime);
    return result;
}

// An asset already held firmly wins over target, in which case the call only restarts the
// countdown. A null target can leave the container empty, and the next IsAlive then reports it
// dead.
void AssetContainer::MarkObject(const Asset& target) {
    if (!hardRef) hardRef = target;
    weakRef.reset();
    hasWeakRef = false;
    disposeTimeTicker = static_cast<float>(DisposeTime);
}

// With a DisposeTime of 15 and checks 10 seconds apart, the ticker goes 15, 5, -5, and the third
// check turns the firm hold into a weak one. From then on the container lives as long as someone
// else holds the asset.
bool AssetContainer::IsAlive(float dt) {
    if (hardRef) {
        if (disposeTimeTicker > 0) {
            disposeTimeTicker -= dt;
        } else {
            // The weak reference must be taken before the firm one is dropped, or there would be
            // nothing left to observe.
            weakRef = hardRef;
            hasWeakRef = true;
            hardRef.reset();
        }
        return true;
    }
    return hasWeakRef && !weakRef.expired();
}

void AssetContainer::Release() {
    hardRef.reset();
    disposeTimeTicker = 0;
}

GameObjectContainer& GameObjectContainer::Process(AssetTrackMgr& assetTrackMgr,
                                                  GameObjectContainer& container, const std::string& path,
                                                  Prefab prefab, int disposeTime, int capcity) {
    container.prefab = std::move(prefab);
    container.assetTrackMgr = &assetTrackMgr;
    container.path = path;
    container.DisposeTime = disposeTime;
    container.Capcaity = capcity;
    return container;
}

void GameObjectContainer::Dispose(GameObjectContainer& container) {
    // Has to come first: it destroys the pooled copies and lowers refCount, which is then set to 0
    // for the next user.
    container.Release();
    container.path.clear();
    container.prefab.reset();
    container.assetTrackMgr = nullptr;
    container.refCount = 0;
    container.DisposeTime = AssetTrackMgr::DISPOSE_TIME_VALUE;
    container.Capcaity = AssetTrackMgr::CAPCITY_SIZE;
}

// Copies enter the list at the front and leave at the back, so the one pooled longest is reused
// first. refCount covers pooled and handed-out copies alike, so it rises only when a new copy is
// made. Null means there is no template or the copy could not be made.
engine::GameObject* GameObjectContainer::GetObject(engine::Transform* parent) {
    disposeTimeTicker = static_cast<float>(AssetTrackMgr::DISPOSE_CHECK_INTERVAL);
    sleepTimerTicker = static_cast<float>(DisposeTime);
    // Copies destroyed by others since they were pooled are passed over.
    while (!objectList.empty() && !objectList.back()) {
        objectList.pop_back();
        --refCount;
    }
    if (objectList.empty()) {
        if (!prefab || !assetTrackMgr) return nullptr;
        engine::GameObject* copy = assetTrackMgr->instantiateAction()(*prefab);
        if (!copy) return nullptr;
        // The template's own placement, kept through the parenting.
        const engine::Vec3 p = copy->transform().localPosition(), s = copy->transform().localScale();
        const engine::Quat r = copy->transform().localRotation();
        if (parent) copy->transform().setParent(parent, false);
        copy->transform().setLocalPosition(p);
        copy->transform().setLocalRotation(r);
        copy->transform().setLocalScale(s);
        ++refCount;
        return copy;
    }
    engine::GameObject* go = objectList.back().get();
    objectList.pop_back();
    go->setActive(true);
    if (parent) go->transform().setParent(parent, false);
    return go;
}

void GameObjectContainer::ReturnObject(engine::GameObject* gameObject) {
    if (!gameObject) return;
    // A full pool destroys the returned copy instead of keeping it; with a Capcaity of 0 no copy
    // is ever pooled.
    if (static_cast<int>(objectList.size()) >= Capcaity) {
        Discard(gameObject);
        return;
    }
    disposeTimeTicker = static_cast<float>(AssetTrackMgr::DISPOSE_CHECK_INTERVAL);
    sleepTimerTicker = static_cast<float>(DisposeTime);
    if (assetTrackMgr && assetTrackMgr->rootTF())
        gameObject->transform().setParent(assetTrackMgr->rootTF(), false);
    gameObject->setActive(false);
    objectList.emplace_front(gameObject);
}

void GameObjectContainer::Discard(engine::GameObject* gameObject) {
    if (!gameObject) return;
    engine::Runtime::get().world().destroy(gameObject);
    --refCount;
    disposeTimeTicker = refCount < 0 ? static_cast<float>(DisposeTime)
                                     : static_cast<float>(AssetTrackMgr::DISPOSE_CHECK_INTERVAL);
}

// Winds down in stages: first the sleep timer runs out, then pooled copies go one at a time, then
// the container waits for handed-out copies, and last the template gets its own countdown. Any
// GetObject restarts the sleep timer.
bool GameObjectContainer::IsAlive(float dt) {
    if (sleepTimerTicker > 0) {
        sleepTimerTicker -= dt;
        return true;
    }
    if (!objectList.empty()) {
        if (disposeTimeTicker > 0) {
            disposeTimeTicker -= dt;
        } else {
            engine::GameObject* go = objectList.back().get();
            objectList.pop_back();
            if (go) {
                // Discard restarts disposeTimeTicker, which spaces out the destruction of surplus
                // copies.
                Discard(go);
            } else {
                --refCount;  // a pooled copy destroyed by others still counted
            }
        }
        return true;
    }
    // A handed-out copy must come back through ReturnObject or Discard. One destroyed elsewhere
    // stays counted and keeps the template loaded.
    if (refCount > 0) return true;
    if (!prefab) return false;
    if (disposeTimeTicker > 0) {
        disposeTimeTicker -= dt;
        return true;
    }
    prefab.reset();
    return false;
}

// Touches pooled copies only; handed-out ones stay alive and counted. With both timers at zero,
// the next IsAlive goes straight to the later stages.
void GameObjectContainer::Release() {
    for (const engine::ObjectRef& o : objectList) {
        if (engine::GameObject* go = o.get()) engine::Runtime::get().world().destroy(go);
        --refCount;
    }
    objectList.clear();
    disposeTimeTicker = 0;
    sleepTimerTicker = 0;
}

// Dispose is given to each pool as a callback, so the clean-up rules stay with the container
// classes.
ContainerPool::ContainerPool()
    : assetContainerPool([] { return std::make_unique<AssetContainer>(); }, nullptr, &AssetContainer::Dispose,
                         4, 16),
      gameobjectContainerPool([] { return std::make_unique<GameObjectContainer>(); }, nullptr,
                              &GameObjectContainer::Dispose, 4, 16) {}

std::unique_ptr<AssetContainer> ContainerPool::GetAssetContainer(int disposeTime) {
    auto c = assetContainerPool.Get();
    if (c) AssetContainer::Process(*c, disposeTime);
    return c;
}

std::unique_ptr<GameObjectContainer> ContainerPool::GetGameObjectContainer(AssetTrackMgr& assetTrackMgr,
                                                                           const std::string& path,
                                                                           Prefab prefab, int disposeTime,
                                                                           int capcity) {
    auto c = gameobjectContainerPool.Get();
    if (c) GameObjectContainer::Process(assetTrackMgr, *c, path, std::move(prefab), disposeTime, capcity);
    return c;
}

void ContainerPool::ReleaseAssetContainer(std::unique_ptr<AssetContainer> container) {
    assetContainerPool.Release(std::move(container));
}

void ContainerPool::ReleaseGameObjectContainer(std::unique_ptr<GameObjectContainer> container) {
    gameobjectContainerPool.Release(std::move(container));
}

}  // namespace TarnFramework::Foundation
