/*
 * Checks the FTP client against a real server process on this machine, comparing what the client
 * reports with the files in the server's folder. Address and path handling is tested without a
 * server. Each server test starts with a fresh folder and process, and is skipped where the server
 * package is not installed.
 */
#include "framework/util/FTPUtil.h"

#include "ServerProcess.h"
#include "TempDir.h"
#include "engine/net/FtpRequest.h"
#include "framework/util/FileHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

using Foundation::FileHelper;
using Foundation::FTPUtil;
using framework::test::FtpServer;
using framework::test::TempDir;

namespace {

// A fixed seed gives the same bytes on every run, and different seeds keep the uploaded and the
// appended part distinguishable.
std::vector<std::uint8_t> noise(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> out(n);
    for (auto& b : out) b = static_cast<std::uint8_t>(rng());
    return out;
}

class Ftp : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body does not run, so `server` is never used
        // while null.
        if (!FtpServer::available())
            GTEST_SKIP() << "python3-pyftpdlib is not installed (tools/packages.txt lists it)";
        server = std::make_unique<FtpServer>(dir.path() / "server", "tester", "s3cret-pw");
        ASSERT_TRUE(server->ready()) << "the FTP server did not start";
    }
    FTPUtil client() {
        return FTPUtil("127.0.0.1", "tester", "s3cret-pw", server->port(), {}, false, true, true);
    }
    // Reads the server's copy straight from disk, bypassing the client. A missing file reads as
    // empty, so compare with content that is not empty.
    std::vector<std::uint8_t> onServer(const std::string& name) {
        return FileHelper::ReadBytes((server->root() / name).string()).value_or(std::vector<std::uint8_t>{});
    }

    // Declared before `server`, and so destroyed after it: the process ends before its folder is
    // removed.
    TempDir dir;
    std::unique_ptr<FtpServer> server;
};

}  // namespace

TEST(FtpAddress, HostAndRemotePathAreNormalised) {
    EXPECT_EQ(FTPUtil("example.org", "", "").Host(), "ftp://example.org");
    EXPECT_EQ(FTPUtil("FTP://Example.org", "", "").Host(), "FTP://Example.org");
    FTPUtil f("h", "", "");
    EXPECT_EQ(f.Port(), 21);
    // Each spelling ends up with one slash in front, one between the parts and one at the end.
    for (const char* given : {"a/b/", "/a/b", "a/b", "//a/b//"}) {
        f.SetRemotePath(given);
        EXPECT_EQ(f.RemotePath(), "/a/b/") << given;
    }
    for (const char* given : {"", "/"}) {
        f.ChangeDirectory(given);
        EXPECT_EQ(f.RemotePath(), "/");
    }
    // FTP commands end at a line break, so a path holding one could carry a second command. It is
    // refused before it is stored.
    EXPECT_THROW(f.SetRemotePath("a\r\nDELE x"), std::invalid_argument);
    // Slashes stay as separators. The percent sign is escaped as well, to %25, or it would read as
    // the start of an escape.
    EXPECT_EQ(engine::net::FtpRequest::escapePath("/a b/%#?.txt"), "/a%20b/%25%23%3F.txt");
}

TEST_F(Ftp, UploadAppendAndResumedDownloadLeaveTheRightBytes) {
    auto ftp = client();
    const auto body = noise(10000, 1);
    FileHelper::WriteBytes(dir / "up.bin", body);
    EXPECT_TRUE(ftp.Upload(dir / "up.bin", "data.bin"));
    EXPECT_EQ(onServer("data.bin"), body);
    EXPECT_EQ(ftp.GetFileSize("data.bin"), 10000);

    const auto more = noise(3000, 2);
    std::stringstream stream(std::string(more.begin(), more.end()));
    EXPECT_TRUE(ftp.Append(&stream, "data.bin"));
    auto whole = body;
    whole.insert(whole.end(), more.begin(), more.end());
    EXPECT_EQ(onServer("data.bin"), whole);
    // A null stream is answered with false, whereas a missing local file, at the end of this test,
    // throws.
    EXPECT_FALSE(ftp.Append(nullptr, "data.bin"));

    // A partial local copy whose first bytes differ shows that they are kept, not fetched again.
    std::vector<std::uint8_t> partial(4096, 'X');
    FileHelper::WriteBytes(dir / "down.bin", partial);
    // The remote file has 13000 bytes and the local one 4096, so only the last 8904 are fetched
    // and appended. The X bytes survive because the local content is not compared.
    EXPECT_TRUE(ftp.Download("data.bin", dir / "down.bin"));
    auto expected = partial;
    expected.insert(expected.end(), whole.begin() + 4096, whole.end());
    EXPECT_EQ(FileHelper::ReadBytes(dir / "down.bin"), expected);

    EXPECT_TRUE(ftp.Download("data.bin", dir / "fresh.bin"));
    EXPECT_EQ(FileHelper::ReadBytes(dir / "fresh.bin"), whole);

    EXPECT_THROW(ftp.Upload(dir / "missing.bin", "x"), std::runtime_error);
}

