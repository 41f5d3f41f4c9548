// File, path, encoding, colour and geometry tools.
#pragma once

#include "engine/core/Math.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Utils {
public:
    // The player's data folder followed by "/".
    static std::string GetDefaultFilePath();
    static bool IsFileExistByPath(const std::string& path);
    static bool IsFileExistInDefaultPath(const std::string& name);
    static bool IsDirectoryExist(const std::string& fullpath);
    static void CreateDir(const std::string& path);
    // The folder's own entries matching a wildcard pattern ("*.json"); none on failure.
    static std::optional<std::vector<std::string>> GetAllFileFullNameInDir(const std::string& dirPath,
                                                                           std::string_view searchPatter);
    // "file://" followed by the packaged content folder and "/".
    static std::string GetStreamingAssetsPath();
    // A document read from a packaged file; the empty document when it cannot be read.
    static std::unique_ptr<pugi::xml_document> GetLocalXmlDoc(std::string_view xmlfile);
    static std::string ConvertXmlToString(const pugi::xml_document& xmlDoc);
    static std::unique_ptr<pugi::xml_document> ConvertByteArrayToXmlDoc(const std::vector<std::uint8_t>& bs);
    static std::string UTF8ByteArrayToString(const std::vector<std::uint8_t>& bytes);
    static std::vector<std::uint8_t> StringToUTF8ByteArray(std::string_view s);
    static std::uint32_t Color32ToInt(Color32 c);
    static std::string ColorToHex(engine::Color color);
    // "FF" is appended to six digits or fewer; a leading "#" is skipped; bad digits read as 0.
    static engine::Color HexToColor(std::string_view hex);
    static bool IsInteger(std::string_view str);
    static bool IsLineCross(engine::Vec3& result, engine::Vec3 p1, engine::Vec3 v1, engine::Vec3 p2,
                            engine::Vec3 v2);
    static void SetUIDrey(void* uiObj, bool isGrey) {
        (void)uiObj;
        (void)isGrey;
    }
};
