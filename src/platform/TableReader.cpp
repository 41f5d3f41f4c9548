/*
 * Fetches table text through AssetLoader, passes it through OnTableText when that is set, and logs
 * failed reads.
 */
#include "platform/TableReader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "platform/AssetLoader.h"

namespace TableReader {

std::string ReadText(const std::string& path) {
    auto text = AssetLoader::Load<engine::TextAsset>(path);
    if (!text) throw TableReadError(path, "no such table");
    if (!OnTableText) return text->text;
    // The hook edits a copy, leaving the asset's own text alone.
    std::string changed = text->text;
    OnTableText(path, changed);
    return changed;
}

void LogFailure(const TableReadError& e) {
    engine::Log::error("读取配置文件{}失败：{}", e.path(), e.what());
}

}  // namespace TableReader
