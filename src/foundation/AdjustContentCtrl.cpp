#include "foundation/AdjustContentCtrl.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

#include <nlohmann/json.hpp>

namespace Foundation {
namespace {
int intOf(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || it->is_null()) return 0;
    if (it->is_number_integer()) return it->get<int>();
    if (it->is_string()) return std::stoi(it->get<std::string>());
    throw std::invalid_argument(std::string("not a number: ") + key);
}
std::optional<std::string> textOf(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw std::invalid_argument(std::string("not a text: ") + key);
    return it->get<std::string>();
}
}  // namespace

void AdjustContentCtrl::ReadFile() {
    _adjustDataList.clear();
    _adjustDataDic.clear();
    std::optional<std::string> text;
    if (reader_) {
        text = reader_(kTablePath);
    } else if (engine::Runtime* rt = engine::Runtime::tryGet()) {
        text = rt->assets().loadText(kTablePath);
    }
    // A missing or unreadable table leaves no milestones to report.
    if (!text) {
        engine::Log::error("读取配置文件{}失败：{}", kTablePath, "not found");
        return;
    }
    try {
        const nlohmann::json rows = nlohmann::json::parse(*text);
        if (!rows.is_array()) throw std::invalid_argument("not a list of rows");
        std::vector<AdjustContentData> list;
        for (const auto& row : rows) {
            if (!row.is_object()) throw std::invalid_argument("a row is not an object");
            AdjustContentData d;
            d.Id = intOf(row, "Id");
            d.Type = intOf(row, "Type");
            d.Parameter1 = intOf(row, "Parameter1");
            d.Parameter2 = intOf(row, "Parameter2");
            d.IOSToken = textOf(row, "IOSToken");
            d.AndroidToken = textOf(row, "AndroidToken");
            d.FireBaseCategory = textOf(row, "FireBaseCategory");
            list.push_back(std::move(d));
        }
        _adjustDataList = std::move(list);
    } catch (const std::exception& e) {
        engine::Log::error("读取配置文件{}失败：{}", kTablePath, e.what());
        return;
    }
    for (std::size_t i = 0; i < _adjustDataList.size(); ++i)
        _adjustDataDic[static_cast<AdjustContentType>(_adjustDataList[i].Type)].push_back(i);
}

const AdjustContentData* AdjustContentCtrl::GetAdjustData(AdjustContentType type, int param1,
                                                          int param2) const {
    auto it = _adjustDataDic.find(type);
    if (it == _adjustDataDic.end()) return nullptr;
    for (std::size_t i : it->second) {
        const AdjustContentData& d = _adjustDataList[i];
        if (d.Parameter1 == param1 && d.Parameter2 == param2) return &d;
    }
    return nullptr;
}

void AdjustContentCtrl::Check(AdjustContentType type, int param1, int param2, bool isSetOrderId) {
    const AdjustContentData* d = GetAdjustData(type, param1, param2);
    if (!d || !d->AndroidToken || d->AndroidToken->empty()) return;
    IAttributionSink& sink = sink_ ? *sink_ : static_cast<IAttributionSink&>(recorded_);
    sink.AdjustEvent(*d->AndroidToken, isSetOrderId);
    sink.AboutFirebase(d->FireBaseCategory, std::nullopt, std::nullopt);
}

std::optional<std::string> AdjustContentCtrl::GetToken(AdjustContentType type, int param1, int param2) const {
    if (!_adjustDataDic.contains(type)) return std::nullopt;
    const AdjustContentData* d = GetAdjustData(type, param1, param2);
    if (!d) return std::string();
    return d->AndroidToken;
}

}  // namespace Foundation
