/*
 * Turns resource paths into files under the content root, and files into bytes, text, JSON or
 * typed assets. The byte, text and JSON loaders build on one another and go through resolve(), so
 * the path checks and the report of a missing file sit in one place. JSON and typed assets share
 * one cache keyed by type and path, while bytes and text are read from disk on each call.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

Assets::Assets(fs::path contentRoot) : root_(fs::weakly_canonical(std::move(contentRoot))) {}

std::optional<fs::path> Assets::resolve(std::string_view path,
                                        std::initializer_list<std::string_view> extensions) const {
    if (path.empty()) return std::nullopt;
    const fs::path rel(path);
    // Joining an absolute path with / would replace root_ altogether.
    if (rel.is_absolute()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    const fs::path base = root_ / rel;
    std::error_code ec;
    if (rel.has_extension() && fs::is_regular_file(base, ec)) return base;
    for (auto ext : extensions) {
        fs::path candidate = base;
        // Appended rather than substituted: "level.1" is tried as "level.1.json", so a dot inside
        // a name does no harm.
        candidate += ext;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

bool Assets::exists(std::string_view path, std::initializer_list<std::string_view> extensions) const {
    return resolve(path, extensions).has_value();
}

std::optional<std::vector<unsigned char>> Assets::loadBytes(
    std::string_view path, std::initializer_list<std::string_view> extensions) {
    auto file = resolve(path, extensions);
    if (!file) {
        reportMissing(path);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        reportMissing(path);
        return std::nullopt;
    }
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> Assets::loadText(std::string_view path,
                                            std::initializer_list<std::string_view> extensions) {
    auto bytes = loadBytes(path, extensions);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::shared_ptr<const nlohmann::json> Assets::loadJson(std::string_view path) {
    const auto key = std::make_pair(std::type_index(typeid(nlohmann::json)), std::string(path));
    if (auto it = cache_.find(key); it != cache_.end())
        return std::static_pointer_cast<const nlohmann::json>(it->second);
    auto text = loadText(path, {".json"});
    if (!text) return nullptr;
    try {
        auto j = std::make_shared<nlohmann::json>(nlohmann::json::parse(*text));
        cache_[key] = j;
        return j;
    } catch (const nlohmann::json::exception& e) {
        Log::error("{}.json: {}", path, e.what());
        return nullptr;
    }
}

std::shared_ptr<void> Assets::loadAny(std::type_index type, std::string_view path) {
    const auto key = std::make_pair(type, std::string(path));
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto loader = loaders_.find(type);
    if (loader == loaders_.end()) {
        Log::error("no loader for the asset type of '{}'", path);
        return nullptr;
    }
    auto asset = loader->second(*this, path);
    // The loader may load other assets through *this and so change the cache, hence the fresh
    // look-up by key. A null result is not kept, so the loader runs again on the next request.
    if (asset) cache_[key] = asset;
    return asset;
}

std::size_t Assets::releaseUnused() {
    std::size_t n = 0;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A count of one is the cache's own reference. Erasing an asset may free others that it
        // held; one already passed in this walk stays until the next call.
        if (it->second.use_count() == 1) {
            it = cache_.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

void Assets::reportMissing(std::string_view path) {
    // reported_ is not emptied by takeMissing(), so a path already handed out is not listed again.
    if (!reported_.emplace(path).second) return;
    missing_.emplace_back(path);
    Log::error("resource not found: {}", path);
}

std::vector<std::string> Assets::takeMissing() {
    return std::exchange(missing_, {});
}

}  // namespace engine
