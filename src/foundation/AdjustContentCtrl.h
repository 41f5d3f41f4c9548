// Attribution reports of player milestones.
//
// The table "JsonData/AdjustContentData" gives, per milestone kind and parameters, the token to
// report and an analytics category. A matching row with a token goes to the attribution sink
// twice, through the platform: as an attribution event and as a category event.
#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singleton.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

enum class AdjustContentType : int {
    None = 0,
    SecondDayLogin = 1,
    PassLevel = 2,
    FirstDayWatchAd = 3,
    SecondDayWatchAd = 4,
    ThirdDayLogin = 5,
    SeventhDayLogin = 6,
    FirstDayGameTime = 7,
    SecondDayGameTime = 8,
};

struct AdjustContentData {
    int Id = 0;
    int Type = 0;
    int Parameter1 = 0;
    int Parameter2 = 0;
    std::optional<std::string> IOSToken;
    std::optional<std::string> AndroidToken;
    std::optional<std::string> FireBaseCategory;

    static void describe(engine::Fields<AdjustContentData>& f) {
        f("Id", &AdjustContentData::Id)("Type", &AdjustContentData::Type)(
            "Parameter1", &AdjustContentData::Parameter1)("Parameter2", &AdjustContentData::Parameter2)(
            "IOSToken", &AdjustContentData::IOSToken)("AndroidToken", &AdjustContentData::AndroidToken)(
            "FireBaseCategory", &AdjustContentData::FireBaseCategory);
    }
};

class AdjustContentCtrl : public Singleton<AdjustContentCtrl> {
public:
    static constexpr std::string_view kTablePath = "JsonData/AdjustContentData";

    void Init() override { ReadFile(); }
    void Check(AdjustContentType adjustContentType, int param1, int param2, bool isSetOrderId);
    // The matching row's token: none when the kind has no rows, empty when none matches.
    std::optional<std::string> GetToken(AdjustContentType adjustContentType, int param1, int param2) const;

    const std::vector<AdjustContentData>& Rows() const { return _adjustDataList; }

private:
    void ReadFile();
    const AdjustContentData* GetAdjustData(AdjustContentType type, int param1, int param2) const;

    std::vector<AdjustContentData> _adjustDataList;
    std::map<AdjustContentType, std::vector<std::size_t>> _adjustDataDic;
};

}  // namespace Foundation
