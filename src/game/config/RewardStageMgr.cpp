/*
 * Turns three config tables into lookup maps and joins two of them, so that a stage's layout comes
 * back as parsed numbers instead of text. Init reads the crate kinds and the groups first, then
 * builds each stage by resolving its group keys through GetRewardItemArrConfig. Bad text raises
 * exceptions in the small parsers, which ReadStageLayouts catches and logs. The getters hand out
 * pointers into the maps owned by the manager, null for an unknown key.
 */
#include "game/config/RewardStageMgr.h"

#include "foundation/StringUtils.h"
#include "game/config/Files.h"
#include "game/config/MoneyTexts.h"
#include "platform/TableReader.h"

#include <stdexcept>

namespace Ruinfield {

namespace {

// Split at each separator, empty parts kept: "1:2," names a group with an empty entry.
std::vector<std::string> split(const std::string& text, char separator) {
    // The view points at the by-value parameter, so it holds for the duration of this call and
    // must not be kept.
    return StringUtils::GetString2Array(text, std::string_view(&separator, 1));
}

// The text as an integer, white space around it allowed; throws for anything else.
int toInt(const std::string& text) {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    // std::stoi stops quietly at the first character it cannot use, so the rest is checked here:
    // "12 " gives 12, "12a" throws. Text without a leading number has already thrown inside
    // std::stoi.
    if (text.find_first_not_of(" \t\r\n", used) != std::string::npos)
        throw std::invalid_argument("\"" + text + "\" is no whole number");
    return value;
}

}  // namespace

void RewardItemConfig::describe(engine::Fields<RewardItemConfig>& f) {
    using R = RewardItemConfig;
    f("id", &R::id)("health", &R::health)("rewardType", &R::rewardType)("reward", &R::reward)(
        "prefabName", &R::prefabName)("height", &R::height);
}

void RewardItemArrConfig::describe(engine::Fields<RewardItemArrConfig>& f) {
    f("id", &RewardItemArrConfig::id)("array", &RewardItemArrConfig::array);
}

void RewardStageConfig::describe(engine::Fields<RewardStageConfig>& f) {
    using R = RewardStageConfig;
    f("stageId", &R::stageId)("rewardItemArr", &R::rewardItemArr)("row", &R::row)("rowOffset", &R::rowOffset)(
        "colOffset", &R::colOffset)("camMoveSpeed", &R::camMoveSpeed);
}

void RewardArrData::Init(const RewardItemArrConfig& config) {
    id = config.id;
    // Entries are appended below, so a second Init would otherwise add to the first one's.
    itemDataArr.clear();
    for (const std::string& entry : split(config.array, ',')) {
        // The kind and the count are the first two fields; more are ignored.
        const auto parts = split(entry, ':');
        // An empty entry, as a trailing comma leaves, has fewer than two fields and throws as
        // well. "3:10,4:5" gives kind 3 ten times, then kind 4 five times.
        if (parts.size() < 2) throw std::invalid_argument("\"" + entry + "\" is not kind:count");
        itemDataArr.push_back({toInt(parts[0]), toInt(parts[1])});
    }
}

void RewardStageData::Init(const RewardStageConfig& config, std::vector<RewardArrData> rewardArr) {
    stageId = config.stageId;
    itemDataArr = std::move(rewardArr);
    row = config.row;
    rowOffset = config.rowOffset;
    colOffset = config.colOffset;
    camMoveSpeed = config.camMoveSpeed;
}

void RewardStageMgr::Init() {
    ReadCrateKinds();
    // Must come before ReadStageLayouts, which looks up every group key in this map; with the map
    // empty the first key would throw.
    TableReader::TryReadKeyed(Files::rewardItemArrConfig, &RewardItemArrConfig::id, _rewardItemArrDic);
    ReadStageLayouts();
}

void RewardStageMgr::ReadCrateKinds() {
    std::vector<RewardItemConfig> rows;
    if (!TableReader::TryReadRows(Files::rewardItemConfig, rows)) return;
    // The check runs before the rows are keyed, so the map is built from rows that have been
    // through it.
    CheckMoneyTexts(Files::rewardItemConfig, rows, {{"reward", &RewardItemConfig::reward}});
    try {
        // If keying throws, the assignment does not happen and the map keeps what it held.
        _rewardItemConfigDic = TableReader::KeyRows(Files::rewardItemConfig, rows, &RewardItemConfig::id);
    } catch (const TableReadError& e) {
        TableReader::LogFailure(e);
    }
}

void RewardStageMgr::ReadStageLayouts() {
    std::vector<RewardStageConfig> rows;
    if (!TableReader::TryReadRows(Files::rewardStageConfig, rows)) return;
    // One try spans the whole loop: the first row that throws ends the reading. Layouts of earlier
    // rows stay, later rows are not reached.
    try {
        for (const RewardStageConfig& row : rows) {
            // The record is in the map before its layout is built, as the rows before it are.
            RewardStageData& data = _rewardStageDataDic[row.stageId];
            std::vector<RewardArrData> groups;
            // The order of the keys becomes the order of the groups, and a key listed twice gives
            // two groups.
            for (const std::string& key : split(row.rewardItemArr, ',')) {
                const int id = toInt(key);
                const RewardItemArrConfig* group = GetRewardItemArrConfig(id);
                if (!group) throw std::invalid_argument("no crate group " + key);
                RewardArrData arr;
                arr.Init(*group);
                groups.push_back(std::move(arr));
            }
            // The groups are moved in after every key has resolved, so the record never holds part
            // of a row's list.
            data.Init(row, std::move(groups));
        }
    } catch (const std::exception& e) {
        // The parsers throw standard exceptions that do not know the table; wrapping the text adds
        // its path to the log.
        TableReader::LogFailure(TableReadError(Files::rewardStageConfig, e.what()));
    }
}

const RewardStageData* RewardStageMgr::GetRewardStageData(int stageId) const {
    auto it = _rewardStageDataDic.find(stageId);
    return it == _rewardStageDataDic.end() ? nullptr : &it->second;
}

const RewardItemConfig* RewardStageMgr::GetRewardItemConfig(int id) const {
    auto it = _rewardItemConfigDic.find(id);
    return it == _rewardItemConfigDic.end() ? nullptr : &it->second;
}

const RewardItemArrConfig* RewardStageMgr::GetRewardItemArrConfig(int id) const {
    auto it = _rewardItemArrDic.find(id);
    return it == _rewardItemArrDic.end() ? nullptr : &it->second;
}

}  // namespace Ruinfield
