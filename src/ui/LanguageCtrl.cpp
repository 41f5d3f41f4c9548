/*
 * Loads the text table into a map by id, picks the current language from the device's tag and
 * answers lookups with the cell of that language. Init reads the table before it sets the
 * language, so listeners hear the event twice, the first time while the earlier language is still
 * current. Setting a language goes through one step that updates the font library and then raises
 * the event. Texts are not cached per language: a lookup picks its column at the time of the call.
 */
#include "ui/LanguageCtrl.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/FontLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "foundation/LogUtility.h"
#include "platform/AssetLoader.h"
#include "platform/PlexonAPI.h"
#include "ui/RunScoped.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <vector>

namespace UIFramework {

void LanguageData::describe(engine::Fields<LanguageData>& f) {
    f("Id", &LanguageData::Id)("Chinese", &LanguageData::Chinese)("ChineseSimplified",
                                                                  &LanguageData::ChineseSimplified)(
        "ChineseTraditional", &LanguageData::ChineseTraditional)("English", &LanguageData::English)(
        "Japanese", &LanguageData::Japanese)("Korean", &LanguageData::Korean)(
        "German", &LanguageData::German)("French", &LanguageData::French);
}

// Returns a reference into the row, valid as long as the row itself. The default branch serves
// English and the languages without a column, such as Thai or Russian; an absent English cell
// stays absent, with no further fallback.
const std::optional<std::string>& LanguageData::cell(Language language) const {
    switch (language) {
        case Language::Chinese:
            return Chinese;
        case Language::ChineseSimplified:
            return ChineseSimplified;
        case Language::ChineseTraditional:
            return ChineseTraditional;
        case Language::Japanese:
            return Japanese;
        case Language::German:
            return German;
        case Language::Korean:
            return Korean;
        case Language::French:
            return French;
        default:
            return English;
    }
}

// The names are indexed by the enum's numeric value, so their order must match the declaration of
// Language: French is 12 and reads names[12]. A negative value becomes a huge index in the cast
// and ends at "English", as does one past the end.
std::string_view LanguageCtrl::Name(Language language) {
    static constexpr std::array<std::string_view, 14> names{"Chinese",
                                                            "ChineseSimplified",
                                                            "ChineseTraditional",
                                                            "English",
                                                            "Japanese",
                                                            "German",
                                                            "Swedish",
                                                            "Korean",
                                                            "Danish",
                                                            "Thai",
                                                            "Arabic",
                                                            "Portuguese",
                                                            "French",
                                                            "Russian"};
    const auto i = static_cast<std::size_t>(language);
    return i < names.size() ? names[i] : std::string_view("English");
}

namespace {
engine::Ref<LanguageCtrl>& live() {
    static RunScoped<engine::Ref<LanguageCtrl>> ctrl;
    return ctrl.get();
}
}  // namespace

// The first controller to wake takes the slot and a later one leaves it alone while it is filled.
// Existing reads this slot, which is why it can answer without creating a controller.
void LanguageCtrl::awake() {
    MonoSingleton<LanguageCtrl>::awake();
    if (!live()) live() = this;
}

LanguageCtrl* LanguageCtrl::Existing() {
    return live().get();
}

void LanguageCtrl::Init() {
    ReadFile();
    SetLanguage();
}

// Builds the new table aside and installs it only when every row has been accepted. A failure
// therefore throws with the previous table still in place and no event raised.
void LanguageCtrl::ReadFile() {
    const std::string path(kTablePath);
    // Always throws, so the code after a call to it can rely on the checked condition, such as
    // text being non-null.
    auto fail = [&path](const std::string& why) {
        const std::string message = "The language table " + path + " " + why;
        engine::Log::error("{}", message);
        throw LanguageTableError(message);
    };
    auto text = AssetLoader::Load<engine::TextAsset>(path);
    if (!text) fail("is missing");
    std::vector<LanguageData> rows;
    try {
        rows = PlexonAPI::Deserialize(TypeOf<std::vector<LanguageData>>, text->text);
    } catch (const std::exception& e) {
        fail(std::string("cannot be decoded: ") + e.what());
    }
    std::map<std::int32_t, LanguageData> dic;
    for (auto& row : rows) {
        // The id is copied first because the row is moved in the next statement, and the error
        // message still needs it.
        const std::int32_t id = row.Id;
        if (!dic.emplace(id, std::move(row)).second) fail("holds the id " + std::to_string(id) + " twice");
    }
    _languageDic = std::move(dic);
    // Raised after the swap, so listeners that look up texts already read the new rows.
    CurrentLanguageChageEvent();
}

// Case and separator are normalised first, then the part before the first '-' picks the language.
// "zh_TW" becomes "zh-tw", splits into "zh" and "tw", and gives ChineseTraditional; "de-AT" gives
// German.
Language LanguageCtrl::FromSystemLanguage(std::string_view tag) {
    std::string t(tag);
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::replace(t.begin(), t.end(), '_', '-');
    const std::string lang = t.substr(0, t.find('-'));
    const std::string rest = t.find('-') == std::string::npos ? "" : t.substr(t.find('-') + 1);
    if (lang == "zh") {
        if (rest.empty()) return Language::Chinese;
        // The script is searched anywhere in the remainder, while a region must be the whole
        // remainder. So "zh-Hant-HK" is traditional by its script, and "zh-Hans-HK" leaves
        // "hans-hk", which matches nothing here and is simplified.
        if (rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo")
            return Language::ChineseTraditional;
        return Language::ChineseSimplified;
    }
    static const std::array<std::pair<std::string_view, Language>, 12> table{{
        {"ja", Language::Japanese},
        {"de", Language::German},
        {"sv", Language::Swedish},
        {"ko", Language::Korean},
        {"da", Language::Danish},
        {"th", Language::Thai},
        {"ar", Language::Arabic},
        {"pt", Language::Portuguese},
        {"fr", Language::French},
        {"ru", Language::Russian},
        {"en", Language::English},
        {"", Language::English},
    }};
    for (const auto& [code, language] : table)
        if (code == lang) return language;
    // An unlisted code such as "it" falls back to English.
    return Language::English;
}

// Languages not named here, German and Russian among them, share the "en" tag.
std::string LanguageCtrl::FontTag(Language language) {
    switch (language) {
        case Language::Chinese:
        case Language::ChineseSimplified:
            return "zh-Hans";
        case Language::ChineseTraditional:
            return "zh-Hant";
        case Language::Japanese:
            return "ja";
        case Language::Korean:
            return "ko";
        default:
            return "en";
    }
}

void LanguageCtrl::SetLanguage() {
    _language = FromSystemLanguage(engine::Runtime::get().app().systemLanguage);
    changed();
}

void LanguageCtrl::setLanguage(Language language) {
    _language = language;
    changed();
}

// The font library gets its tag before the event, so listeners that refresh their texts run with
// the new font language already set.
void LanguageCtrl::changed() {
    engine::ui::FontLibrary::get().setLanguage(FontTag(_language));
    CurrentLanguageChageEvent();
}

// An unknown id yields an engaged but empty string, which callers can tell from the nullopt of an
// absent cell.
std::optional<std::string> LanguageCtrl::GetLanguageById(int id) {
    auto it = _languageDic.find(id);
    if (it == _languageDic.end()) {
        engine::Log::error("语言表没有{}编号", id);
        return std::string();
    }
    engine::Log::info("---{}", Name(_language));
    return it->second.cell(_language);
}

// Accepts surrounding whitespace and a leading plus, so " +12 " looks up 12. An empty id is logged
// and gives nullopt, but one made only of spaces is trimmed to nothing and throws.
std::optional<std::string> LanguageCtrl::GetLanguageById(std::string_view id) {
    if (id.empty()) {
        Foundation::LogUtility::LogError("多语言id为空");
        return std::nullopt;
    }
    std::string_view s = id;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    // from_chars accepts neither leading whitespace nor a plus sign, so both are removed by hand.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check rejects trailing characters: "12a" parses 12 but stops at the 'a'. A number
    // too large for 32 bits sets ec and throws the same exception.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw std::invalid_argument("Input string was not in a correct format: " + std::string(id));
    return GetLanguageById(value);
}

}  // namespace UIFramework
