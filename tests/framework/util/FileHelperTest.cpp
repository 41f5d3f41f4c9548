/*
 * Exercises the file helper on real files in a temporary folder: listing, copying, pruning,
 * reading and writing, and the text formats for version and digest lists. Missing input is
 * answered in different ways, by an empty result in the readers and by an exception in operations
 * that need the file or folder. The list tests write entries out and read them back, so both
 * directions have to agree on separators and number format.
 */
#include "framework/util/FileHelper.h"

#include "../../foundation/Fixture.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using framework::test::TempDir;
using TarnFramework::ABFileInfo;
using TarnFramework::Foundation::FileHelper;
namespace fs = std::filesystem;

namespace {
class Files : public ::testing::Test {
protected:
    // Writing "d/e.png" into an empty folder works because WriteString makes the missing parent
    // folders.
    void touch(const std::string& rel, const std::string& text = "x") {
        FileHelper::WriteString(dir / rel, text);
    }
    // Takes the paths by value and sorts them, so comparisons depend neither on the temporary
    // folder's location nor on the order of the directory walk.
    std::vector<std::string> relative(std::vector<std::string> paths) {
        for (auto& p : paths) p = fs::relative(p, dir.path()).generic_string();
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    TempDir dir;
};
}  // namespace

TEST_F(Files, ListingsMatchSuffixesAndSkipEditorFiles) {
    touch("a.png");
    touch("b.PNG.png");
    touch("c.txt");
    touch("c.txt.meta");
    touch("d/e.png");
    touch("d/e.png.meta");
    touch(".idea/x.png");
    using Foundation::SearchOption;
    // The suffix is accepted with or without its dot. "b.PNG.png" is listed once, by its ending
    // alone.
    EXPECT_EQ(relative(FileHelper::GetAllChildFiles(dir.str(), "png", SearchOption::TopDirectoryOnly)),
              (std::vector<std::string>{"a.png", "b.PNG.png"}));
    // The four are a.png, b.PNG.png, d/e.png and .idea/x.png: this listing does not leave out the
    // editor folder, whereas Recursive below does.
    EXPECT_EQ(FileHelper::GetAllChildFiles(dir.str(), ".png", SearchOption::AllDirectories).size(), 4u);
    EXPECT_EQ(FileHelper::GetAllChildFiles(dir.str(), "", SearchOption::TopDirectoryOnly).size(), 4u);

    std::vector<std::string> files, folders;
    FileHelper::Recursive(dir.str(), &files, &folders);
    EXPECT_EQ(relative(files), (std::vector<std::string>{"a.png", "b.PNG.png", "c.txt", "d/e.png"}));
    EXPECT_EQ(relative(folders), std::vector<std::string>{"d"});

    // The copy lies beside the temporary folder, not in it, so the test removes it itself.
    FileHelper::CopyDir(dir.str(), dir.str() + "-copy");
    std::vector<std::string> copied, copiedFolders;
    FileHelper::Recursive(dir.str() + "-copy", &copied, &copiedFolders);
    EXPECT_EQ(copied.size(), 4u);
    EXPECT_FALSE(fs::exists(dir.str() + "-copy/.idea"));
    fs::remove_all(dir.str() + "-copy");
    EXPECT_THROW(FileHelper::CopyDir(dir.str(), dir / "d/inner"), std::invalid_argument) << "not into itself";
    // The refusal comes before anything is made, so no partial target is left behind.
    EXPECT_FALSE(fs::exists(dir / "d/inner"));

    EXPECT_EQ(FileHelper::FormatPath("a\\b\\"), "a/b");
    foundation::test::LogCatcher log;
    FileHelper::Recursive("", &files, &folders);
    EXPECT_TRUE(log.contains("Recursive 传入的参数错误!"));
}

TEST_F(Files, FoldersAreMadeClearedAndPruned) {
    touch("keep/a.txt");
    FileHelper::Mkdir(dir / "keep", false);
    EXPECT_TRUE(FileHelper::IsFileExist(dir / "keep/a.txt"));
    // With true an existing folder is emptied; with false, as above, its content is kept.
    FileHelper::Mkdir(dir / "keep", true);
    EXPECT_TRUE(FileHelper::IsDirectoryExist(dir / "keep"));
    EXPECT_FALSE(FileHelper::IsFileExist(dir / "keep/a.txt"));

    touch("src/a.txt");
    touch("check/a.txt");
    touch("check/extra.txt");
    touch("check/sub/b.txt");
    // Files directly in "check" without a namesake in "src" are deleted: extra.txt goes and a.txt
    // stays.
    FileHelper::RidOfUnNecessaryFile(dir / "src", dir / "check");
    EXPECT_TRUE(FileHelper::IsFileExist(dir / "check/a.txt"));
    EXPECT_FALSE(FileHelper::IsFileExist(dir / "check/extra.txt"));
    EXPECT_TRUE(FileHelper::IsFileExist(dir / "check/sub/b.txt")) << "sub-folders are not looked at";
    // A missing source folder empties the target altogether, sub-folders included. Callers should
    // be sure of the first path.
    FileHelper::RidOfUnNecessaryFile(dir / "nowhere", dir / "check");
    EXPECT_TRUE(FileHelper::IsDirectoryExist(dir / "check"));
    EXPECT_TRUE(fs::is_empty(dir / "check"));

    touch("clear/x/y.txt");
    touch("clear/z.txt");
    FileHelper::ClearDir(dir / "clear");
    EXPECT_TRUE(fs::is_empty(dir / "clear"));
    // Clearing keeps the folder itself, so a folder that does not exist is an error and is not
    // created.
    EXPECT_THROW(FileHelper::ClearDir(dir / "gone"), fs::filesystem_error);
    EXPECT_THROW(FileHelper::GetFileSize(dir / "gone.txt"), fs::filesystem_error);

    touch("from.txt", "12345");
    // The missing folders "deep/er" are made on the way. The last argument is false, so the same
    // copy a second time throws and does not overwrite.
    FileHelper::CopyFile(dir / "from.txt", dir / "deep/er/to.txt", false);
    EXPECT_EQ(FileHelper::GetFileSize(dir / "deep/er/to.txt"), 5);
    EXPECT_THROW(FileHelper::CopyFile(dir / "from.txt", dir / "deep/er/to.txt", false), fs::filesystem_error);
    FileHelper::DeleteFile(dir / "never.txt");  // quietly nothing
}

TEST_F(Files, ReadsWritesAndDigests) {
    EXPECT_FALSE(FileHelper::ReadBytes(dir / "none"));
    EXPECT_FALSE(FileHelper::ReadString(dir / "none"));
    EXPECT_FALSE(FileHelper::GetMD5Hash(dir / "none"));
    EXPECT_FALSE(FileHelper::GetMD5Hash(std::optional<std::vector<std::uint8_t>>{}));
    FileHelper::WriteString(dir / "t/abc.txt", "abc");
    // The widely published MD5 digest of "abc", so the check does not depend on the helper's own
    // output.
    EXPECT_EQ(FileHelper::GetMD5Hash(dir / "t/abc.txt"), "900150983cd24fb0d6963f7d28e17f72");
    FileHelper::WriteString(dir / "t/abc.txt", "line1\nline2");
    EXPECT_EQ(FileHelper::ReadString(dir / "t/abc.txt"), "line1\nline2");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "t"), {}), 1) << "no temporary file is left";
    // The text has 5 + 1 + 5 = 11 bytes, the line feed being written as one byte.
    EXPECT_NEAR(FileHelper::GetFileSizeKB(dir / "t/abc.txt"), 11.0f / 1024.0f, 1e-6f);
    // Text is written as UTF-8 without a byte-order mark: valid text as given, a broken
    // sequence as U+FFFD.
    FileHelper::WriteString(dir / "t/u.txt", "Ж東\xF0\x9F\x8C\x8D");
    // Two, three and four bytes for the three characters, nine in all, with no mark in front.
    EXPECT_EQ(FileHelper::ReadBytes(dir / "t/u.txt"),
              std::vector<std::uint8_t>({0xD0, 0x96, 0xE6, 0x9D, 0xB1, 0xF0, 0x9F, 0x8C, 0x8D}));
    // \xC3 opens a two-byte sequence, but "(" cannot continue it, so only \xC3 is replaced and "("
    // is kept. \xFF is never valid in UTF-8.
    FileHelper::WriteString(dir / "t/u.txt", "a\xC3(\xFF");
    EXPECT_EQ(FileHelper::ReadString(dir / "t/u.txt"), "a\xEF\xBF\xBD(\xEF\xBF\xBD");
    std::filesystem::remove(dir / "t/u.txt");

    // A write that cannot complete leaves the file that was there.
    FileHelper::WriteString(dir / "t/old.txt", "old");
    // Without write permission on the folder no new file can be created in it, which is what makes
    // the write fail.
    fs::permissions(dir / "t", fs::perms::owner_read | fs::perms::owner_exec);
    if (::access((dir / "t").c_str(), W_OK) != 0) {  // not when the tests run as root
        EXPECT_THROW(FileHelper::WriteString(dir / "t/old.txt", "new"), fs::filesystem_error);
        EXPECT_EQ(FileHelper::ReadString(dir / "t/old.txt"), "old");
    }
    // Restored so that the folder's content can be deleted when the test ends.
    fs::permissions(dir / "t", fs::perms::owner_all);
}

