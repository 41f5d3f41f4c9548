/*
 * Checks that saving creates a file only when a preference is stored and removes it once all are
 * deleted; each scope opens the same path anew, so the value 3 has to come back from disk.
 */
#include "engine/store/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Prefs, AFileIsWrittenOnlyWhileThereArePreferences) {
    // The process id keeps simultaneous runs apart, and removing the folder clears what an earlier
    // run left.
    const fs::path dir = fs::temp_directory_path() / ("ruinfield-prefs-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path file = dir / "prefs.json";
    {
        Prefs none(file);
        EXPECT_TRUE(none.save());
        EXPECT_FALSE(fs::exists(file)) << "no preferences, no file";
    }
    {
        Prefs some(file);
        some.setInt("volume", 3);
        EXPECT_TRUE(some.save());
        EXPECT_TRUE(fs::exists(file));
    }
    {
        Prefs again(file);
        EXPECT_EQ(again.getInt("volume", 0), 3);
        again.deleteAll();
        EXPECT_TRUE(again.save());
        EXPECT_FALSE(fs::exists(file)) << "deleted preferences do not come back";
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
