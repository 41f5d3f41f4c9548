/*
 * Helpers for files, XML, text encoding, colours and line geometry, stateless apart from one
 * cached UI material. File and XML helpers report failure through their result (false, nullopt or
 * an empty document) and mostly log the reason. The text conversions go through code points, so
 * what comes out is valid UTF-8 even when the input was not. The packed integer colour puts alpha
 * first, while the hex text puts it last.
 */
#include "foundation/Utils.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "foundation/Regex.h"
#include "foundation/Utf.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// Wildcards: "*" any run, "?" any one character. Iterative, so no input can recurse deeply.
bool wildcard(std::string_view pattern, std::string_view name) {
    // star remembers the last "*" and mark the first character it does not cover yet. On a
    // mismatch that star takes one more character and matching resumes right after it. For
    // "*.json" and "a.b.json" the first "." fits, "b" fails against "j", and the star grows to
    // "a.b" before ".json" lines up.
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}
}  // namespace

std::string Utils::GetDefaultFilePath() {
    engine::Runtime* rt = engine::Runtime::tryGet();
    return (rt ? rt->app().persistentDataPath.string() : std::string()) + "/";
}

bool Utils::IsFileExistByPath(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Utils::IsFileExistInDefaultPath(const std::string& name) {
    return IsFileExistByPath(GetDefaultFilePath() + name);
}

bool Utils::IsDirectoryExist(const std::string& fullpath) {
    std::error_code ec;
    return fs::is_directory(fullpath, ec);
}

void Utils::CreateDir(const std::string& path) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) fs::create_directories(path, ec);
    if (ec) engine::Log::error("{}", ec.message());
}

std::optional<std::vector<std::string>> Utils::GetAllFileFullNameInDir(const std::string& dirPath,
                                                                       std::string_view searchPatter) {
    // An unreadable folder throws and ends as nullopt, while a readable one without matches gives
    // an empty vector. Entries are not filtered by type, so matching subfolders are listed too.
    try {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(dirPath))
            if (wildcard(searchPatter, entry.path().filename().string()))
                out.push_back(fs::absolute(entry.path()).string());
        return out;
    } catch (const std::exception& e) {
        engine::Log::error("{}", e.what());
        return std::nullopt;
    }
}

std::string Utils::GetStreamingAssetsPath() {
    engine::Runtime* rt = engine::Runtime::tryGet();
    return "file://" + (rt ? rt->assets().root().string() : std::string()) + "/";
}

std::unique_ptr<pugi::xml_document> Utils::GetLocalXmlDoc(std::string_view xmlfile) {
    auto doc = std::make_unique<pugi::xml_document>();
    engine::Runtime* rt = engine::Runtime::tryGet();
    if (!rt) return doc;
    // The packaged content folder; paths that climb out of it are refused.
    const auto file = rt->assets().resolve(xmlfile, {".xml"});
    if (!file) return doc;
    const pugi::xml_parse_result r = doc->load_file(file->c_str());
    if (!r) {
        engine::Log::error("{}: {}", file->string(), r.description());
        // pugixml keeps whatever it parsed before the error; the reset stops callers from seeing
        // half a document.
        doc->reset();
    }
    return doc;
}

