// One FTP command on a connection of its own, blocking until the server has answered.
//
// Transfers stream through caller-given functions. Any failure (of the network, the server
// or a stream function) throws FtpError once the connection is closed; the password never
// appears in a message. A server that stops sending or taking a transfer's bytes is a failure.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::net {

class FtpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FtpOptions {
    std::string userId;  // with an empty user or password the anonymous login applies
    std::string password;
    std::string proxy;  // none when empty
    int port = 21;
    bool enableSsl = false;
    bool useBinary = true;
    bool usePassive = true;
    int stallSeconds = 30;  // a transfer that moves no byte for this long fails
};

enum class FtpMethod {
    Upload,
    Append,
    Download,
    Rename,
    Delete,
    MakeDirectory,
    RemoveDirectory,
    Size,
    ListNames,
    ListDetails,
    PrintWorkingDirectory
};

struct FtpResult {
    std::string statusDescription;  // the last reply line of the server
    std::int64_t contentLength = -1;
};

class FtpRequest {
public:
    // Fills `buffer` with up to `size` bytes and returns how many; 0 ends the upload.
    using Reader = std::function<std::size_t(char* buffer, std::size_t size)>;
    using Writer = std::function<void(const char* data, std::size_t size)>;

    // `url` is "ftp://host/folder/name" with the path already escaped (see escapePath).
    FtpRequest(std::string url, FtpMethod method, FtpOptions options);

    Reader source;                // Upload, Append
    Writer sink;                  // Download, ListNames, ListDetails
    std::int64_t resumeFrom = 0;  // Download: the server starts at this offset
    std::string renameTo;         // Rename: the new name, in the same folder

    FtpResult perform();

    // Percent-escapes every byte of a path that is not unreserved, keeping "/".
    static std::string escapePath(const std::string& path);

private:
    std::string url_;
    FtpMethod method_;
    FtpOptions options_;
};

}  // namespace engine::net
