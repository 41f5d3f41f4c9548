// The one-stop facade of the client framework: it owns the asset tracker, answers network and
// device questions, adds components by type or name, finds children by name or path, reaches
// the UI root and cameras, builds blurred or dark backdrops behind panels, and forwards asset
// requests to the tracker.
#pragma once

#include "engine/core/Math.h"
#include "framework/core/AssetTrackMgr.h"
#include "framework/core/CommonHelper.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class Camera;
class Component;
class GameObject;
class Transform;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace TarnFramework {
class SceneMgr;
}

class CommonUtil {
public:
    static constexpr float downloadTimeout = 3.0f;  // seconds

    static TarnFramework::Foundation::IAssetTrackMgr* AssetTrackMgr();
    static void Initialize();
    static void Dispose();

    static void AddBtnMsg(engine::GameObject* go, TarnFramework::CommonHelper::ButtonCallback callback);
    static void RemoveBtnMsg(engine::GameObject* go,
                             const TarnFramework::CommonHelper::ButtonCallback& callback);
    static std::string GetDeviceInfo();
    static std::string GetHostIp();
    static bool CheckLocalFileExist(const std::string& filePath);
    static engine::Vec2 WorldToUIPoint(const engine::Camera* gameCamera, const engine::ui::Canvas* canvas,
                                       engine::Vec3 worldPos);
    static float GetTerrainHeight(float x, float y, float z, float fRadius);
    static std::string GetAssetPath();

    static engine::GameObject* GetUIRootObj();
    static engine::GameObject* GetUICameraObj();
    static engine::ui::Canvas* GetUIRoot();
    static engine::Camera* GetUICamera();
    static engine::Camera* GetMainCamera();
    static engine::GameObject* GetMainGameObj();
    static engine::GameObject* GetEffectCameraObj();
    static engine::Camera* GetEffectCamera();
    static engine::Transform* GetUIRootTransform();
    static TarnFramework::SceneMgr* GetSceneMgr();

    static engine::GameObject* InstantiatePrefab(const std::string& path, engine::Transform* parent);
    static engine::GameObject* GetGameObject(const std::string& path, engine::Transform* parent);
    static void SetCapcitySize(const std::string& group, int capcity);
    static void SetDisposeInterval(const std::string& group, int disposeTimeInterval);
    static void ReleaseGameObject(const std::string& path, engine::GameObject* gameObject);
    static void DiscardGameObject(const std::string& path, engine::GameObject* gameObject);
    static std::shared_ptr<void> GetAsset(const std::string& path, std::type_index type);
    static void ReleaseAsset(const std::string& path, const std::shared_ptr<void>& obj);

    static bool NetAvailable();
    static bool IsWifi();
    static int GetNetworkStatus();
    static float GetBatteryLevel();
    static int GetBatteryStatus();

    template <class T>
    static T* AddSingleComponent(engine::GameObject* go) {
        return TarnFramework::CommonHelper::AddSingleComponent<T>(go);
    }
    // By type name: the component on the object, or a new one from AddCustomComponent.
    static engine::Component* AddSingleComponent(engine::GameObject* go, const std::string& type);
    // Always a new component: "ParticleOrderAutoSorter", "SorterTag", "VuxiMsgHandler", "Canvas",
    // "GraphicRaycaster", "RectTransform", "Button", "Image" or "RawImage".
    static engine::Component* AddCustomComponent(engine::GameObject* go, const std::string& type);
    static engine::GameObject* GetGameObjectByName(engine::GameObject* go, const std::string& childName);
    // "." is the object itself, ".." its parent, anything else a path of child names below it.
    static engine::GameObject* FindChildByPath(engine::GameObject* obj, const std::string& childPath);
    static engine::Component* GetComponentByPath(engine::GameObject* obj, const std::string& childPath,
                                                 const std::string& type);
    static int ChildCount(engine::GameObject* obj);
    static engine::GameObject* GetChild(engine::GameObject* obj, int index);
    static int ActivedChildCount(engine::Transform* transform);
    // One entry for the object and each descendant (inactive ones always), null where it has none.
    static std::vector<engine::Component*> GetComponentsInChildren(engine::GameObject* obj,
                                                                   const std::string& type,
                                                                   bool includeInactive);
    // Whether the asset is usable: true for a live engine object, false for none or a
    // destroyed one. Any other kind of value throws std::invalid_argument.
    static bool IsNull(const std::any& asset);
    static void DelayInvokeNextFrame(const std::function<void()>&) {}
    static std::optional<std::vector<unsigned char>> LoadTextWithBytes(const std::string& path);
    static void HandleMainCameraEvent(engine::GameObject* fullMask);

    static void ShowUIBlur(engine::GameObject* uiPanel, const std::string& panelName);
    static void ShowUIMask(engine::GameObject* uiPanel, const std::string& panelName);
    static void DestroyUIBlur();

private:
    static void SetBlurRawImage(engine::GameObject* rawImageObject);
    static engine::GameObject* CreateBackdrop(engine::GameObject* uiPanel, const std::string& name);
    static void CreateUIBlur(engine::GameObject* uiPanel, const std::string& blurName);
    static void CreateUIMask(engine::GameObject* uiPanel, const std::string& maskName);
};
