// Keeps loaded resources and pooled copies of templates by resource path, and lets them go
// once they have not been asked for for a while. Dispose times and pool capacities can be set
// per path group (a path prefix) or for all paths. A checker on the tracker's root object
// retires dead containers about once a second of real time.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Runtime.h"
#include "framework/core/AssetContainers.h"

#include <map>
#include <typeindex>
#include <vector>

namespace TarnFramework::Foundation {

class IAssetTrackMgr {
public:
    virtual ~IAssetTrackMgr() = default;
    virtual void SetCapcitySize(const std::string& group, int capcity) = 0;
    virtual void SetDisposeInterval(const std::string& group, int disposeTimeInterval) = 0;
    virtual void Release() = 0;
    virtual engine::GameObject* GetGameObject(const std::string& path, engine::Transform* parent) = 0;
    virtual void ReleaseGameObject(const std::string& path, engine::GameObject* gameObject) = 0;
    virtual void DiscardGameObject(const std::string& path, engine::GameObject* gameObject) = 0;
    virtual Asset GetAsset(const std::string& path, std::type_index type) = 0;
    virtual void ReleaseAsset(const std::string& path, const Asset& obj) = 0;

    // The asset at `path` when it is a T; null when what is kept there is of another type.
    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& path) {
        Asset asset = GetAsset(path, typeid(T));
        if (!engine::Runtime::get().assets().holds(typeid(T), path, asset.get())) return nullptr;
        return std::static_pointer_cast<T>(asset);
    }
};

using InstantiateAction = std::function<engine::GameObject*(const UIFramework::PanelTemplate&)>;

class AssetTrackMgr : public IAssetTrackMgr {
public:
    static constexpr int DISPOSE_TIME_VALUE = 15;     // seconds
    static constexpr int DISPOSE_CHECK_INTERVAL = 5;  // seconds
    static constexpr int CAPCITY_SIZE = 15;
    static constexpr int ILLEGAL_VALUE = -1;

    AssetTrackMgr(engine::Transform* rootTransform, InstantiateAction action);
    ~AssetTrackMgr() override;

    void SetCapcitySize(const std::string& group, int capcity) override;
    void SetDisposeInterval(const std::string& group, int disposeTimeInterval) override;
    void Release() override;
    engine::GameObject* GetGameObject(const std::string& path, engine::Transform* parent) override;
    void ReleaseGameObject(const std::string& path, engine::GameObject* gameObject) override;
    void DiscardGameObject(const std::string& path, engine::GameObject* gameObject) override;
    Asset GetAsset(const std::string& path, std::type_index type) override;
    using IAssetTrackMgr::GetAsset;
    void ReleaseAsset(const std::string& path, const Asset& obj) override;

    int CalcCapcitySize(const std::string& path) const;
    int CalcDisposeTime(const std::string& path) const;

    engine::Transform* rootTF() const { return rootTF_.get(); }
    const InstantiateAction& instantiateAction() const { return instantiateAction_; }
    // Retires the containers that are no longer alive after `elapsed` seconds.
    void CheckContainers(float elapsed);

    AssetContainer* FindAssetContainer(const std::string& path) const;
    GameObjectContainer* FindGameObjectContainer(const std::string& path) const;

    // Finds and retires dead containers about once a second of real time.
    class ContainerMapChecker : public engine::Component {
        RF_COMPONENT(ContainerMapChecker, Component)
    public:
        static constexpr float CHECK_INTERVAL = 1.0f;
        AssetTrackMgr* assetTrackMgr = nullptr;

    protected:
        void start() override;
        void update() override;

    private:
        float lastCheckTime = 0;
    };

private:
    using Groups = std::vector<std::pair<std::string, int>>;  // in registration order
    static void SetGroup(Groups& groups, int& global, const std::string& group, int value);
    static int Lookup(const Groups& groups, int global, const std::string& path, int fallback);

    engine::Ref<engine::Transform> rootTF_;
    InstantiateAction instantiateAction_;
    ContainerPool containerPool;
    std::map<std::string, std::unique_ptr<AssetContainer>> assetContainerMap;
    std::map<std::string, std::unique_ptr<GameObjectContainer>> gameObjectContainerMap;
    Groups capcityValueMap;
    Groups disposeTimeMap;
    int G_Capcity = ILLEGAL_VALUE;
    int G_DisposeTime = ILLEGAL_VALUE;
    engine::Ref<ContainerMapChecker> checker_;
};

}  // namespace TarnFramework::Foundation
