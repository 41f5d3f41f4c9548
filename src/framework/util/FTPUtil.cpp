#include "framework/util/FTPUtil.h"

#include "engine/net/FtpRequest.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Foundation {

using engine::net::FtpMethod;
using engine::net::FtpRequest;

namespace {

void checkName(const std::string& name) {
    if (name.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
        throw std::invalid_argument("a remote name with a line break or NUL is refused");
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Every line, empty ones too; a line ends at a carriage return, a line feed or the two together.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        out.push_back(text.substr(start, end - start));
        start = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
    }
    return out;
}

}  // namespace

FTPUtil::FTPUtil(const std::string& host_, std::string userId_, std::string password_)
    : FTPUtil(host_, std::move(userId_), std::move(password_), 21, {}, false, true, true) {}

FTPUtil::FTPUtil(const std::string& host_, std::string userId_, std::string password_, int port_,
                 std::string proxy_, bool enableSsl_, bool useBinary_, bool usePassive_)
    : host(lower(host_).rfind("ftp://", 0) == 0 ? host_ : "ftp://" + host_),
      userId(std::move(userId_)),
      password(std::move(password_)),
      proxy(std::move(proxy_)),
      port(port_),
      enableSsl(enableSsl_),
      usePassive(usePassive_),
      useBinary(useBinary_) {}

void FTPUtil::SetRemotePath(const std::string& value) {
    checkName(value);
    if (value.empty() || value == "/") {
        remotePath = "/";
        return;
    }
    const auto b = value.find_first_not_of('/');
    const auto e = value.find_last_not_of('/');
    remotePath = b == std::string::npos ? "/" : "/" + value.substr(b, e - b + 1) + "/";
}

std::string FTPUtil::address(const std::string& name) const {
    checkName(name);
    std::string base = host;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + FtpRequest::escapePath(remotePath + name);
}

engine::net::FtpRequest FTPUtil::CreateRequest(std::string url, engine::net::FtpMethod method) const {
    engine::net::FtpOptions o;
    o.userId = userId;
    o.password = password;
    o.proxy = proxy;
    o.port = port;
    o.enableSsl = enableSsl;
    o.useBinary = useBinary;
    o.usePassive = usePassive;
    return FtpRequest(std::move(url), method, std::move(o));
}

bool FTPUtil::Upload(const std::string& localPath, const std::string& remoteFileName) {
    if (!std::filesystem::is_regular_file(localPath))
        throw std::runtime_error("本地文件不存在,文件路径:" + std::filesystem::absolute(localPath).string());
    std::ifstream in(localPath, std::ios::binary);
    FtpRequest r = CreateRequest(address(remoteFileName), FtpMethod::Upload);
    r.source = [&in](char* buffer, std::size_t size) {
        in.read(buffer, static_cast<std::streamsize>(std::min<std::size_t>(size, 4096)));
        return static_cast<std::size_t>(in.gcount());
    };
    r.perform();
    return true;
}

bool FTPUtil::Append(const std::string& localPath, const std::string& remoteFileName) {
    if (!std::filesystem::is_regular_file(localPath))
        throw std::runtime_error("本地文件不存在,文件路径:" + std::filesystem::absolute(localPath).string());
    std::ifstream in(localPath, std::ios::binary);
    return Append(&in, remoteFileName);
}

bool FTPUtil::Append(std::istream* stream, const std::string& remoteFileName) {
    if (!stream || !*stream) return false;
    FtpRequest r = CreateRequest(address(remoteFileName), FtpMethod::Append);
    r.source = [stream](char* buffer, std::size_t size) {
        stream->read(buffer, static_cast<std::streamsize>(std::min<std::size_t>(size, 4096)));
        return static_cast<std::size_t>(stream->gcount());
    };
    r.perform();
    return true;
}

bool FTPUtil::Download(const std::string& serverName, const std::string& localName) {
    std::fstream out(localName, std::ios::binary | std::ios::in | std::ios::out | std::ios::app);
    if (!out) out.open(localName, std::ios::binary | std::ios::out | std::ios::app);
    if (!out) throw std::runtime_error("cannot open " + localName);
    out.seekp(0, std::ios::end);
    const std::int64_t have = static_cast<std::int64_t>(out.tellp());
    FtpRequest r = CreateRequest(address(serverName), FtpMethod::Download);
    r.resumeFrom = have;
    r.sink = [&out](const char* data, std::size_t size) {
        out.write(data, static_cast<std::streamsize>(size));
        if (!out) throw std::runtime_error("cannot write the downloaded bytes");
    };
    r.perform();
    out.flush();
    if (!out) throw std::runtime_error("cannot write the downloaded bytes");
    return true;
}

bool FTPUtil::Rename(const std::string& oldFileName, const std::string& newFileName) {
    checkName(newFileName);
    FtpRequest r = CreateRequest(address(oldFileName), FtpMethod::Rename);
    r.renameTo = newFileName;
    r.perform();
    return true;
}

bool FTPUtil::DeleteFile(const std::string& fileName) {
    CreateRequest(address(fileName), FtpMethod::Delete).perform();
    return true;
}

bool FTPUtil::MakeDirectory(const std::string& dirName) {
    CreateRequest(address(dirName), FtpMethod::MakeDirectory).perform();
    return true;
}

bool FTPUtil::DeleteDirectory(const std::string& dirName) {
    CreateRequest(address(dirName), FtpMethod::RemoveDirectory).perform();
    return true;
}

std::int64_t FTPUtil::GetFileSize(const std::string& fileName) {
    return CreateRequest(address(fileName), FtpMethod::Size).perform().contentLength;
}

std::vector<std::string> FTPUtil::list(bool details, const std::string& folderAddress) {
    std::string text;
    FtpRequest r = CreateRequest(folderAddress, details ? FtpMethod::ListDetails : FtpMethod::ListNames);
    r.sink = [&text](const char* data, std::size_t size) { text.append(data, size); };
    r.perform();
    return lines(text);
}

std::vector<std::string> FTPUtil::GetFileList() {
    return list(false, address({}));
}

std::vector<std::string> FTPUtil::GetFileDetails() {
    return list(true, address({}));
}

std::vector<std::string> FTPUtil::GetDirectorys(const std::string& dirName) {
    // A named folder is the one inside the current folder.
    std::string folder = address(dirName);
    if (!dirName.empty() && folder.back() != '/') folder += '/';
    std::vector<std::string> out;
    for (auto& l : list(true, folder))
        if (l.find("DIR") != std::string::npos) out.push_back(std::move(l));
    return out;
}

std::string FTPUtil::CurrentDirectory() {
    const std::string reply =
        CreateRequest(address({}), FtpMethod::PrintWorkingDirectory).perform().statusDescription;
    const auto first = reply.find('"');
    const auto last = reply.rfind('"');
    if (first == std::string::npos || last == first) return {};
    return reply.substr(first + 1, last - first - 1);
}

bool FTPUtil::CheckFileExist(const std::string& fileName) {
    const std::string wanted = lower(trim(fileName));
    if (wanted.empty()) return false;
    for (const auto& l : GetFileList())
        if (lower(l) == wanted) return true;
    return false;
}

}  // namespace Foundation
