// General helpers of the client framework: components, buttons, template copies, the device
// report, world-to-UI points, ground height, local files, memory clean-up, stored version
// strings, byte-size texts and a typewriter text effect.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Texture;
namespace ui {
class Canvas;
class Sprite;
class Text;
}  // namespace ui
}  // namespace engine

namespace UIFramework {
struct PanelTemplate;
}

namespace TarnFramework {

class UIMgr;
class ISceneCharacter;

enum class CheckFuncResult : std::uint8_t { False = 0, True = 1, LevelLimit = 2, TimeLimit = 3, None = 4 };
enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

class CommonHelper {
public:
    // The object's component T, added when it has none; null (with a warning) for no object.
    template <class T>
    static T* AddSingleComponent(engine::GameObject* go) {
        if (!go) {
            engine::Log::warning("要添加组件的物体为空！");
            return nullptr;
        }
        return go->getOrAddComponent<T>();
    }
    // The first T, the object first, then its descendants (inactive ones too) whose object is
    // named `name`.
    template <class T>
    static T* GetComponentByName(engine::GameObject* go, const std::string& name) {
        if (!go) return nullptr;
        T* found = nullptr;
        go->visit(true, [&](const engine::GameObject& o) {
            if (o.name() == name) found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    static std::vector<T*> GetComponentsByName(engine::GameObject* go) {
        return go ? go->getComponentsInChildren<T>(true) : std::vector<T*>{};
    }
    // Every object of the hierarchy whose name contains `childName`.
    static std::vector<engine::GameObject*> GetGameObjectsByName(engine::GameObject* go,
                                                                 const std::string& childName);
    // A copy of a template object, named as it, under `parent` with the template's local placement.
    static engine::GameObject* InstantiateGoByPrefab(const engine::GameObject* prefab,
                                                     engine::Transform* parent);
    // The same from a layout template loaded by resource path.
    static engine::GameObject* InstantiateGoByPrefab(const UIFramework::PanelTemplate* prefab,
                                                     engine::Transform* parent);
    static bool isNotNull(const ISceneCharacter* character);

    using ButtonCallback = engine::Action<engine::GameObject*>;
    static void AddBtnMsg(engine::GameObject* go, ButtonCallback callback);
    static void RemoveBtnMsg(engine::GameObject* go, const ButtonCallback& callback);

    static UIMgr* GetUIMgr();

    static std::string GetDeviceInfo();
    static float GetBatteryLevel();
    static BatteryStatus GetBatteryStatus();
    // 0 not reachable, 1 through the carrier's data network, 2 through a local area network.
    static int GetNetworkStatus();
    static int GetNotSystemArchType();
    static CheckFuncResult CheckFuncOpen(const std::string& funcName, bool isTips);
    // The host of the address-echo service; empty until set.
    static std::string HostIpService;
    static std::string GetHostIp();

    static engine::Vec2 WorldToUIPoint(const engine::Camera* gameCamera, const engine::ui::Canvas* canvas,
                                       engine::Vec3 worldPos);
    static float GetTerrainHeight(engine::Vec3 vPos, float fRadius);
    static float GetNavMeshHeight(engine::Vec3 vPos) { return GetTerrainHeight(vPos, 0); }

    static bool IsArrayContainString(const std::string* key, const std::vector<std::string>* strList);
    static bool CheckLocalFileExist(const std::string& filePath);
    static void ClearMemory();
    static std::shared_ptr<engine::ui::Sprite> SliceTextureToSprite(
        const std::shared_ptr<engine::Texture>& texture2D, int x, int y, int width, int height);

    static std::string PackageVersion();
    static void SetPackageVersion(const std::string& v);
    static std::vector<int> PackageVersionInt();
    static std::string HotUpdateVersion();
    static void SetHotUpdateVersion(const std::string& v);
    static std::vector<int> HotUpdateVersionInt();
    static std::string APKBuildVersion() { return "0.0.0.0"; }
    // -1, 0 or 1 as `baseV` is older, equal or newer, part by part; parts of `newV` beyond
    // those of `baseV` are not looked at, and a missing or unreadable part counts as 0.
    static int CompareVersion(const std::string& baseV, const std::string& newV);
    static bool IsValueEqualPrefs(const std::string& key, const std::string& value);

    static std::string FormatByte(long long bytes);
    static std::string FormatKB(float kb);

    // Shows `content` one more character each `delta` seconds of framework time.
    static void TextTyperEffect(engine::ui::Text* textCommponent, const std::string& content, float delta,
                                std::function<void()> onComplete);

    // Routine entry points kept for callers; they start and stop nothing.
    static void StartCoroutine(const std::string&) {}
    static void StartCoroutine(engine::GameObject*) {}
    static void StopCoroutine(const std::string&) {}
    static void StopCoroutine(engine::GameObject*) {}
};

}  // namespace TarnFramework
