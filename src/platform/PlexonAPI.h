// Turns configuration table texts, plain or enciphered, into row records and back.
#pragma once

#include "engine/core/Fields.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Analytics properties: text members in the order they were added.
using Properties = std::vector<std::pair<std::string, std::string>>;

// A table text that does not read into its records.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The target type of a read, as in PlexonAPI::Deserialize(TypeOf<std::vector<Row>>, text).
template <class T>
inline constexpr std::type_identity<T> TypeOf{};

// The JSON serializer: fills records from JSON by their field lists and writes them back,
// gathering what did not convert instead of logging it.
class JsonSerializer {
public:
    // False, with the messages, when a value did not convert; members without a field are
    // passed over.
    bool Read(const engine::Json& j, const engine::FieldCodec& codec, void* target,
              std::string& messages) const;
    bool Write(engine::Json& j, const engine::FieldCodec& codec, const void* value,
               std::string& messages) const;
};

class PlexonAPI {
public:
    // Deciphers the text with the table key when it is enciphered, parses it and fills a
    // `type` (a list of rows takes a JSON array, a record a JSON object). Members without a
    // field are passed over; a value that does not convert throws TableError with the messages.
    template <class T>
    static T Deserialize(std::type_identity<T> type, const std::string& serializedState) {
        (void)type;
        T value{};
        deserializeInto(serializedState, engine::Codec<T>::get(), &value, true);
        return value;
    }
    // Parses plain text into a new T; values that do not convert are passed over.
    template <class T>
    static T Deserialize(const std::string& jsonStr) {
        T value{};
        deserializeInto(jsonStr, engine::Codec<T>::get(), &value, false);
        return value;
    }
    // Compact (or indented) JSON of a record, enciphered with the table key when asked.
    template <class T>
    static std::string Serialize(const T& value, bool isPretty, bool isEncryption) {
        return serializeFrom(engine::Codec<T>::get(), &value, isPretty, isEncryption);
    }
    // A JSON object of text members in their order, e.g. {"join":"3"}.
    static std::string Serialize(const Properties& value, bool isPretty, bool isEncryption);

    // The table key, a setting of the build.
    static const std::string& TableKey();

    // Shared by every call; used on the main thread only.
    static const JsonSerializer _serializer;

private:
    static void deserializeInto(const std::string& text, const engine::FieldCodec& codec, void* target,
                                bool strict);
    static std::string serializeFrom(const engine::FieldCodec& codec, const void* value, bool isPretty,
                                     bool isEncryption);
};
