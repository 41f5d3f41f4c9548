/*
 * Looks up milestone rows by kind and two parameters and reports the token of the matching row to
 * the platform. Init() reads the table once into a list and groups row positions by kind; Check
 * and GetToken then search just the group of their kind. If the table cannot be read, both
 * containers stay empty and lookups find nothing.
 */
#include "foundation/AdjustContentCtrl.h"

#include "engine/core/Log.h"
#include "platform/AssetLoader.h"
#include "platform/PlatformFactory.h"
#include "platform/PlexonAPI.h"

namespace Foundation {

// Both containers are cleared together, since the index holds positions in the list and would be
// wrong for a different one.
void AdjustContentCtrl::ReadFile() {
    _adjustDataList.clear();
    _adjustDataDic.clear();
    // A missing or unreadable table leaves no milestones to report.
    auto text = AssetLoader::Load<engine::TextAsset>(std::string(kTablePath));
    if (!text) {
        engine::Log::error("读取配置文件{}失败：{}", kTablePath, "not found");
        return;
    }
    try {
        _adjustDataList = PlexonAPI::Deserialize(TypeOf<std::vector<AdjustContentData>>, text->text);
    } catch (const TableError& e) {
        engine::Log::error("读取配置文件{}失败：{}", kTablePath, e.what());
        return;
    }
    // Rows 0 and 2 of the same Type give that kind the positions {0, 2}, so table order is kept
    // within a kind.
    for (std::size_t i = 0; i < _adjustDataList.size(); ++i)
        _adjustDataDic[static_cast<AdjustContentType>(_adjustDataList[i].Type)].push_back(i);
}

// Both parameters must be equal, and the first matching row in table order wins. The pointer
// refers into the list and is good until the next ReadFile.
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
    // AndroidToken alone decides whether anything is reported; a missing category does not hold
    // back either event.
    if (!d || !d->AndroidToken || d->AndroidToken->empty()) return;
    PlatformFactory& platform = PlatformFactory::Instance();
    platform.AdjustEvent(*d->AndroidToken, isSetOrderId);
    platform.AboutFirebase(d->FireBaseCategory.value_or(std::string()), {}, {});
}

std::optional<std::string> AdjustContentCtrl::GetToken(AdjustContentType type, int param1, int param2) const {
    if (!_adjustDataDic.contains(type)) return std::nullopt;
    const AdjustContentData* d = GetAdjustData(type, param1, param2);
    if (!d) return std::string();
    // A matching row that has no token also gives nullopt, the same answer as a kind without rows.
    return d->AndroidToken;
}

}  // namespace Foundation
