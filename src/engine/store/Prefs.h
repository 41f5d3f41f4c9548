// The preference store: small values by key, kept in one JSON file in the data folder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class Prefs {
public:
    using Value = std::variant<int, float, std::string>;

    // With an empty path the store lives in memory only.
    explicit Prefs(std::filesystem::path file = {});

    void setInt(const std::string& key, int v) { values_[key] = v; }
    void setFloat(const std::string& key, float v) { values_[key] = v; }
    void setString(const std::string& key, std::string v) { values_[key] = std::move(v); }
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    void deleteKey(const std::string& key) { values_.erase(key); }
    void deleteAll() { values_.clear(); }

    // Writes the file through a temporary one; false (and a logged error) when it cannot.
    bool save() const;

private:
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
};

}  // namespace engine
