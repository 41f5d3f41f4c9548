/*
 * Loads a JSON file of numbers and strings into a typed map once, at construction, and writes the
 * whole map back when save() is called. Between the two, reads and writes touch memory only, so a
 * change that is not saved is lost with the object. The type stored under a key matters: each
 * getter answers with its fallback when the key holds another type.
 */
#include "engine/store/Prefs.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace engine {

// An empty path or a file that cannot be opened leaves the map empty without an error. Parsing
// finishes before the first value is stored, so malformed JSON leaves no half-filled map.
Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) return;
    std::ifstream in(file_);
    if (!in) return;
    try {
        const auto j = nlohmann::json::parse(in);
        for (const auto& [k, v] : j.items()) {
            // Integers are tested first because is_number() is true for them too: 3 loads as int,
            // 3.0 as float. Booleans, nulls, arrays and objects are dropped.
            if (v.is_number_integer()) {
                values_[k] = v.get<int>();
            } else if (v.is_number()) {
                values_[k] = v.get<float>();
            } else if (v.is_string()) {
                values_[k] = v.get<std::string>();
            }
        }
    } catch (const std::exception& e) {
        Log::error("{}: unreadable preferences, starting empty: {}", file_.string(), e.what());
    }
}

// No conversion takes place: a key set with setFloat gives the fallback here, even for a whole
// number such as 2.0.
int Prefs::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float Prefs::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

bool Prefs::save() const {
    if (file_.empty()) return true;
    std::error_code ec;
    if (values_.empty()) {
        // No file for no preferences; one left from before would bring deleted ones back.
        std::filesystem::remove(file_, ec);
        return true;
    }
    nlohmann::json j = nlohmann::json::object();
    for (const auto& entry : values_) {
        const std::string& key = entry.first;
        // Each value goes out with its own JSON type, which the constructor relies on to choose
        // int, float or string at the next load.
        std::visit([&j, &key](const auto& x) { j[key] = x; }, entry.second);
    }
    std::filesystem::create_directories(file_.parent_path(), ec);
    auto tmp = file_;
    tmp += ".tmp";
    {
        // The inner scope closes the stream before the rename. A failed write returns here, with
        // the previous file still untouched.
        std::ofstream out(tmp, std::ios::trunc);
        out << j.dump(2);
        if (!out.flush()) {
            Log::error("{}: cannot write preferences", tmp.string());
            return false;
        }
    }
    std::filesystem::rename(tmp, file_, ec);
    if (ec) {
        Log::error("{}: cannot write preferences: {}", file_.string(), ec.message());
        return false;
    }
    return true;
}

}  // namespace engine
