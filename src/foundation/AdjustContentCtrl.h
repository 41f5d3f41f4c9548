// Attribution reports of player milestones.
//
// The table "JsonData/AdjustContentData" gives, per milestone kind and parameters, the token to
// report and an analytics category. A matching row with a token goes to the attribution sink
// twice: as an attribution event and as a category event. The platform layer supplies the
// sink; until it does, the calls are recorded.
#pragma once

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
};

// Where attribution and category events go: the platform bridge.
class IAttributionSink {
  public:
    virtual ~IAttributionSink() = default;
    virtual void AdjustEvent(const std::string& token, bool isSetOrderId) = 0;
    virtual void AboutFirebase(const std::optional<std::string>& category,
                               const std::optional<std::string>& action,
                               const std::optional<std::string>& label) = 0;
};

// Keeps every call, in order.
class RecordingAttributionSink : public IAttributionSink {
  public:
    struct Call {
        std::string kind;  // "AdjustEvent" or "AboutFirebase"
        std::string token;
        bool isSetOrderId = false;
        std::optional<std::string> category, action, label;
    };
    void AdjustEvent(const std::string& token, bool isSetOrderId) override {
        calls.push_back({"AdjustEvent", token, isSetOrderId, {}, {}, {}});
    }
    void AboutFirebase(const std::optional<std::string>& category, const std::optional<std::string>& action,
                       const std::optional<std::string>& label) override {
        calls.push_back({"AboutFirebase", {}, false, category, action, label});
    }
    std::vector<Call> calls;
};

class AdjustContentCtrl : public Singleton<AdjustContentCtrl> {
  public:
    using TableReader = std::function<std::optional<std::string>(std::string_view path)>;
    static constexpr std::string_view kTablePath = "JsonData/AdjustContentData";

    void Init() override { ReadFile(); }
    void Check(AdjustContentType adjustContentType, int param1, int param2, bool isSetOrderId);
    // The matching row's token: none when the kind has no rows, empty when none matches.
    std::optional<std::string> GetToken(AdjustContentType adjustContentType, int param1, int param2) const;

    // The sink the platform layer wires once; null returns to recording.
    void SetSink(IAttributionSink* sink) { sink_ = sink; }
    RecordingAttributionSink& Recorded() { return recorded_; }
    // How the table's text is read; by default from the content by resource path.
    void SetTableReader(TableReader reader) { reader_ = std::move(reader); }

    const std::vector<AdjustContentData>& Rows() const { return _adjustDataList; }

  private:
    void ReadFile();
    const AdjustContentData* GetAdjustData(AdjustContentType type, int param1, int param2) const;

    std::vector<AdjustContentData> _adjustDataList;
    std::map<AdjustContentType, std::vector<std::size_t>> _adjustDataDic;
    IAttributionSink* sink_ = nullptr;
    RecordingAttributionSink recorded_;
    TableReader reader_;
};

}  // namespace Foundation
