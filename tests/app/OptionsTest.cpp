// Where the game looks for its content when none is given: the installed folder beside its
// executable, else the checkout's.
#include "app/lib/Options.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class ContentLookup : public ::testing::Test {
protected:
    ContentLookup() : root_(fs::temp_directory_path() / ("ruinfield-lookup-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_ / "prefix" / "bin");
        std::ofstream(root_ / "prefix" / "bin" / "ruinfield") << "";
    }
    ~ContentLookup() override { fs::remove_all(root_); }

    fs::path executable() const { return root_ / "prefix" / "bin" / "ruinfield"; }
    fs::path installed() const { return root_ / "prefix" / "share" / "ruinfield" / "content"; }
    const fs::path checkout_ = "/src/ruinfield/content";
    fs::path root_;
};

TEST_F(ContentLookup, AnInstalledGameFindsTheContentBesideItsExecutable) {
    fs::create_directories(installed());
    EXPECT_EQ(ruinfield::contentDirFor(executable(), checkout_), installed());
    // Also when started through a path with dots in it.
    EXPECT_EQ(ruinfield::contentDirFor(root_ / "prefix" / "bin" / ".." / "bin" / "ruinfield", checkout_),
              installed());
}

TEST_F(ContentLookup, WithoutAnInstalledFolderTheCheckoutIsChosen) {
    EXPECT_EQ(ruinfield::contentDirFor(executable(), checkout_), checkout_);
    // A file where the folder would be is no content.
    fs::create_directories(installed().parent_path());
    std::ofstream(installed()) << "";
    EXPECT_EQ(ruinfield::contentDirFor(executable(), checkout_), checkout_);
    // An executable whose path is unknown.
    EXPECT_EQ(ruinfield::contentDirFor({}, checkout_), checkout_);
}

TEST(ContentLookupInBuild, AProgramOfTheBuildLoadsTheCheckoutsContent) {
    EXPECT_EQ(ruinfield::defaultContentDir(), fs::path(RUINFIELD_CONTENT));
}

}  // namespace
