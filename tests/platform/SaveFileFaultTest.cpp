// Every step of a save failed or cut short, one at a time: whatever happens, the next start
// reads back the record before or the record after, never nothing.
#include "platform/SaveFileStore.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Record {
    std::string name;
    static void describe(engine::Fields<Record>& f) { f("name", &Record::name); }
};

// The process dies where it stands.
struct Killed {};

enum class Fault { Fail, Kill, Corrupt };

// Lets every file operation through but the one numbered `at`, counting from 0.
class FaultyFiles final : public SaveFileSystem {
public:
    FaultyFiles(int at, Fault fault) : at_(at), fault_(fault) {}
    long write(int fd, const void* data, std::size_t size) override {
        if (!due()) return SaveFileSystem::write(fd, data, size);
        // Half of it reaches the disk, then the disk is full or the process gone.
        SaveFileSystem::write(fd, data, size / 2);
        if (fault_ == Fault::Kill) throw Killed{};
        errno = ENOSPC;
        return -1;
    }
    int fsync(int fd) override {
        if (!due()) return SaveFileSystem::fsync(fd);
        if (fault_ == Fault::Kill) throw Killed{};
        errno = EIO;
        return -1;
    }
    bool read(const fs::path& path, std::string& bytes) override {
        if (!due()) return SaveFileSystem::read(path, bytes);
        if (fault_ == Fault::Kill) throw Killed{};
        if (fault_ == Fault::Fail) return false;
        SaveFileSystem::read(path, bytes);
        if (!bytes.empty()) bytes[bytes.size() / 2] ^= 0x20;  // a flipped bit on the way back
        return true;
    }
    void rename(const fs::path& from, const fs::path& to, std::error_code& ec) override {
        if (!due()) return SaveFileSystem::rename(from, to, ec);
        if (fault_ == Fault::Kill) throw Killed{};
        ec = std::make_error_code(std::errc::read_only_file_system);
    }
    bool hit() const { return hit_; }

private:
    bool due() {
        if (count_++ != at_) return false;
        hit_ = true;
        return true;
    }
    int at_;
    Fault fault_;
    int count_ = 0;
    bool hit_ = false;
};

class SaveFileFaults : public ::testing::Test {
protected:
    SaveFileFaults() : dir(fs::temp_directory_path() / ("ruinfield-faults-" + std::to_string(::getpid()))) {}
    ~SaveFileFaults() override {
        SaveFileStore::SetFileSystem(nullptr);
        fs::remove_all(dir);
    }
    SaveSettings settings() const { return {SaveSettings::Encryption::AES, SaveSettings::DefaultPassword()}; }
    std::string loadName() {
        SaveFileStore store(dir / "player.esl", settings());
        Record r;
        store.Load("Player", r);
        return r.name;
    }
    fs::path dir;
};

TEST_F(SaveFileFaults, EveryStepFailedOrCutLeavesTheOldOrTheNewRecord) {
    for (Fault fault : {Fault::Fail, Fault::Kill, Fault::Corrupt}) {
        for (int at = 0;; ++at) {
            SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << " at operation " << at);
            fs::remove_all(dir);
            fs::create_directories(dir);
            {
                SaveFileStore first(dir / "player.esl", settings());
                first.Save("Player", Record{"old"});
                ASSERT_TRUE(first.Sync());
            }
            FaultyFiles faulty(at, fault);
            bool synced = false, killed = false;
            {
                SaveFileStore store(dir / "player.esl", settings());
                store.Save("Player", Record{"new"});
                SaveFileStore::SetFileSystem(&faulty);
                try {
                    testing::internal::CaptureStderr();
                    synced = store.Sync();
                } catch (const Killed&) {
                    killed = true;
                }
                const std::string said = testing::internal::GetCapturedStderr();
                SaveFileStore::SetFileSystem(nullptr);
                if (!synced && !killed) {
                    EXPECT_NE(said.find("ruinfield: cannot"), std::string::npos)
                        << "a failed save is reported";
                    // Play goes on: the next save lands.
                    EXPECT_TRUE(store.Sync());
                    EXPECT_EQ(loadName(), "new");
                    continue;
                }
            }
            const std::string name = loadName();
            if (synced) {
                EXPECT_EQ(name, "new");
            } else {
                EXPECT_TRUE(name == "old" || name == "new") << name;
            }
            if (!faulty.hit()) break;  // every operation of a save has had its turn
        }
    }
}

}  // namespace
