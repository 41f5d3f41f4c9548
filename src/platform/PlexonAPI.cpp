/*
 * Converts between JSON text and records through field codecs, with an optional DES layer around
 * the text. A strict read deciphers first and throws TableError on bad JSON or a value that does
 * not convert; a lenient read takes plain text and keeps what it could fill. Conversion messages
 * collect in a string that the caller owns.
 */
#include "platform/PlexonAPI.h"

#include "platform/StringEncryption.h"

#include <nlohmann/json.hpp>

namespace {

// Gathers the messages of a conversion instead of logging them.
class TableContext final : public engine::FieldContext {
public:
    explicit TableContext(std::string& messages) : messages(messages) { ignoreUnknownFields = true; }
    void error(std::string_view message) override {
        ++errors;
        // Two failures read as "place: message; place: message"; the separator is left out before
        // the first.
        messages += (messages.empty() ? "" : "; ") + place() + ": " + std::string(message);
    }
    std::string& messages;
};

}  // namespace

const JsonSerializer PlexonAPI::_serializer;

bool JsonSerializer::Read(const engine::Json& j, const engine::FieldCodec& codec, void* target,
                          std::string& messages) const {
    TableContext ctx(messages);
    codec.read(j, target, ctx);
    return ctx.errors == 0;
}

bool JsonSerializer::Write(engine::Json& j, const engine::FieldCodec& codec, const void* value,
                           std::string& messages) const {
    TableContext ctx(messages);
    codec.write(j, value, ctx);
    return ctx.errors == 0;
}

const std::string& PlexonAPI::TableKey() {
    static const std::string key = RUINFIELD_TABLE_KEY;
    return key;
}

void PlexonAPI::deserializeInto(const std::string& text, const engine::FieldCodec& codec, void* target,
                                bool strict) {
    const std::string plain = strict ? StringEncryption::DecryptDES(text, TableKey()) : text;
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(plain);
    } catch (const nlohmann::json::exception& e) {
        if (strict) throw TableError(e.what());
        // Lenient: text that is not JSON leaves the target with its initial values.
        return;
    }
    std::string messages;
    if (!_serializer.Read(j, codec, target, messages) && strict) throw TableError(messages);
}

std::string PlexonAPI::serializeFrom(const engine::FieldCodec& codec, const void* value, bool isPretty,
                                     bool isEncryption) {
    nlohmann::json j;
    std::string messages;
    // Unlike reading, writing has no lenient mode: any value that fails to convert throws.
    if (!_serializer.Write(j, codec, value, messages)) throw TableError(messages);
    std::string text = isPretty ? j.dump(4) : j.dump();
    return isEncryption ? StringEncryption::EncryptDES(text, TableKey()) : text;
}

std::string PlexonAPI::Serialize(const Properties& value, bool isPretty, bool isEncryption) {
    // The ordered type keeps insertion order, where plain nlohmann::json would sort the names. A
    // repeated name keeps its first position and takes the last value.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [k, v] : value) j[k] = v;
    std::string text = isPretty ? j.dump(4) : j.dump();
    return isEncryption ? StringEncryption::EncryptDES(text, TableKey()) : text;
}
