// Loading of packaged content by resource path, for the whole game.
//
// Two modes: the engine's own loading by path (the one in use), and a bundle mode with a
// cache of weak references, asynchronous loads and a periodic sweep of dead entries.
#pragma once

#include "engine/scene/Runtime.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

class AssetLoader {
public:
    static constexpr float CHECK_INTERVAL = 10;  // seconds between sweeps

    // The asset of type T at `path`, or null; null too when the bundle cache holds an asset
    // of another type there.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        std::shared_ptr<void> asset = Load(path, typeid(T));
        return IsA(path, asset, typeid(T)) ? std::static_pointer_cast<T>(asset) : nullptr;
    }
    // The asset at `path`: in the bundle mode the cached one, whatever its type.
    static std::shared_ptr<void> Load(const std::string& path, std::type_index type);

    template <class T>
    static void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> callback) {
        LoadAsync(path, typeid(T), [path, callback](std::shared_ptr<void> a) {
            callback(IsA(path, a, typeid(T)) ? std::static_pointer_cast<T>(a) : nullptr);
        });
    }
    // Always through the bundle mode; the callback runs on the main thread.
    static void LoadAsync(const std::string& path, std::type_index type,
                          std::function<void(std::shared_ptr<void>)> callback);

    // What the bundle cache keeps for a path: a weak reference and the type it was loaded as.
    struct CachedAsset {
        std::weak_ptr<void> asset;
        std::type_index type = typeid(void);
    };
    // Whether a cached asset still exists; one of a type that is no asset of the engine's is
    // logged as "InVaild Asset Type:{0}" and counts as gone.
    static bool CheckAssetAlive(const CachedAsset& cached);
    // Sweeps dead entries of the bundle cache every CHECK_INTERVAL seconds.
    static void Update(float deltaTime);
    static void Release() { time = 0; }

    static bool hasAB;
    static float time;

    // Bundle-mode state, readable for tools and tests.
    static std::size_t referenceCount() { return AssetReferences.size(); }
    static std::size_t requestCount() { return LoadedAssets.size(); }

private:
    // What the bundle mode holds for a path until it releases it. The asset itself lives as
    // long as its users and the engine's cache hold it.
    struct Request {
        std::weak_ptr<void> asset;
    };
    static std::shared_ptr<void> loadFromBundle(const std::string& path, std::type_index type);
    static void keep(const std::string& path, std::type_index type, std::shared_ptr<void> asset);
    static bool IsA(const std::string& path, const std::shared_ptr<void>& asset, std::type_index type);

    static std::map<std::string, CachedAsset> AssetReferences;
    static std::map<std::string, std::shared_ptr<Request>> LoadedAssets;
    static std::vector<std::string> UnUsedAssets;
};

// Constants of the client framework: paths, bundle names, preference keys, server addresses.
struct AppConst {
    static bool DebugMode;
    static bool SimulateMode;
    static constexpr bool LuaByteMode = false;
    static bool LuaBundleMode;
    static bool CheckUpdate;
    static constexpr const char* LuaBaseBundle = "assets/lua_base.cab";
    static constexpr const char* LuaUpdateBundle = "assets/lua_update.cab";
    static constexpr const char* LuaBundlePrefix = "lua/";
    static std::vector<std::string> LuaBundles;
    static int GameFrameRate;
    static constexpr const char* AppName = "TarnFramework";
    static constexpr const char* ExtName = ".cab";
    static constexpr const char* VersionFileName = "versions.txt";
    static std::string CDNUrl, BakCDNUrl;
    static const std::string VersionHttpUrl, BakVersionHttpUrl;
    static const std::string AppDownloadUrl;
    static const std::string ServerListUrl;
    static std::string KEY_BASE_APK_VERSION;
    static std::string KEY_APK_BUILD_VERSION;
    static std::string KEY_APP_CURRENT_VERSION;
    static std::string KEY_CACHE_HOTFIX_VERSION;
    static constexpr int AUTO_DOWNLOAD_SIZE = 2048;
    static constexpr const char* SplashVideoName = "splash_video.mp4";
    static constexpr const char* StoryVideoName = "story_video.mp4";

    // The persistent data folder, and folders below it computed once.
    static std::string AssetPath();
    static const std::string& CachePath();
    static const std::string& UpdateCachePath();
    static const std::string& DataPath();

private:
    static std::string _cachePath, _updateCachePath, _dataPath;
};
