// A blocking FTP client for one server: each operation is one command on a connection of its
// own. Failures throw (engine::net::FtpError for the server and the network); `true` means
// the command completed. Names holding a carriage return, a line feed or NUL are refused.
#pragma once

#include "engine/net/FtpRequest.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace Foundation {

class FTPUtil {
public:
    FTPUtil(const std::string& host, std::string userId, std::string password);
    FTPUtil(const std::string& host, std::string userId, std::string password, int port, std::string proxy,
            bool enableSsl, bool useBinary, bool usePassive);

    const std::string& Host() const { return host; }
    const std::string& UserId() const { return userId; }
    const std::string& Password() const { return password; }
    const std::string& Proxy() const { return proxy; }
    void SetProxy(std::string value) { proxy = std::move(value); }
    int Port() const { return port; }
    void SetPort(int value) { port = value; }
    bool EnableSsl() const { return enableSsl; }
    bool UsePassive() const { return usePassive; }
    void SetUsePassive(bool value) { usePassive = value; }
    bool UseBinary() const { return useBinary; }
    void SetUseBinary(bool value) { useBinary = value; }

    // Always begins and ends with "/".
    const std::string& RemotePath() const { return remotePath; }
    void SetRemotePath(const std::string& value);
    void ChangeDirectory(const std::string& dirName) { SetRemotePath(dirName); }

    bool Upload(const std::string& localPath, const std::string& remoteFileName);
    bool Append(const std::string& localPath, const std::string& remoteFileName);
    // False at once for an absent or unreadable stream.
    bool Append(std::istream* stream, const std::string& remoteFileName);
    // Continues a partial local file from its length, appending what the server sends.
    bool Download(const std::string& serverName, const std::string& localName);
    bool Rename(const std::string& oldFileName, const std::string& newFileName);
    bool DeleteFile(const std::string& fileName);
    bool MakeDirectory(const std::string& dirName);
    bool DeleteDirectory(const std::string& dirName);
    std::int64_t GetFileSize(const std::string& fileName);
    std::vector<std::string> GetFileList();
    std::vector<std::string> GetFileDetails();
    // The listing lines holding "DIR", of the current folder or of the named folder inside it.
    std::vector<std::string> GetDirectorys(const std::string& dirName = {});
    // The server's current folder, from its reply; empty when the reply quotes none.
    std::string CurrentDirectory();
    bool CheckFileExist(const std::string& fileName);

private:
    // One request to `url`, with the connection's settings; credentials only when both are set.
    engine::net::FtpRequest CreateRequest(std::string url, engine::net::FtpMethod method) const;
    std::string address(const std::string& name) const;
    std::vector<std::string> list(bool details, const std::string& folderAddress);

    std::string host;
    std::string userId;
    std::string password;
    std::string proxy;
    int port = 21;
    bool enableSsl = false;
    bool usePassive = true;
    bool useBinary = true;
    std::string remotePath = "/";
};

}  // namespace Foundation
