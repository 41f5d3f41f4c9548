// Loading of packaged content by resource path.
//
// The path "JsonData/StageConfig" names content/JsonData/StageConfig.json; a path may also
// carry its own extension. Loaded assets are cached by path and type, shared while anything
// holds them, and dropped by releaseUnused() once only the cache does.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// A text resource: a table, a tuning record, a script.
struct TextAsset {
    std::string text;
};

class Assets {
public:
    explicit Assets(std::filesystem::path contentRoot);

    const std::filesystem::path& root() const { return root_; }

    // The file behind a resource path, trying the extensions in order when the path has
    // none. Paths that climb out of the content folder are refused.
    std::optional<std::filesystem::path> resolve(std::string_view path,
                                                 std::initializer_list<std::string_view> extensions) const;
    bool exists(std::string_view path, std::initializer_list<std::string_view> extensions) const;

    std::optional<std::string> loadText(std::string_view path,
                                        std::initializer_list<std::string_view> extensions = {".json",
                                                                                              ".txt"});
    std::optional<std::vector<unsigned char>> loadBytes(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions);
    // Parses JSON; a missing file or a syntax error is logged with the file's name and place.
    std::shared_ptr<const nlohmann::json> loadJson(std::string_view path);

    // A typed asset made by the loader registered for T, cached by path.
    template <class T>
    std::shared_ptr<T> load(std::string_view path) {
        return std::static_pointer_cast<T>(loadAny(typeid(T), path));
    }
    template <class T>
    void registerLoader(std::function<std::shared_ptr<T>(Assets&, std::string_view)> loader) {
        loaders_[typeid(T)] = [loader](Assets& a, std::string_view p) -> std::shared_ptr<void> {
            return loader(a, p);
        };
    }
    // Puts an asset made in memory under a path.
    template <class T>
    void put(std::string_view path, std::shared_ptr<T> asset) {
        cache_[{typeid(T), std::string(path)}] = std::move(asset);
    }

    // A cached or freshly loaded asset of a type known only at run time.
    std::shared_ptr<void> loadUntyped(std::type_index type, std::string_view path) {
        return loadAny(type, path);
    }

    // Whether assets of `type` can be loaded (a loader is registered for it).
    bool loads(std::type_index type) const { return loaders_.count(type) != 0; }
    // Whether `asset` is what the cache holds at `path` as a `type`: a typed look-up over an
    // untyped store asks this before it casts.
    bool holds(std::type_index type, std::string_view path, const void* asset) const {
        auto it = cache_.find({type, std::string(path)});
        return asset && it != cache_.end() && it->second.get() == asset;
    }

    // Drops every cached asset that nothing else holds; returns how many.
    std::size_t releaseUnused();
    std::size_t cachedCount() const { return cache_.size(); }

    // Resources asked for and not found, since the last call. Each path is reported (and
    // logged) once: the copies of a pooled template ask for the same missing part one by one.
    std::vector<std::string> takeMissing();

private:
    std::shared_ptr<void> loadAny(std::type_index type, std::string_view path);
    void reportMissing(std::string_view path);

    std::filesystem::path root_;
    using Loader = std::function<std::shared_ptr<void>(Assets&, std::string_view)>;
    std::map<std::type_index, Loader> loaders_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
    std::vector<std::string> missing_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
