/*
 * Finds assets by path, either straight from the engine or through a static cache, as hasAB
 * decides; LoadAsync uses the cache in both cases. The cache holds weak pointers only, so a hit
 * depends on some other owner keeping the asset alive. Update has to be called with the frame
 * times to clear out entries whose asset is gone. The values of AppConst, with its folder paths
 * built on first use, are defined here too.
 */
#include "platform/AssetLoader.h"

#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>

bool AssetLoader::hasAB = false;
float AssetLoader::time = 0;
std::map<std::string, AssetLoader::CachedAsset> AssetLoader::AssetReferences;
std::map<std::string, std::shared_ptr<AssetLoader::Request>> AssetLoader::LoadedAssets;
std::vector<std::string> AssetLoader::UnUsedAssets;

std::shared_ptr<void> AssetLoader::Load(const std::string& path, std::type_index type) {
    if (!hasAB) return engine::Runtime::get().assets().loadUntyped(type, path);
    return loadFromBundle(path, type);
}

namespace {
std::string typeName(std::type_index type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    // __cxa_demangle allocates its result with malloc, so it is released with free once the name
    // is copied; free accepts the null of a failed call.
    std::free(readable);
    return name;
}
}  // namespace

bool AssetLoader::CheckAssetAlive(const CachedAsset& cached) {
    if (cached.asset.expired()) return false;
    // A type the engine has no loader for makes the entry dead even while its asset lives: the
    // next request loads again and the next sweep drops it.
    if (!engine::Runtime::get().assets().loads(cached.type)) {
        engine::Log::error("InVaild Asset Type:{}", typeName(cached.type));
        return false;
    }
    return true;
}

bool AssetLoader::IsA(const std::string& path, const std::shared_ptr<void>& asset, std::type_index type) {
    if (!asset) return false;
    auto it = AssetReferences.find(path);
    // The recorded type applies only if the cache holds this very asset. A path cached as type A
    // and then asked for as B yields the A object, and the false returned here keeps the templates
    // from casting it. The match is exact, so a base class does not pass.
    if (it != AssetReferences.end() && it->second.asset.lock() == asset) return it->second.type == type;
    return true;  // the engine's load by path for that type
}

void AssetLoader::keep(const std::string& path, std::type_index type, std::shared_ptr<void> asset) {
    // A newer request for the path replaces the older, which is released.
    LoadedAssets[path] = std::make_shared<Request>(Request{asset});
    // A failed load leaves an empty weak pointer, which counts as expired, so the next request
    // tries again.
    AssetReferences[path] = CachedAsset{asset, type};
}

std::shared_ptr<void> AssetLoader::loadFromBundle(const std::string& path, std::type_index type) {
    if (auto it = AssetReferences.find(path); it != AssetReferences.end() && CheckAssetAlive(it->second))
        return it->second.asset.lock();
    auto asset = engine::Runtime::get().assets().loadUntyped(type, path);
    keep(path, type, asset);
    return asset;
}

void AssetLoader::LoadAsync(const std::string& path, std::type_index type,
                            std::function<void(std::shared_ptr<void>)> callback) {
    if (auto it = AssetReferences.find(path); it != AssetReferences.end() && CheckAssetAlive(it->second)) {
        // On a hit the callback runs before LoadAsync returns; on a miss it runs later, from the
        // posted task. Callers must cope with both orders.
        if (callback) callback(it->second.asset.lock());
        return;
    }
    // The path and callback are captured by copy, since the caller's own may be gone when the task
    // runs. The task does not look in the cache again, so two misses posted for one path load
    // twice and the later entry stays.
    engine::Runtime::get().postToMainThread([path, type, callback] {
        auto asset = engine::Runtime::get().assets().loadUntyped(type, path);
        keep(path, type, asset);
        if (callback) callback(asset);
    });
}

void AssetLoader::Update(float deltaTime) {
    time += deltaTime;
    if (time < CHECK_INTERVAL) return;
    // The count restarts from zero and the excess is dropped: 9.9 s plus a 0.2 s frame triggers a
    // sweep, and the next comes 10 s after it.
    time = 0;
    // Dead paths are collected first and erased afterwards, because erasing an entry inside this
    // loop would invalidate its iterator.
    for (const auto& [path, ref] : AssetReferences)
        if (!CheckAssetAlive(ref)) UnUsedAssets.push_back(path);
    for (const auto& path : UnUsedAssets) {
        engine::Log::info("卸载无用资源:{}", path);
        AssetReferences.erase(path);
        LoadedAssets.erase(path);
    }
    UnUsedAssets.clear();
}

// The framework constants. The server address is a setting of the build.
bool AppConst::DebugMode = false;
bool AppConst::SimulateMode = false;
bool AppConst::LuaBundleMode = true;
bool AppConst::CheckUpdate = true;
std::vector<std::string> AppConst::LuaBundles = {AppConst::LuaUpdateBundle, AppConst::LuaBaseBundle};
int AppConst::GameFrameRate = 30;
// The server setting must be a string literal, as it is joined to the path at compile time. The
// numbered braces stay in the text for the user of the address to fill in.
std::string AppConst::CDNUrl = RUINFIELD_FRAMEWORK_SERVER "/TarnFramework/cdn/{0}/{1}";
std::string AppConst::BakCDNUrl = RUINFIELD_FRAMEWORK_SERVER "/TarnFramework/cdn/{0}/{1}";
const std::string AppConst::VersionHttpUrl =
    RUINFIELD_FRAMEWORK_SERVER "/TarnFramework/versioncontrol/{0}/{1}?p={2}&v={3}";
const std::string AppConst::BakVersionHttpUrl =
    RUINFIELD_FRAMEWORK_SERVER "/TarnFramework/versioncontrol/{0}/{1}?p={2}&v={3}";
const std::string AppConst::AppDownloadUrl = RUINFIELD_FRAMEWORK_SERVER "/TarnFramework/Applications";
const std::string AppConst::ServerListUrl =
    RUINFIELD_FRAMEWORK_SERVER "/TarnFramework/serverlist/{0}/{1}?p={2}&v={3}";
std::string AppConst::KEY_BASE_APK_VERSION = "__PACKAGE_VERSION__";
std::string AppConst::KEY_APK_BUILD_VERSION = "__PACKAGE_BUILD_VERSION__";
std::string AppConst::KEY_APP_CURRENT_VERSION = "__CURRENT_VERSION__";
std::string AppConst::KEY_CACHE_HOTFIX_VERSION = "__CACHE_HOTFIX_VERSION__";
std::string AppConst::_cachePath, AppConst::_updateCachePath, AppConst::_dataPath;

std::string AppConst::AssetPath() {
    return engine::Runtime::get().app().persistentDataPath.string();
}

const std::string& AppConst::CachePath() {
    // Built on the first call and then kept, so a later change of the persistent data folder is
    // not noticed. The other two folders work alike.
    if (_cachePath.empty()) _cachePath = AssetPath() + "/cache";
    return _cachePath;
}
const std::string& AppConst::UpdateCachePath() {
    if (_updateCachePath.empty()) _updateCachePath = AssetPath() + "/updatecache";
    return _updateCachePath;
}
const std::string& AppConst::DataPath() {
    if (_dataPath.empty()) _dataPath = AssetPath() + "/data";
    return _dataPath;
}
