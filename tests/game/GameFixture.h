// A game without a window: a runtime over a content folder of small tables written by the
// test, a data folder for the save, the desktop SDK to see analytics, and a clock the test
// sets. Every table manager and the player manager are released afterwards.
#pragma once

#include "../engine/Fixture.h"

#include "engine/core/Delegate.h"
#include "foundation/DateTime.h"
#include "foundation/EventArgs.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace game_test {

// The content folder, filled before the runtime opens it.
class ContentFolder {
public:
    ContentFolder();
    ~ContentFolder();
    // Replaces a table ("JsonData/StageConfig") with `json`; read again by loadTables.
    void writeTable(const std::string& path, const std::string& json);

    std::filesystem::path root;
    std::filesystem::path content;
    std::filesystem::path data;  // the player's files
};

class GameFixture : protected ContentFolder, public engine::test::RuntimeFixture {
public:
    GameFixture();
    ~GameFixture();

    // Replaces a table that was read already; the next read finds the new text.
    void rewriteTable(const std::string& path, const std::string& json);
    // Reads every table, as start-up does before the player loads.
    void loadTables();
    // Loads the player; again after a release, as the next start of the game.
    void startPlayer();
    void restartPlayer();
    // Tables read and a new player kept in memory, with nothing left to take of the start.
    void startNewPlayerInMemory();
    // The clock of the game from now on.
    void setNow(const DateTime& utc);

    // Events raised since the last take, by number.
    std::vector<int> takeEvents();
    // Analytics and attribution calls since the last take: "unlock skill=1", "adjust tok".
    std::vector<std::string> takeReports();

private:
    void heard(const Ruinfield::BaseEventArgs& e) { events_.push_back(static_cast<int>(e.eventType)); }
    engine::Trackable owner_;
    std::vector<int> events_;
    DateTime now_;
    std::string ntpHost_;
    std::uint16_t ntpPort_ = 0;
};

}  // namespace game_test
