/*
 * Drives SaveFileStore against real files in a scratch folder. The save and load helpers each
 * build a fresh store, so a record that comes back has been through the disk and not through a
 * store's memory. What the steps of a test share is the state of that folder: player.esl, the
 * previous good save, the ".writing" temporary and the ".unreadable-" files set aside. Order
 * matters, since a fall back to the previous save needs two successful saves before the damage.
 */
#include "platform/SaveFileStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The defaults are part of the tests: a Record that no load has filled shows stage 1, money 0 and
// an empty name, and that is how a new player or a skipped member is recognised.
struct Record {
    int stage = 1;
    double money = 0;
    std::string name;
    std::map<int, std::string> notes;
    // The names given here are the keys in the file, so the hand-written JSON further down and the
    // logged path "Player/money" depend on them.
    static void describe(engine::Fields<Record>& f) {
        f("stage", &Record::stage)("money", &Record::money)("name", &Record::name)("notes", &Record::notes);
    }
};

class SaveFileStoreTest : public ::testing::Test {
protected:
    SaveFileStoreTest() {
        // The process id keeps test programs running side by side out of each other's folder; the
        // removal clears what an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("ruinfield-save-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "player.esl";
    }
    ~SaveFileStoreTest() override {
        // Files cannot be deleted from a folder without write permission, so the owner's rights
        // come back first in case a test ended while the folder was read-only.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    static SaveSettings settings(std::string password = SaveSettings::DefaultPassword()) {
        return {SaveSettings::Encryption::AES, std::move(password)};
    }
    bool save(const Record& r) {
        SaveFileStore s(file, settings());
        s.Save("Player", r);
        return s.Sync();
    }
    // A missing or unreadable save gives back the defaults, because the result of Load is ignored.
    // The way the file was opened is already known before Load is called.
    Record load(SaveFileStore::Opened* how = nullptr) {
        SaveFileStore s(file, settings());
        if (how) *how = s.opened();
        Record r;
        s.Load("Player", r);
        return r;
    }
    int filesNamed(const std::string& part) {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir))
            n += e.path().filename().string().find(part) != std::string::npos;
        return n;
    }
    fs::path dir, file;
};

TEST_F(SaveFileStoreTest, ARecordRoundTripsEncipheredAndExactly) {
    // 1.5e40 is beyond a float (about 3.4e38) and a 64-bit integer, so it comes back equal only if
    // the whole double is kept.
    Record r{42, 1.5e40, "Ünïcode", {{3, "three"}}};
    ASSERT_TRUE(save(r));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.find("Unicode"), std::string::npos);
    EXPECT_EQ(bytes.find("stage"), std::string::npos) << "nothing of the record shows in the clear";
    SaveFileStore::Opened how;
    const Record back = load(&how);
    EXPECT_EQ(how, SaveFileStore::Opened::Loaded);
    EXPECT_EQ(back.stage, 42);
    EXPECT_EQ(back.money, 1.5e40);
    EXPECT_EQ(back.name, "Ünïcode");
    EXPECT_EQ(back.notes.at(3), "three");
}

TEST_F(SaveFileStoreTest, ADamagedSaveIsSetAsideAndThePreviousGoodOneServes) {
    ASSERT_TRUE(save({1, 10, "first", {}}));
    ASSERT_TRUE(save({2, 20, "second", {}}));
    {
        // Flipped bits, not a set value: the enciphered byte may already be any value.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekg(40);
        const char was = static_cast<char>(f.get());
        // Reading moved the position to 41, so it goes back to 40; a file stream also needs a seek
        // between a read and a write.
        f.seekp(40);
        f.put(static_cast<char>(was ^ 0x55));
    }
    SaveFileStore::Opened how;
    EXPECT_EQ(load(&how).name, "first");
    EXPECT_EQ(how, SaveFileStore::Opened::FromPrevious);
    EXPECT_EQ(filesNamed(".unreadable-"), 1) << "the damaged file is kept";
    // A file written under another password is unreadable too; with no previous save, a new player.
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        // The inner block ends this store before load opens the same file with the default
        // password.
        SaveFileStore other(file, settings("0123456789abcdef0123456789abcdef"));
        other.Save("Player", Record{9, 9, "theirs", {}});
        ASSERT_TRUE(other.Sync());
    }
    EXPECT_EQ(load(&how).name, "");
    EXPECT_EQ(how, SaveFileStore::Opened::Unreadable);
    // One and not two: emptying the folder also took away the file set aside in the first half.
    EXPECT_EQ(filesNamed(".unreadable-"), 1);
}

