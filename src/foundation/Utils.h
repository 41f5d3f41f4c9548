// File, path, encoding, colour and geometry tools.
#pragma once

#include "engine/core/Math.h"
#include "foundation/EventFields.h"

#include <pugixml.hpp>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Sprite;
struct UiMaterial;
}  // namespace engine::ui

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
    // The picture "SpritesRuntime/<spriteName>"; null when there is none.
    static std::shared_ptr<engine::ui::Sprite> LoadSprite(const std::string& spriteName);
    // The grey material for UI graphics, made once and kept; null while its shader is missing.
    static std::shared_ptr<engine::ui::UiMaterial> uiGreyMat();

    // The handlers on the named event of an object (see EventFields); none when it has no such
    // event or the event holds no handler.
    template <class O>
    static std::optional<std::vector<std::any>> GetObjectEventList(O& p_Object,
                                                                   std::string_view p_EventName) {
        return EventFields::handlers(p_Object, p_EventName);
    }
    // Takes every handler of the object's named event off that event as T declares it.
    template <class T, class O>
    requires std::is_base_of_v<T, O>
    static void RemoveEvent(O& c, std::string_view name) {
        const auto list = GetObjectEventList(c, name);
        if (!list) return;
        T& declared = c;
        for (const std::any& handler : *list) EventFields::remove(declared, name, handler);
    }

    static void SetUIDrey(void* uiObj, bool isGrey) {
        (void)uiObj;
        (void)isGrey;
    }

private:
    static std::shared_ptr<engine::ui::UiMaterial> _uiGreyMat;
};
