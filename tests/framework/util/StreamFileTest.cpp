#include "framework/util/StreamFile.h"

#include "../../foundation/Fixture.h"
#include "TempDir.h"
#include "engine/scene/GameObject.h"
#include "framework/util/FileHelper.h"
#include "platform/PlexonAPI.h"
#include "platform/StringEncryption.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Foundation::FileHelper;
using Foundation::StreamFile;
using framework::test::TempDir;

namespace {
class Host : public engine::Component {
    RF_COMPONENT(Host, engine::Component)
};

class Stream : public ::testing::Test {
protected:
    Stream() : fixture(data.path()) {}
    std::string recordText(const std::string& name) {
        const auto sealed = FileHelper::ReadString(data / name);
        return sealed ? StringEncryption::DecryptDES(*sealed, PlexonAPI::TableKey()) : std::string("(none)");
    }
    TempDir data;
    foundation::test::Fixture fixture;
};
}  // namespace

TEST_F(Stream, RecordFilesAreOneEncipheredLineOfTheCleanedText) {
    StreamFile::RecordFile("{\n\t\"a\": 1,\r\n\v\"b\": \"x y\"\n}", "cfg/a/b.txt");
    EXPECT_TRUE(FileHelper::IsDirectoryExist(data / "cfg/a"));
    const auto sealed = FileHelper::ReadString(data / "cfg/a/b.txt");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(recordText("cfg/a/b.txt"), "{\"a\": 1,\"b\": \"x y\"}");

    StreamFile::RecordFile("second", "cfg\\a\\b.txt");
    EXPECT_EQ(recordText("cfg/a/b.txt"), "second") << "back-slashes name the same file, replaced whole";
    StreamFile::RecordFile("top", "top.txt");
    EXPECT_EQ(recordText("top.txt"), "top");
    EXPECT_EQ(StreamFile::RecordFilePath("top.txt"), data / "top.txt");
}

TEST_F(Stream, NamesResolveToTheWritableFolderFirst) {
    const std::string packaged = StreamFile::StreamingLocalPath();
    std::string present;
    for (const auto& e : std::filesystem::directory_iterator(packaged + "JsonData"))
        if (e.is_regular_file()) present = "JsonData/" + e.path().filename().string();
    ASSERT_FALSE(present.empty());
    EXPECT_EQ(StreamFile::GetFilePath(present), "file://" + packaged + present);
    FileHelper::WriteString(data / present, "mine");
    EXPECT_EQ(StreamFile::GetFilePath(present), "file://" + StreamFile::PersistentLocalPath() + present);
    EXPECT_EQ(StreamFile::Combine("a/b", "c.txt"), "a/b/c.txt");
    EXPECT_EQ(StreamFile::StringReplace("a\tb\r\nc\vd"), "abcd");
}

TEST_F(Stream, TheAsyncReadGivesTheCleanedTextOrNothing) {
    FileHelper::WriteString(data / "read.txt", "one\ntwo\tthree");
    engine::GameObject* host = fixture.world().create("host");
    auto* component = host->addComponent<Host>();
    std::optional<std::string> got;
    int calls = 0;
    auto read = [&](const std::string& name) {
        calls = 0;
        StreamFile::ReaderFile(name, *component, [&](const std::optional<std::string>& text) {
            got = text;
            ++calls;
        });
        for (int i = 0; i < 2000 && calls == 0; ++i) {
            fixture.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    read("read.txt");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, "onetwothree");
    FileHelper::WriteString(data / "saved games/slot #1 100%.txt", "kept");
    read("saved games/slot #1 100%.txt");
    EXPECT_EQ(got, "kept") << "a name with a space, \"#\" or \"%\" is read as it is";

    foundation::test::LogCatcher log;
    read("missing.txt");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(got);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}
