#include "framework/util/FileHelper.h"

#include "engine/core/Log.h"
#include "foundation/Utf.h"
#include "platform/StringEncryption.h"

#include <fmt/format.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace Foundation {

namespace {

std::string slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The pieces of `text` between separators, empty ones dropped.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The non-empty lines of a list, each without the carriage return of a CRLF line end.
std::vector<std::string> listLines(const std::string& text) {
    std::vector<std::string> out = split(text, '\n');
    for (auto& l : out)
        if (l.back() == '\r') l.pop_back();
    std::erase_if(out, [](const std::string& l) { return l.empty(); });
    return out;
}

}  // namespace

bool FileHelper::IsFileExist(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileHelper::IsDirectoryExist(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::string FileHelper::CurrentDirectory() {
    return fs::current_path().string();
}

std::int64_t FileHelper::GetFileSize(const std::string& path) {
    return static_cast<std::int64_t>(fs::file_size(path));
}

float FileHelper::GetFileSizeKB(const std::string& path) {
    return static_cast<float>(GetFileSize(path)) / 1024.0f;
}

std::vector<std::string> FileHelper::GetAllChildFiles(const std::string& path, const std::string& suffix,
                                                      SearchOption option) {
    const std::string tail = suffix.empty() || suffix[0] == '.' ? suffix : "." + suffix;
    std::vector<std::string> out;
    auto take = [&](const fs::directory_entry& e) {
        if (e.is_regular_file() && endsWith(e.path().filename().string(), tail))
            out.push_back(e.path().string());
    };
    if (option == SearchOption::AllDirectories) {
        for (const auto& e : fs::recursive_directory_iterator(path)) take(e);
    } else {
        for (const auto& e : fs::directory_iterator(path)) take(e);
    }
    return out;
}

std::string FileHelper::FormatPath(const std::string& path) {
    std::string s = slashes(path);
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

void FileHelper::Recursive(const std::string& path, std::vector<std::string>* files,
                           std::vector<std::string>* paths) {
    if (path.empty() || !files || !paths) {
        engine::Log::error("Recursive 传入的参数错误!");
        return;
    }
    std::vector<fs::path> folders;
    for (const auto& e : fs::directory_iterator(path)) {
        if (e.is_directory()) {
            folders.push_back(e.path());
        } else if (e.path().extension() != ".meta") {
            files->push_back(slashes(e.path().string()));
        }
    }
    for (const auto& folder : folders) {
        if (folder.filename() == ".idea") continue;
        paths->push_back(slashes(folder.string()));
        Recursive(folder.string(), files, paths);
    }
}

void FileHelper::DeleteFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return;
    if (!fs::remove(path, ec) && ec) engine::Log::error("{}", ec.message());
}

void FileHelper::RidOfUnNecessaryFile(const std::string& srcPath, const std::string& checkPath) {
    engine::Log::info("RidOfUnNecessaryFile, srcPath:{}, checkPath:{}", srcPath, checkPath);
    if (!IsDirectoryExist(checkPath)) {
        engine::Log::info("目标路径不存在");
        return;
    }
    if (IsDirectoryExist(srcPath)) {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(srcPath))
            if (e.is_regular_file()) names.insert(e.path().filename().string());
        std::vector<std::string> extra;
        for (const auto& e : fs::directory_iterator(checkPath))
            if (e.is_regular_file() && !names.count(e.path().filename().string()))
                extra.push_back(e.path().string());
        for (const auto& file : extra) {
            engine::Log::info("删除多余文件：{}", file);
            DeleteFile(file);
        }
        engine::Log::info("清除完成！");
    } else {
        engine::Log::info("参考路径不存在，删除目标路径整个目录");
        RmDir(checkPath);
        Mkdir(checkPath, false);
    }
}

void FileHelper::RmDir(const std::string& path) {
    if (!path.empty() && IsDirectoryExist(path)) fs::remove_all(path);
}

void FileHelper::Mkdir(const std::string& path, bool isOverride) {
    if (path.empty()) return;
    if (IsDirectoryExist(path)) {
        if (!isOverride) return;
        fs::remove_all(path);
    }
    fs::create_directories(path);
}

void FileHelper::CopyDir(const std::string& srcPath, const std::string& destPath) {
    if (srcPath.empty() || destPath.empty()) return;
    // A copy inside its own source would grow for ever.
    const fs::path src = fs::weakly_canonical(srcPath);
    const fs::path dest = fs::weakly_canonical(destPath);
    auto [s, d] = std::mismatch(src.begin(), src.end(), dest.begin(), dest.end());
    if (s == src.end()) throw std::invalid_argument("CopyDir: " + destPath + " lies inside " + srcPath);
    Mkdir(destPath, false);
    for (const auto& e : fs::directory_iterator(srcPath)) {
        const std::string name = e.path().filename().string();
        if (e.is_directory()) {
            if (name != ".idea") CopyDir(e.path().string(), destPath + "/" + name);
        } else if (e.path().extension() != ".meta") {
            fs::copy_file(e.path(), destPath + "/" + name, fs::copy_options::overwrite_existing);
        }
    }
}

void FileHelper::ClearDir(const std::string& path) {
    if (path.empty()) return;
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(path)) entries.push_back(e.path());
    for (const auto& p : entries) fs::remove_all(p);
}

