#include "platform/PlexonAPI.h"

#include "platform/StringEncryption.h"

#include <nlohmann/json.hpp>

namespace {

// Gathers the messages of a conversion instead of logging them.
class TableContext final : public engine::FieldContext {
public:
    void error(std::string_view message) override {
        ++errors;
        messages += (messages.empty() ? "" : "; ") + place() + ": " + std::string(message);
    }
    std::string messages;
};

}  // namespace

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
        return;
    }
    TableContext ctx;
    ctx.ignoreUnknownFields = true;
    codec.read(j, target, ctx);
    if (strict && ctx.errors > 0) throw TableError(ctx.messages);
}

std::string PlexonAPI::serializeFrom(const engine::FieldCodec& codec, const void* value, bool isPretty,
                                     bool isEncryption) {
    TableContext ctx;
    nlohmann::json j;
    codec.write(j, value, ctx);
    if (ctx.errors > 0) throw TableError(ctx.messages);
    std::string text = isPretty ? j.dump(4) : j.dump();
    return isEncryption ? StringEncryption::EncryptDES(text, TableKey()) : text;
}

std::string PlexonAPI::Serialize(const Properties& value, bool isPretty, bool isEncryption) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [k, v] : value) j[k] = v;
    std::string text = isPretty ? j.dump(4) : j.dump();
    return isEncryption ? StringEncryption::EncryptDES(text, TableKey()) : text;
}