TEST_F(Files, VersionListsRoundTripAndRefuseWhatWouldBreakThem) {
    const std::vector<ABFileInfo> entries{{"a.ab", "D", 10, 5}, {"b.ab", "E", 2.5f, 1}};
    EXPECT_EQ(FileHelper::GenVersionInfoString(entries), "a.ab:D:10:5\nb.ab:E:2.5:1\n");
    EXPECT_EQ(FileHelper::GenVersionInfoString(std::vector<ABFileInfo>{}), "");
    EXPECT_EQ(FileHelper::GenVersionInfoString(std::vector<ABFileInfo>{{"c", "F", 1234567.f, 0.1f}}),
              "c:F:1234567:0.1\n");
    // A colon separates fields and a line break separates entries, so either one inside a field
    // would make the list read back wrongly. CR counts as a line break too.
    for (const ABFileInfo& bad :
         {ABFileInfo{"a:b", "D", 1, 1}, ABFileInfo{"a\nb", "D", 1, 1}, ABFileInfo{"a", "D\r", 1, 1}})
        EXPECT_THROW(FileHelper::GenVersionInfoString(std::vector<ABFileInfo>{bad}), std::invalid_argument);

    // "x:y:1" has three fields and "q:w:e:r:t" five, so both are skipped. In "x::y:1:2" the empty
    // field is dropped, which leaves four: x, y, 1 and 2. With the z line that makes two entries.
    const auto read = FileHelper::ReadABVersionFromText("x:y:1\nx::y:1:2\n\nq:w:e:r:t\nz:m:3.5:4\n");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read.at("x").md5, "y");
    EXPECT_EQ(read.at("x").rawSize, 1);
    EXPECT_EQ(read.at("x").compressSize, 2);
    EXPECT_EQ(read.at("z").rawSize, 3.5f);
    // A repeated name and a size that is not a number throw, unlike lines with the wrong number of
    // fields, which are passed over.
    EXPECT_THROW(FileHelper::ReadABVersionFromText("a:b:1:2\na:c:3:4\n"), std::runtime_error);
    EXPECT_THROW(FileHelper::ReadABVersionFromText("a:b:one:2\n"), std::runtime_error);
    EXPECT_TRUE(FileHelper::ReadABVersionFromText(std::nullopt).empty());
    EXPECT_TRUE(FileHelper::ReadABVersionInfo(dir / "none").empty());

    FileHelper::WriteVersionInfo(dir / "v.txt", read);
    // Written back, the doubled colon of the x line is gone.
    EXPECT_EQ(FileHelper::ReadString(dir / "v.txt"), "x:y:1:2\nz:m:3.5:4\n");
    EXPECT_EQ(FileHelper::ReadABVersionInfo(dir / "v.txt").size(), 2u);

    // Here an entry has exactly two fields, so "b:2:3" is skipped. The last line counts although
    // no line feed ends it.
    const auto digests = FileHelper::ReadMD5FromText("a:1\nb:2:3\nc:4");
    EXPECT_EQ(digests, (std::map<std::string, std::string>{{"a", "1"}, {"c", "4"}}));
    EXPECT_THROW(FileHelper::ReadMD5FromText("a:1\na:2"), std::runtime_error);
    EXPECT_TRUE(FileHelper::ReadMD5Info(dir / "none").empty());
}