void FileHelper::CopyFile(const std::string& orginPath, const std::string& destPath, bool isOverwrite) {
    EnsureParentDirExist(destPath);
    fs::copy_file(orginPath, destPath,
                  isOverwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

void FileHelper::EnsureParentDirExist(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent);
}

std::optional<std::vector<std::uint8_t>> FileHelper::ReadBytes(const std::string& filePath) {
    if (!IsFileExist(filePath)) return std::nullopt;
    std::ifstream in(filePath, std::ios::binary);
    if (!in) throw fs::filesystem_error("cannot open", filePath, std::make_error_code(std::errc::io_error));
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> FileHelper::ReadString(const std::string& filePath) {
    auto bytes = ReadBytes(filePath);
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a byte-order mark is no text
    return text;
}

void FileHelper::writeReplacing(const std::string& filePath, const char* data, std::size_t size) {
    static std::atomic<unsigned> counter{0};
    const std::string temp = fmt::format("{}.{}-{}.tmp", filePath, ::getpid(), counter++);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) out.write(data, static_cast<std::streamsize>(size));
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            throw fs::filesystem_error("cannot write", filePath, std::make_error_code(std::errc::io_error));
        }
    }
    std::error_code ec;
    fs::rename(temp, filePath, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw fs::filesystem_error("cannot replace", filePath, ec);
    }
}

void FileHelper::WriteBytes(const std::string& filePath, const std::vector<std::uint8_t>& content) {
    EnsureParentDirExist(filePath);
    writeReplacing(filePath, reinterpret_cast<const char*>(content.data()), content.size());
}

std::string Utf8Encoding::GetBytes(std::string_view text) const {
    return FromCodePoints(ToCodePoints(text));
}

void FileHelper::WriteString(const std::string& filePath, const std::string& content) {
    EnsureParentDirExist(filePath);
    // The platform's line break is a line feed already; carriage returns stay as given.
    const std::string bytes = UTF8Encode.GetBytes(content);
    writeReplacing(filePath, bytes.data(), bytes.size());
}

std::optional<std::string> FileHelper::GetMD5Hash(const std::string& filePath) {
    return GetMD5Hash(ReadBytes(filePath));
}

std::optional<std::string> FileHelper::GetMD5Hash(const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) return std::nullopt;
    return platform::hex(platform::md5(std::string(bytes->begin(), bytes->end())), false);
}

std::map<std::string, std::string> FileHelper::ReadMD5Info(const std::string& path) {
    return ReadMD5FromText(ReadString(path));
}

std::map<std::string, std::string> FileHelper::ReadMD5FromText(const std::optional<std::string>& text) {
    std::map<std::string, std::string> out;
    if (!text) return out;
    for (const auto& line : listLines(*text)) {
        const auto pieces = split(line, ':');
        if (pieces.size() != 2) continue;
        if (!out.emplace(pieces[0], pieces[1]).second)
            throw std::runtime_error("the digest list names " + pieces[0] + " twice");
    }
    return out;
}

}  // namespace Foundation

namespace TarnFramework::Foundation {

namespace {

void checkField(const std::string& s) {
    if (s.find_first_of(":\r\n") != std::string::npos)
        throw std::invalid_argument("a version list entry cannot hold \":\" or a line break: " + s);
}

// A size as a plain number, never in exponent form, that reads back as the same float.
std::string sizeText(float value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (ec != std::errc()) throw std::invalid_argument("a size that cannot be written");
    return std::string(text, end);
}

std::string line(const ABFileInfo& info) {
    checkField(info.filename);
    checkField(info.md5);
    return fmt::format("{}:{}:{}:{}\n", info.filename, info.md5, sizeText(info.rawSize),
                       sizeText(info.compressSize));
}

float parseFloat(const std::string& s) {
    float v = 0;
    const char* begin = s.data();
    if (!s.empty() && s[0] == '+') ++begin;
    const auto [end, ec] = std::from_chars(begin, s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) throw std::runtime_error("not a size: " + s);
    return v;
}

}  // namespace

std::string FileHelper::GenVersionInfoString(const std::vector<ABFileInfo>& infos) {
    std::string out;
    for (const auto& info : infos) out += line(info);
    return out;
}

std::string FileHelper::GenVersionInfoString(const std::map<std::string, ABFileInfo>& infos) {
    std::string out;
    for (const auto& [name, info] : infos) out += line(info);
    return out;
}

std::map<std::string, ABFileInfo> FileHelper::ReadABVersionInfo(const std::string& path) {
    return ReadABVersionFromText(ReadString(path));
}

std::map<std::string, ABFileInfo> FileHelper::ReadABVersionFromText(const std::optional<std::string>& text) {
    std::map<std::string, ABFileInfo> out;
    if (!text) return out;
    for (const auto& entry : ::Foundation::listLines(*text)) {
        const auto pieces = ::Foundation::split(entry, ':');
        if (pieces.size() != 4) continue;
        ABFileInfo info{pieces[0], pieces[1], parseFloat(pieces[2]), parseFloat(pieces[3])};
        if (!out.emplace(pieces[0], info).second)
            throw std::runtime_error("the version list names " + pieces[0] + " twice");
    }
    return out;
}

void FileHelper::WriteVersionInfo(const std::string& path, const std::map<std::string, ABFileInfo>& infos) {
    // Replaced in one step: a failed write leaves the previous list.
    WriteString(path, GenVersionInfoString(infos));
}

}  // namespace TarnFramework::Foundation