TEST_F(SaveFileStoreTest, ASaveThatCannotBeReadAtAllIsSetAsideAndTheGameSavesAnew) {
    ASSERT_TRUE(save({1, 10, "first", {}}));
    ASSERT_TRUE(save({2, 20, "second", {}}));
    // Reading fails outright (here the name is taken by a folder): the previous good save serves.
    fs::remove(file);
    fs::create_directory(file);
    SaveFileStore::Opened how;
    EXPECT_EQ(load(&how).name, "first");
    EXPECT_EQ(how, SaveFileStore::Opened::FromPrevious);
    EXPECT_EQ(filesNamed(".unreadable-"), 1);
    // The folder was moved aside under its new name, which frees player.esl for this save.
    EXPECT_TRUE(save({3, 30, "third", {}}));
    EXPECT_EQ(load(&how).name, "third");
    EXPECT_EQ(how, SaveFileStore::Opened::Loaded);
}

TEST_F(SaveFileStoreTest, AFailedWriteLeavesTheSaveBeforeAndAKillBetweenRenamesLosesNothing) {
    ASSERT_TRUE(save({1, 10, "kept", {}}));
    if (::geteuid() != 0) {  // root writes into read-only folders
        // Without write permission on the folder no file in it can be created or renamed, yet the
        // existing save stays readable.
        fs::permissions(dir, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_FALSE(save({2, 20, "lost", {}}));
        fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(load().name, "kept");
    }
    // Also as root: the temporary file cannot be made when a folder stands in its place.
    fs::create_directory(fs::path(file.string() + ".writing"));
    EXPECT_FALSE(save({2, 20, "lost", {}}));
    EXPECT_EQ(load().name, "kept");
    fs::remove(fs::path(file.string() + ".writing"));
    // This save moves "kept" into the previous place. Had one of the failed saves got there, the
    // load below would find "lost" instead.
    ASSERT_TRUE(save({3, 30, "newer", {}}));
    // As if the game died after the save became the previous one and before the new one landed.
    fs::remove(file);
    SaveFileStore::Opened how;
    EXPECT_EQ(load(&how).name, "kept");
    EXPECT_EQ(how, SaveFileStore::Opened::FromPrevious);
}

TEST_F(SaveFileStoreTest, MembersThatDoNotFitAreSkippedAndTheRestKept) {
    {
        // Without encryption the file is plain JSON, so the text written by hand below can stand
        // in for a save.
        SaveFileStore s(file, {SaveSettings::Encryption::None, ""});
        s.Save("Player", Record{5, 50, "old", {}});
        ASSERT_TRUE(s.Sync());
    }
    {
        std::ofstream(file, std::ios::trunc)
            << R"({"Player":{"stage":"five","money":50,"name":"old","extra":1}})";
    }
    SaveFileStore s(file, {SaveSettings::Encryption::None, ""});
    Record r;
    ASSERT_TRUE(s.Load("Player", r));
    EXPECT_EQ(r.stage, 1) << "a value of the wrong kind keeps the default";
    EXPECT_EQ(r.name, "old");
    EXPECT_FALSE(s.KeyExists("Nothing"));
}

}  // namespace

namespace {

TEST_F(SaveFileStoreTest, ANumberJsonCannotHoldIsLoggedByFieldAndTheSaveStillHappens) {
    std::vector<std::string> errors;
    // The listener holds a reference to the local errors, so it is taken off again before the test
    // returns.
    engine::Log::setListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    Record r{7, std::numeric_limits<double>::quiet_NaN(), "nan", {}};
    EXPECT_TRUE(save(r));
    r.money = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(save(r)) << "and every later save too";
    engine::Log::setListener({});
    // One error for each of the two saves, NaN and then infinity.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Player/money"), std::string::npos) << errors[0];
    const Record back = load();
    EXPECT_EQ(back.stage, 7);
    EXPECT_EQ(back.money, 0.0);
}

TEST_F(SaveFileStoreTest, OnlyTheThreeNewestUnreadableSavesAreKept) {
    for (int i = 0; i < 5; ++i) {
        // Each load moves the bad file away, so the next round creates it anew. Of the texts 0 to
        // 4, those numbered 2, 3 and 4 remain.
        std::ofstream(file, std::ios::trunc) << "not a save " << i;
        load();
    }
    EXPECT_EQ(filesNamed(".unreadable-"), 3);
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().find(".unreadable-") == std::string::npos) continue;
        std::ifstream in(e.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(text, "not a save 0");
        EXPECT_NE(text, "not a save 1");
    }
}

}  // namespace
