// The game's one source of display texts: the localisation table "JsonData/LanguageData"
// (one row per text id, one text per language column) and the current language. Every
// reading of the table and every setting of the language raises CurrentLanguageChageEvent,
// on which the live localised texts refresh; the UI's font face follows the language.
#pragma once

#include "engine/core/Delegate.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace UIFramework {

enum class Language : std::int32_t {
    Chinese = 0,
    ChineseSimplified = 1,
    ChineseTraditional = 2,
    English = 3,
    Japanese = 4,
    German = 5,
    Swedish = 6,
    Korean = 7,
    Danish = 8,
    Thai = 9,
    Arabic = 10,
    Portuguese = 11,
    French = 12,
    Russian = 13,
};

// One row of the table. An absent cell holds no text.
struct LanguageData {
    std::int32_t Id = 0;
    std::optional<std::string> Chinese;
    std::optional<std::string> ChineseSimplified;
    std::optional<std::string> ChineseTraditional;
    std::optional<std::string> English;
    std::optional<std::string> Japanese;
    std::optional<std::string> Korean;
    std::optional<std::string> German;
    std::optional<std::string> French;

    static void describe(engine::Fields<LanguageData>& f);
    // The cell that `language` reads: languages without a column of their own read English.
    const std::optional<std::string>& cell(Language language) const;
};

using CurrentLanguageChage = engine::Event<>;

// The table could not be read: missing, undecodable, or with an id given twice.
class LanguageTableError : public std::runtime_error {
public:
    explicit LanguageTableError(const std::string& message) : std::runtime_error(message) {}
};

class LanguageCtrl : public MonoSingleton<LanguageCtrl> {
    RF_COMPONENT(LanguageCtrl, MonoSingleton<LanguageCtrl>)
public:
    static constexpr std::string_view kTablePath = "JsonData/LanguageData";

    // Reads the table, then takes the device's language. Throws LanguageTableError, which
    // names the table, when the table cannot be read: start-up cannot go on without texts.
    void Init();
    void ReadFile();
    // The language from the device's system language.
    void SetLanguage();

    Language language() const { return _language; }
    // Stores the language and raises the event, also when it does not change.
    void setLanguage(Language language);

    // The text of `id` in the current language: the empty text for an id the table lacks,
    // none for an absent cell.
    std::optional<std::string> GetLanguageById(int id);
    // The same with the id as decimal text; none for an empty id. Throws
    // std::invalid_argument for a text that is not a decimal number.
    std::optional<std::string> GetLanguageById(std::string_view id);

    CurrentLanguageChage CurrentLanguageChageEvent;

    // The language a device's tag ("zh-Hans", "de", ...) maps to.
    static Language FromSystemLanguage(std::string_view tag);
    // The live controller, without making one.
    static LanguageCtrl* Existing();
    // The tag the font library takes for a language.
    static std::string FontTag(Language language);
    static std::string_view Name(Language language);
    std::size_t RowCount() const { return _languageDic.size(); }

protected:
    void awake() override;

private:
    void changed();

    Language _language = Language::Chinese;
    std::map<std::int32_t, LanguageData> _languageDic;
};

}  // namespace UIFramework