// Lists written on another system end their lines in CRLF; sizes of many megabytes stay plain.
TEST_F(Files, VersionListsReadCrlfLinesAndWriteLargeSizesPlainly) {
    // Written as bytes so that the CR characters are certain to be in the file. It ends with an
    // empty CRLF line, which must not become an entry.
    FileHelper::WriteBytes(
        dir / "crlf.txt", std::vector<std::uint8_t>{'a', ':', 'D', ':', '1', '0', ':',  '5',  '\r', '\n', 'b',
                                                    ':', 'E', ':', '2', ':', '1', '\r', '\n', '\r', '\n'});
    const auto read = FileHelper::ReadABVersionInfo(dir / "crlf.txt");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read.at("a").compressSize, 5);
    EXPECT_EQ(read.at("b").compressSize, 1);
    EXPECT_EQ(FileHelper::ReadMD5FromText("a:1\r\nb:2\r\n"),
              (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));

    // Both sizes are exactly representable as float, so every digit can be expected back. Default
    // stream formatting would turn the first into 1.23457e+07 and lose digits.
    const std::map<std::string, ABFileInfo> big{{"big.ab", {"big.ab", "F", 12345678.f, 104857600.f}}};
    FileHelper::WriteVersionInfo(dir / "big.txt", big);
    EXPECT_EQ(FileHelper::ReadString(dir / "big.txt"), "big.ab:F:12345678:104857600\n");
    EXPECT_EQ(FileHelper::ReadABVersionInfo(dir / "big.txt").at("big.ab").rawSize, 12345678.f);
}