std::string Utils::ConvertXmlToString(const pugi::xml_document& xmlDoc) {
    std::ostringstream out;
    xmlDoc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

std::unique_ptr<pugi::xml_document> Utils::ConvertByteArrayToXmlDoc(const std::vector<std::uint8_t>& bs) {
    auto doc = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result r =
        doc->load_buffer(bs.data(), bs.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
        engine::Log::error("{}", r.description());
        doc->reset();
    }
    return doc;
}

std::string Utils::UTF8ByteArrayToString(const std::vector<std::uint8_t>& bytes) {
    return Foundation::FromCodePoints(Foundation::ToCodePoints(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

std::vector<std::uint8_t> Utils::StringToUTF8ByteArray(std::string_view s) {
    const std::string clean = Foundation::FromCodePoints(Foundation::ToCodePoints(s));
    return {clean.begin(), clean.end()};
}

std::uint32_t Utils::Color32ToInt(Color32 c) {
    // For a=255, r=1, g=2, b=3 this gives 0xFF010203. The channels are widened before the shift
    // because a uint8_t promotes to signed int, which cannot hold 255 << 24.
    return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

std::string Utils::ColorToHex(engine::Color color) {
    // Clamping keeps each channel at two digits: 0.5 scales to 127.5 and prints as 80, and 1.2
    // prints as FF.
    auto channel = [](float v) {
        const double scaled = std::nearbyint(static_cast<double>(v) * 255.0);  // halves to even
        return static_cast<unsigned>(std::clamp(scaled, 0.0, 255.0));
    };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", channel(color.x), channel(color.y), channel(color.z),
                       channel(color.w));
}

engine::Color Utils::HexToColor(std::string_view hex) {
    std::string h(hex);
    if (!h.empty() && h.front() == '#') h.erase(0, 1);
    if (h.size() <= 6) h += "FF";
    // A pair that runs past the end gives 0, and one bad digit zeroes its whole pair. "#FF8000"
    // becomes "FF8000FF" and then (1, 128/255, 0, 1).
    auto byte = [&h](std::size_t at) -> float {
        if (at + 2 > h.size()) return 0;
        unsigned v = 0;
        for (std::size_t i = at; i < at + 2; ++i) {
            const char c = h[i];
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) return 0;
            v = v * 16 + static_cast<unsigned>(d);
        }
        return static_cast<float>(v) / 255.0f;
    };
    return {byte(0), byte(2), byte(4), byte(6)};
}

bool Utils::IsInteger(std::string_view str) {
    // Needs a non-zero digit and allows no sign: "007" passes, while "0", "-5" and empty text
    // fail. A search that yields no value counts as no match.
    static const Foundation::Regex re("^[0-9]*[1-9][0-9]*$");
    return re.search(str).value_or(false);
}

bool Utils::IsLineCross(engine::Vec3& result, engine::Vec3 p1, engine::Vec3 v1, engine::Vec3 p2,
                        engine::Vec3 v2) {
    result = engine::Vec3(0);
    const float d = glm::dot(engine::safeNormalize(v1), engine::safeNormalize(v2));
    if (d == 1.0f || d == -1.0f) return false;
    const engine::Vec3 c = glm::cross(v1, v2);
    const engine::Vec3 w = p2 - p1;
    const float planar = glm::dot(w, c);
    // The triple product is zero when both lines lie in one plane. It grows with the lengths of v1
    // and v2, so the tolerance is not a distance. The negated form also rejects NaN.
    if (!(planar > -0.00001f && planar < 0.00001f)) return false;
    if (glm::length(c) < 0.00001f) return false;
    // Solves p1 + s*v1 = p2 + t*v2; crossing with v2 removes t. With p1=(0,0,0), v1=(1,0,0),
    // p2=(2,-1,0), v2=(0,1,0), s is 2 and the point (2,0,0). s has no limits, so these are endless
    // lines, not segments.
    const float s = glm::dot(glm::cross(w, v2), c) / glm::dot(c, c);
    result = p1 + s * v1;
    return true;
}

std::shared_ptr<engine::ui::UiMaterial> Utils::_uiGreyMat;

std::shared_ptr<engine::ui::Sprite> Utils::LoadSprite(const std::string& spriteName) {
    return engine::ui::Sprite::load(engine::Runtime::get().assets(), "SpritesRuntime/" + spriteName);
}

std::shared_ptr<engine::ui::UiMaterial> Utils::uiGreyMat() {
    // A failed creation leaves the pointer null, so the next call tries again.
    if (!_uiGreyMat) _uiGreyMat = engine::ui::UiMaterial::create("UI/UIGrey");
    return _uiGreyMat;
}
