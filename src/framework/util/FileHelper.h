// File-system helpers: queries, folders, copies, pruning, whole-file reads and writes, MD5
// digests, and, in the framework's class, the asset version list.
//
// Paths are plain UTF-8 text. File-system failures throw std::filesystem::filesystem_error
// unless an operation says otherwise. A file is always replaced by writing a new one beside
// it and renaming it into place, so a failed write leaves the old file whole.
#pragma once

#include "framework/util/ABFileInfo.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

// The text encoding of every text write: UTF-8 without a byte-order mark. Bytes that are no
// valid UTF-8 are written as U+FFFD, so a written file always reads back as UTF-8.
struct Utf8Encoding {
    std::string GetBytes(std::string_view text) const;
};

class FileHelper {
public:
    static inline const Utf8Encoding UTF8Encode{};

    static bool IsFileExist(const std::string& path);
    static bool IsDirectoryExist(const std::string& path);
    static std::string CurrentDirectory();
    static std::int64_t GetFileSize(const std::string& path);
    static float GetFileSizeKB(const std::string& path);
    // Files whose names end in the suffix ("png" and ".png" alike; empty: every file).
    static std::vector<std::string> GetAllChildFiles(const std::string& path, const std::string& suffix,
                                                     SearchOption option);
    // Back-slashes become slashes, then trailing slashes go.
    static std::string FormatPath(const std::string& path);
    // Appends every file (not ".meta") and, before its contents, every folder (not ".idea").
    static void Recursive(const std::string& path, std::vector<std::string>* files,
                          std::vector<std::string>* paths);
    // Never throws: a failure is logged.
    static void DeleteFile(const std::string& path);
    // Deletes the files directly in checkPath that srcPath lacks; without srcPath, empties checkPath.
    static void RidOfUnNecessaryFile(const std::string& srcPath, const std::string& checkPath);
    static void RmDir(const std::string& path);
    static void Mkdir(const std::string& path, bool isOverride);
    // Copies a tree, less ".meta" files and ".idea" folders. A destination inside the source is refused.
    static void CopyDir(const std::string& srcPath, const std::string& destPath);
    static void ClearDir(const std::string& path);
    static void CopyFile(const std::string& orginPath, const std::string& destPath, bool isOverwrite);
    static void EnsureParentDirExist(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& filePath);
    static std::optional<std::string> ReadString(const std::string& filePath);
    static void WriteBytes(const std::string& filePath, const std::vector<std::uint8_t>& content);
    // Writes the text in `UTF8Encode`, with line feeds for the platform's line breaks.
    static void WriteString(const std::string& filePath, const std::string& content);
    // 32 lower-case hex digits; absent for a missing file or absent bytes.
    static std::optional<std::string> GetMD5Hash(const std::string& filePath);
    static std::optional<std::string> GetMD5Hash(const std::optional<std::vector<std::uint8_t>>& bytes);
    // "name:digest" lines; a name twice throws std::runtime_error.
    static std::map<std::string, std::string> ReadMD5Info(const std::string& path);
    static std::map<std::string, std::string> ReadMD5FromText(const std::optional<std::string>& text);

protected:
    static void writeReplacing(const std::string& filePath, const char* data, std::size_t size);
};

}  // namespace Foundation

namespace TarnFramework::Foundation {

// The helpers above and the version list: "filename:md5:rawSize:compressSize" lines.
class FileHelper : public ::Foundation::FileHelper {
public:
    // Throws std::invalid_argument for a name or digest holding ":" or a line break.
    static std::string GenVersionInfoString(const std::vector<ABFileInfo>& infos);
    static std::string GenVersionInfoString(const std::map<std::string, ABFileInfo>& infos);
    static std::map<std::string, ABFileInfo> ReadABVersionInfo(const std::string& path);
    // A name twice, or a size that is no number, throws std::runtime_error.
    static std::map<std::string, ABFileInfo> ReadABVersionFromText(const std::optional<std::string>& text);
    static void WriteVersionInfo(const std::string& path, const std::map<std::string, ABFileInfo>& infos);
};

}  // namespace TarnFramework::Foundation
