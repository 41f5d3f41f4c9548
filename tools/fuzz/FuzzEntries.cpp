/*
 * Turns raw fuzzer bytes into calls on the game's readers: the save store and record fitting, the
 * table decoder, and the socket frame buffer. Input that a reader refuses in its expected way ends
 * quietly, while an unexpected exception or a failed consistency check ends the process, which is
 * how a finding shows. The save entry relies on game tables that are loaded once and kept for
 * later inputs; its file is made afresh for each input. The other two entries work purely in
 * memory.
 */
#include "FuzzEntries.h"

#include "app/lib/ConfigStep.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "foundation/AdjustContentCtrl.h"
#include "foundation/DateTime.h"
#include "framework/net/DataBuffer.h"
#include "game/config/AttackPropertiesMgr.h"
#include "game/config/BuildingMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/config/FlyerMgr.h"
#include "game/config/GuideMgr.h"
#include "game/config/NotificationInfoMgr.h"
#include "game/config/QuestConfigTaskMgr.h"
#include "game/config/RewardStageMgr.h"
#include "game/config/SceneConfigMgr.h"
#include "game/config/ShopGoodsMgr.h"
#include "game/config/SkillMgr.h"
#include "game/config/StageMgr.h"
#include "game/config/UnitConvertMgr.h"
#include "game/config/UpItemConfigMgr.h"
#include "game/config/WeaponMgr.h"
#include "game/player/Player.h"
#include "game/player/PlayerRecordCheck.h"
#include "platform/PlexonAPI.h"
#include "platform/SaveFileStore.h"
#include "ui/LanguageCtrl.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace ruinfield::fuzz {

namespace {

using namespace Ruinfield;
using ruinfield::runConfigStep;

// The game's own tables, read once, so that the record is fitted to what the game ships.
struct Tables {
    // The runtime has to exist before the config step runs. A true result from that step means
    // failure and aborts at once, since fitting records to incomplete tables would make later
    // results meaningless. The folder is only named here, and the process id keeps fuzzers running
    // side by side apart.
    Tables() {
        engine::Log::setEnabled(false);  // a damaged record is logged at length; the fuzzer needs no lines
        runtime = std::make_unique<engine::Runtime>(engine::RuntimeOptions{RUINFIELD_CONTENT, {}});
        // Every table in the game's own order; with no data folder the player stays in memory.
        if (runConfigStep()) std::abort();
        folder = std::filesystem::temp_directory_path() / ("ruinfield-fuzz-" + std::to_string(::getpid()));
    }
    std::unique_ptr<engine::Runtime> runtime;
    std::filesystem::path folder;
};

// Built on the first call and reused afterwards, so only the first save input pays for loading.
// SaveFile is the only caller.
Tables& tables() {
    static Tables t;
    return t;
}

// Sends the text through both forms of Deserialize and drops the results. The form that takes a
// runtime type may refuse bad text with TableError; the typed form stands outside the try, so any
// exception from it escapes and counts as a finding.
template <class T>
void decode(const std::string& text) {
    try {
        (void)PlexonAPI::Deserialize(TypeOf<T>, text);
    } catch (const TableError&) {
    }
    (void)PlexonAPI::Deserialize<T>(text);
}

}  // namespace

void SaveFile(const std::uint8_t* data, std::size_t size) {
    Tables& t = tables();
    std::error_code ec;
    // Clears what an earlier input may have left, so the outcome depends on the current bytes
    // alone. The error code keeps a failed removal from throwing.
    std::filesystem::remove_all(t.folder, ec);
    std::filesystem::create_directories(t.folder);
    const std::filesystem::path file = t.folder / "player.esl";
    const bool aes = size > 0 && (data[0] & 1);
    // Empty input writes no file, so the store is opened on a missing path; a single byte gives an
    // existing file of zero length.
    if (size > 0) {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    const SaveSettings settings =
        aes ? SaveSettings{SaveSettings::Encryption::AES, SaveSettings::DefaultPassword()}
            : SaveSettings{SaveSettings::Encryption::None, ""};
    SaveFileStore store(file, settings);
    Player player;
    // The fixed date keeps the fitting repeatable: the same bytes take the same path on whichever
    // day they are replayed.
    if (store.Load("Player", player))
        FitRecordToTables(player, DateTime::FromParts(2027, 1, 15, 12, 0, 0, DateTimeKind::Utc));
    std::filesystem::remove_all(t.folder, ec);
}

// Every type gets the same text, so a text shaped for one table also tests how the others handle
// the wrong shape. The explicit length keeps zero bytes inside the string.
void TableText(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    decode<std::vector<StageConfig>>(text);
    decode<std::vector<SceneConfig>>(text);
    decode<std::vector<PowerUpConfig>>(text);
    decode<std::vector<SkillConfig>>(text);
    decode<std::vector<AttackProperties>>(text);
    decode<std::vector<WeaponConfig>>(text);
    decode<std::vector<BuildingConfig>>(text);
    decode<std::vector<DailyQuestConfig>>(text);
    decode<std::vector<TaskProgressConfig>>(text);
    decode<std::vector<ShopGoodsConfig>>(text);
    decode<std::vector<GuideConfig>>(text);
    decode<std::vector<NotificationInfoData>>(text);
    decode<std::vector<UnitConvert>>(text);
    decode<std::vector<UIFramework::LanguageData>>(text);
    decode<std::vector<RewardItemConfig>>(text);
    decode<std::vector<RewardItemArrConfig>>(text);
    decode<std::vector<RewardStageConfig>>(text);
    decode<std::vector<FlyerConfig>>(text);
    decode<std::vector<Foundation::AdjustContentData>>(text);
    // The one target that is a single record and not a list.
    decode<ConstantConfig>(text);
}

void SocketFrames(const std::uint8_t* data, std::size_t size) {
    using namespace TarnFramework::NetWork;
    if (size == 0) return;
    // One byte sets both sizes: 200 gives pieces of 1 + 200 % 64 = 9 bytes and a buffer argument
    // of 72. Values below 128 make that argument negative, so the constructor is tried with those
    // too.
    const std::size_t piece = 1 + data[0] % 64;
    DataBuffer buffer(static_cast<int>(data[0]) - 128);
    std::size_t fed = 0, taken = 0;
    // A FrameError is the accepted way to refuse a stream; it ends this input, and the remaining
    // pieces are not fed.
    try {
        for (std::size_t at = 1; at < size; at += piece) {
            const std::size_t n = std::min(piece, size - at);
            buffer.AddBuffer(data + at, static_cast<int>(n));
            fed += n;
            sSocketData frame;
            // One piece can complete several frames, so the buffer is drained before more bytes
            // arrive.
            while (buffer.GetData(frame)) {
                // The stated data length must match the bytes delivered, and the full length must
                // be that plus the header, which also rules out a negative data length.
                if (frame.dataLength != static_cast<int>(frame.data.size()) ||
                    frame.buffLength != frame.dataLength + Constants::HEAD_LEN ||
                    frame.buffLength < Constants::HEAD_LEN)
                    std::abort();
                taken += static_cast<std::size_t>(frame.buffLength);
            }
            // No byte may be lost or counted twice: after 18 bytes fed and one 12-byte frame
            // taken, header included, the buffer must still hold 6.
            if (taken + static_cast<std::size_t>(buffer.held()) != fed) std::abort();
        }
    } catch (const FrameError&) {
    }
}

}  // namespace ruinfield::fuzz
