// Reads the configuration tables: a packaged text holding one list of rows.
//
// The strict forms throw TableReadError, which names the table, for a table that is missing,
// does not decode or repeats a key; the guarded forms log that as a failed table read and
// leave what they fill untouched.
#pragma once

#include "platform/PlexonAPI.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class TableReadError : public std::runtime_error {
public:
    TableReadError(std::string path, const std::string& why)
        : std::runtime_error(why), path_(std::move(path)) {}
    // The table's resource path, such as "JsonData/StageConfig".
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

namespace TableReader {

// The text of the table at `path`; throws when there is none.
std::string ReadText(const std::string& path);
// Given each table's text as it is read; tools that change a table for a run set it.
inline std::function<void(const std::string& path, std::string& text)> OnTableText;
// Logs the failed read of a guarded table.
void LogFailure(const TableReadError& e);

template <class Row>
std::vector<Row> ReadRows(const std::string& path) {
    const std::string text = ReadText(path);
    try {
        return PlexonAPI::Deserialize(TypeOf<std::vector<Row>>, text);
    } catch (const TableError& e) {
        throw TableReadError(path, e.what());
    }
}

// Rows of the table at `path` by their key field; a repeated key throws.
template <class Key, class Row>
std::map<Key, Row> KeyRows(const std::string& path, const std::vector<Row>& list, Key Row::*key) {
    std::map<Key, Row> rows;
    for (const Row& row : list) {
        const Key k = row.*key;
        if (!rows.emplace(k, row).second) {
            if constexpr (std::is_same_v<Key, std::string>)
                throw TableReadError(path, "the key \"" + k + "\" stands twice");
            else
                throw TableReadError(
                    path, "the key " + std::to_string(static_cast<long long>(k)) + " stands twice");
        }
    }
    return rows;
}

// The rows by their key field; a repeated key throws.
template <class Key, class Row>
std::map<Key, Row> ReadKeyed(const std::string& path, Key Row::*key) {
    return KeyRows(path, ReadRows<Row>(path), key);
}

// Guarded forms: true when `into` was replaced.
template <class Row>
bool TryReadRows(const std::string& path, std::vector<Row>& into) {
    try {
        into = ReadRows<Row>(path);
        return true;
    } catch (const TableReadError& e) {
        LogFailure(e);
        return false;
    }
}

template <class Key, class Row>
bool TryReadKeyed(const std::string& path, Key Row::*key, std::map<Key, Row>& into) {
    try {
        into = ReadKeyed(path, key);
        return true;
    } catch (const TableReadError& e) {
        LogFailure(e);
        return false;
    }
}

}  // namespace TableReader
