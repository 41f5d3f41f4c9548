/*
 * Logs through DebugUtil, LogUtility and MyDebug and checks the text that a LogCatcher picks up
 * from the engine's log. The DebugUtil tests share one order: build the Fixture, reset DebugUtil,
 * install the catcher, log, then flush before reading what was caught. Levels and module objects
 * are shared by the whole process, so a test that narrows a level puts it back at its end.
 */
#include "foundation/DebugUtil.h"
#include "foundation/LogUtility.h"

#include "Fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

using foundation::test::Fixture;
using foundation::test::LogCatcher;
using namespace std::chrono_literals;

namespace {
// The process id in the name keeps two runs at once out of one folder, as in ruinfield-4711-log.
// Leftovers are removed and nothing is created, so the caller gets a path where nothing exists
// yet.
std::filesystem::path tempFolder(const char* name) {
    auto p =
        std::filesystem::temp_directory_path() / ("ruinfield-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(p);
    return p;
}
}  // namespace

TEST(DebugUtilLog, LinesCarryStampPrefixAndStackAndTheDayFileStaysEmpty) {
    const auto data = tempFolder("log");
    Fixture f(data);
    engine::Time::setWallClock([] { return engine::Time::WallClock::time_point(1700000000s); });
    DebugUtil::ResetForTests();
    LogCatcher log;
    DebugUtil::Error("broken", true);
    LogWriter::Flush();
    std::string line;
    // Other lines may have been caught too; the last one marked [ERROR] is kept.
    for (const auto& l : log.lines())
        if (l.text.find("[ERROR]") != std::string::npos) line = l.text;
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.front(), '[');
    EXPECT_NE(line.find("]<color=red>[ERROR]</color>: broken\n[0]: "), std::string::npos) << line;
    // The bracket opens at index 0 and the stamp takes 23 characters (10 for the date, a space, 8
    // for the time, a comma, 3 for the milliseconds), which puts the closing bracket at 24.
    EXPECT_EQ(line.substr(24, 1), "]") << "[yyyy-MM-dd HH:mm:ss,fff]";

    const auto file = DebugUtil::Writer().FilePath();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(file.parent_path().filename(), "Log");
    EXPECT_EQ(file.filename().string().substr(0, 4), "Log_");
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
    std::filesystem::remove_all(data);
}

TEST(DebugUtilLog, TheMaskOnlyNarrowsAndDroppedLevelsHandNothingOver) {
    Fixture f;
    DebugUtil::ResetForTests();
    DebugUtil::SetLogMask(WARNING);
    EXPECT_EQ(DebugUtil::CurrentLogLevels(), WARNING);
    // A new mask is applied within the current one: ALL after WARNING still leaves WARNING.
    // Opening the levels again takes the reset at the end of the test.
    DebugUtil::SetLogMask(ALL);
    EXPECT_EQ(DebugUtil::CurrentLogLevels(), WARNING);
    LogCatcher log;
    DebugUtil::Info("quiet");
    DebugUtil::Assert(false, "m");
    DebugUtil::Warning("loud", false);
    LogWriter::Flush();
    EXPECT_FALSE(log.contains("quiet"));
    EXPECT_FALSE(log.contains("m\n"));
    EXPECT_TRUE(log.contains("<color=yellow>[WARNING]</color>: loud"));
    DebugUtil::ResetForTests();
}

TEST(DebugUtilLog, AFolderThatCannotBeMadeStopsNobody) {
    const auto blocker = tempFolder("blocked");
    { std::ofstream(blocker.string()) << "a file where the folder would go"; }
    // The data path is a plain file, so no folder can be made beneath it. The writer ends up
    // without a file, and the line must reach the console all the same.
    Fixture f(blocker);
    DebugUtil::ResetForTests();
    EXPECT_FALSE(DebugUtil::Writer().HasFile());
    LogCatcher log;
    DebugUtil::Error("still logged", false);
    LogWriter::Flush();
    EXPECT_TRUE(log.contains("still logged"));
    std::filesystem::remove_all(blocker);
    DebugUtil::ResetForTests();
}

TEST(DebugUtilLog, ExceptionsReportTheInnermostFailure) {
    Fixture f;
    DebugUtil::ResetForTests();
    LogCatcher log;
    try {
        try {
            throw std::runtime_error("inner cause");
        } catch (...) {
            // Has to run inside the handler, where it stores the exception in flight within the
            // new one. The handler below takes a reference, as a copy would cut off the nested
            // part and "inner cause" with it.
            std::throw_with_nested(std::logic_error("outer"));
        }
    } catch (const std::exception& e) {
        DebugUtil::Except(e, "while loading");
    }
    LogWriter::Flush();
    EXPECT_TRUE(log.contains("<color=red>[EXCEPTION]</color>: while loading\nouter\ninner cause"));
}

TEST(LogUtilityLog, LinesNameLevelPlaceAndColour) {
    LogCatcher log;
    Foundation::LogUtility::LogError("no sprite");
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Info) << "every level is an ordinary console line";
    // Searching backwards from position 0 is a test for how the line starts. TestBody is the
    // method gtest makes from a TEST, so the place named is the caller's, with its folder left
    // out.
    EXPECT_EQ(lines[0].text.rfind("<color=red>[ERROR][LoggingTest.cpp:TestBody():at line ", 0), 0u)
        << lines[0].text;
    EXPECT_NE(lines[0].text.find("][Frame:"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find("<color=#008080ff>no sprite</color>"), std::string::npos);
    log.clear();
    Foundation::LogUtility::LogFormat("{0} of {1:00}", {3, 7});
    EXPECT_TRUE(log.contains("3 of 07"));
    // One argument and an index of 5: the bad format is reported as a log line and does not throw.
    Foundation::LogUtility::LogFormat("{5}", {1});
    EXPECT_TRUE(log.contains("[LogUtility]---error->"));
    Foundation::LogUtility::logLevel = Foundation::LogUtility::LogLevel::Warning;
    log.clear();
    Foundation::LogUtility::LogInfo("hidden");
    EXPECT_TRUE(log.lines().empty());
    Foundation::LogUtility::logLevel = Foundation::LogUtility::LogLevel::Info;
}

TEST(MyDebugLog, ModulesAreKeptWithTheirFirstColour) {
    using Foundation::MyDebug;
    EXPECT_EQ(MyDebug::Create("SYS", "#ffffffff"), MyDebug::Sys());
    EXPECT_EQ(MyDebug::Sys()->Color(), "#000000ff");
    MyDebug* net = MyDebug::Create("GAME", "#123456ff");
    EXPECT_EQ(MyDebug::Create("GAME", "red"), net);
    LogCatcher log;
    net->LogFormat("{0}+{1}", {1, 2});
    EXPECT_TRUE(log.contains("|INFO<b><color=yellow>GAME|   1+2</color></b>"));
    // The switch sits on the object that later Create("GAME", ...) calls return as well, so a new
    // test that uses GAME has to turn it on first.
    net->DebugOut = false;
    net->LogError("silent");
    EXPECT_FALSE(log.contains("silent"));
}
