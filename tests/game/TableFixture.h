// A runtime on a manual clock over a content folder of the test's own, into which a test
// writes the tables it needs; and a catcher of log lines.
#pragma once

#include "../foundation/Fixture.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace gametest {

// Owns the folder, the clock and the runtime of one test. Time moves only through frame and
// frames, so results don't depend on the speed of the machine.
class TableFixture {
public:
    // content_ and data_ are built from root_, so root_ must stay declared before them. Both
    // folders exist before the runtime is given their paths.
    TableFixture() : root_(freshRoot()), content_(root_ / "content"), data_(root_ / "data") {
        std::filesystem::create_directories(content_);
        std::filesystem::create_directories(data_);
        engine::Time::reset();
        // The lambda reads clock_ through this, so the clock must not be used once the fixture is
        // gone; the destructor resets the time for that reason.
        engine::Time::setRealClock([this] { return clock_; });
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{content_, data_});
    }
    virtual ~TableFixture() {
        // rt is declared before the paths and would otherwise be destroyed after the folder was
        // deleted, so it is ended here by hand.
        rt.reset();
        engine::Time::reset();
        std::error_code ec;
        // With an error code the removal can't throw, which would end the program from inside a
        // destructor.
        std::filesystem::remove_all(root_, ec);
    }
    // Writes content/<path>.json.
    void write(const std::string& path, const std::string& text) {
        const auto file = content_ / (path + ".json");
        // A path such as JsonData/StageConfig needs its folder first, as an ofstream does not
        // create one.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void frame(double seconds = 1.0 / 30.0) {
        // The clock moves before the frame runs, so this frame already sees the added seconds.
        clock_ += seconds;
        rt->frame(false);
    }
    void frames(int n, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < n; ++i) frame(seconds);
    }
    engine::World& world() { return rt->world(); }
    const std::filesystem::path& contentDir() const { return content_; }
    const std::filesystem::path& dataDir() const { return data_; }

    std::unique_ptr<engine::Runtime> rt;

private:
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for fixtures within one program. A folder left by an earlier process with the same id is
    // removed first.
    static std::filesystem::path freshRoot() {
        static std::atomic<int> counter{0};
        const auto root = std::filesystem::temp_directory_path() /
                          ("ruinfield-game-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        return root;
    }
    std::filesystem::path root_;
    std::filesystem::path content_;
    std::filesystem::path data_;
    double clock_ = 0;
};

using foundation::test::LogCatcher;

}  // namespace gametest
