// What the asset tracker keeps per resource path. AssetContainer holds a loaded asset firmly
// for a dispose time after its last use and then only weakly; GameObjectContainer makes copies
// of a template, pools returned copies, sheds surplus copies slowly and finally lets the
// template go. ContainerPool reuses retired containers.
#pragma once

#include "engine/scene/Handles.h"
#include "framework/core/ObjectPool.h"

#include <functional>
#include <list>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace UIFramework {
struct PanelTemplate;
}

namespace TarnFramework::Foundation {

class AssetTrackMgr;
using Asset = std::shared_ptr<void>;
using Prefab = std::shared_ptr<const UIFramework::PanelTemplate>;

class AssetContainer {
public:
    static AssetContainer& Process(AssetContainer& container, int disposeTime);
    static void Dispose(AssetContainer& container);

    Asset GetObject();
    void MarkObject(const Asset& target);
    bool IsAlive(float dt);
    void Release();

    int DisposeTime = 15;
    bool HoldsFirmly() const { return hardRef != nullptr; }

private:
    Asset hardRef;
    std::weak_ptr<void> weakRef;
    bool hasWeakRef = false;
    float disposeTimeTicker = 0;
};

class GameObjectContainer {
public:
    static GameObjectContainer& Process(AssetTrackMgr& assetTrackMgr, GameObjectContainer& container,
                                        const std::string& path, Prefab prefab, int disposeTime, int capcity);
    static void Dispose(GameObjectContainer& container);

    engine::GameObject* GetObject(engine::Transform* parent);
    void ReturnObject(engine::GameObject* gameObject);
    void Discard(engine::GameObject* gameObject);
    bool IsAlive(float dt);
    void Release();

    int DisposeTime = 15;
    int Capcaity = 15;
    int RefCount() const { return refCount; }
    std::size_t PooledCount() const { return objectList.size(); }

private:
    Prefab prefab;
    AssetTrackMgr* assetTrackMgr = nullptr;
    int containerSize = 0;
    std::string path;
    float disposeTimeTicker = 0;
    float sleepTimerTicker = 0;
    int refCount = 0;
    std::list<engine::ObjectRef> objectList;
};

class ContainerPool {
public:
    ContainerPool();

    std::unique_ptr<AssetContainer> GetAssetContainer(int disposeTime);
    std::unique_ptr<GameObjectContainer> GetGameObjectContainer(AssetTrackMgr& assetTrackMgr,
                                                                const std::string& path, Prefab prefab,
                                                                int disposeTime, int capcity);
    void ReleaseAssetContainer(std::unique_ptr<AssetContainer> container);
    void ReleaseGameObjectContainer(std::unique_ptr<GameObjectContainer> container);

private:
    ObjectPool<AssetContainer> assetContainerPool;
    ObjectPool<GameObjectContainer> gameobjectContainerPool;
};

}  // namespace TarnFramework::Foundation