TEST_F(Ftp, RenameDeleteFoldersAndListings) {
    auto ftp = client();
    FileHelper::WriteString(dir / "r.txt", "readme");
    ftp.Upload(dir / "r.txt", "readme.txt");
    ftp.Upload(dir / "r.txt", "odd name %1.txt");
    EXPECT_EQ(onServer("odd name %1.txt").size(), 6u) << "a name is escaped in the address, not changed";

    EXPECT_TRUE(ftp.Rename("readme.txt", "moved.txt"));
    EXPECT_FALSE(std::filesystem::exists(server->root() / "readme.txt"));
    EXPECT_EQ(onServer("moved.txt").size(), 6u);
    // The name is trimmed and compared without regard to case. A name of blanks alone matches
    // nothing.
    EXPECT_TRUE(ftp.CheckFileExist(" MOVED.txt "));
    EXPECT_FALSE(ftp.CheckFileExist("readme.txt"));
    EXPECT_FALSE(ftp.CheckFileExist("  "));

    EXPECT_TRUE(ftp.MakeDirectory("sub"));
    EXPECT_TRUE(std::filesystem::is_directory(server->root() / "sub"));
    auto names = ftp.GetFileList();
    // Sorted because the order of a listing is up to the server. Folders are listed along with
    // files.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"moved.txt", "odd name %1.txt", "sub"}));
    EXPECT_EQ(ftp.GetFileDetails().size(), 3u);
    EXPECT_EQ(ftp.CurrentDirectory(), "/");

    ftp.ChangeDirectory("sub");
    ftp.Upload(dir / "r.txt", "inner.txt");
    EXPECT_EQ(ftp.GetFileList(), std::vector<std::string>{"inner.txt"});
    EXPECT_TRUE(std::filesystem::exists(server->root() / "sub" / "inner.txt"));
    EXPECT_TRUE(ftp.DeleteFile("inner.txt"));
    // Names are resolved against the current folder, so the client has to go back to the root
    // before it can delete "sub", which is empty again by now.
    ftp.ChangeDirectory("/");
    EXPECT_TRUE(ftp.DeleteDirectory("sub"));
    EXPECT_TRUE(ftp.DeleteFile("moved.txt"));
    EXPECT_FALSE(std::filesystem::exists(server->root() / "sub"));
    EXPECT_FALSE(std::filesystem::exists(server->root() / "moved.txt"));
    EXPECT_THROW(ftp.DeleteFile("moved.txt"), engine::net::FtpError);
}

TEST_F(Ftp, CommandsInNamesAreRefusedAndThePasswordStaysOut) {
    auto ftp = client();
    FileHelper::WriteString(dir / "a.txt", "a");
    ftp.Upload(dir / "a.txt", "keep.txt");
    // Sent as it stands, the text after the line break would be a command of its own and delete
    // keep.txt. The check below confirms that the file survived.
    EXPECT_THROW(ftp.DeleteFile("x\r\nDELE keep.txt"), std::invalid_argument);
    EXPECT_THROW(ftp.Rename("keep.txt", "y\nDELE keep.txt"), std::invalid_argument);
    EXPECT_TRUE(std::filesystem::exists(server->root() / "keep.txt"));

    FTPUtil wrong("127.0.0.1", "tester", "not-the-pw", server->port(), {}, false, true, true);
    try {
        wrong.GetFileList();
        // Reached only if no exception came. Without it, a login that wrongly succeeded would pass
        // unnoticed.
        ADD_FAILURE() << "a wrong password logged in";
    } catch (const engine::net::FtpError& e) {
        EXPECT_EQ(std::string(e.what()).find("not-the-pw"), std::string::npos);
    }
}

TEST_F(Ftp, TheCurrentFolderIsTheOneChangedToAndListingsKeepTheirEmptyLines) {
    auto ftp = client();
    EXPECT_TRUE(ftp.MakeDirectory("sub"));
    ftp.ChangeDirectory("sub");
    EXPECT_EQ(ftp.CurrentDirectory(), "/sub");
    ftp.ChangeDirectory("/");
    EXPECT_EQ(ftp.CurrentDirectory(), "/");

    // A name that ends in a line feed lists as its line, then an empty one.
    std::ofstream(server->root() / "sub" / "x\n") << "x";
    std::ofstream(server->root() / "sub" / "y") << "y";
    ftp.ChangeDirectory("sub");
    auto names = ftp.GetFileList();
    std::sort(names.begin(), names.end());
    // Two files give three entries: the name "x\n" yields "x" and an empty line, and "y" follows.
    // Dropping empty lines would hide that.
    EXPECT_EQ(names, (std::vector<std::string>{"", "x", "y"}));
    const auto details = ftp.GetFileDetails();
    EXPECT_EQ(details.size(), 3u);
    EXPECT_EQ(std::count(details.begin(), details.end(), std::string()), 1);
    EXPECT_FALSE(ftp.CheckFileExist("")) << "an empty line is no file";
}
