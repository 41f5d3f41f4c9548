#include "engine/canvas/LineBreaks.h"

#include "engine/core/Log.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <map>
#include <memory>
#include <string>

namespace engine::ui {

namespace {

struct IteratorClose {
    void operator()(UBreakIterator* b) const { ubrk_close(b); }
};
using Iterator = std::unique_ptr<UBreakIterator, IteratorClose>;

// The rules' locale: the strict placement of small kana and prolonged marks that Japanese
// text follows (they occur in no other language).
std::string localeFor(std::string_view language) {
    const std::string base(language.substr(0, language.find_first_of("-_")));
    return (base.empty() ? std::string("en") : base) + "@lb=strict";
}

// One iterator per locale, made at its first use; null where ICU has none to give.
UBreakIterator* iteratorFor(std::string_view language) {
    thread_local std::map<std::string, Iterator, std::less<>> cache;
    const std::string locale = localeFor(language);
    auto it = cache.find(locale);
    if (it == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        Iterator made(ubrk_open(UBRK_LINE, locale.c_str(), nullptr, 0, &status));
        if (U_FAILURE(status)) {
            Log::error("No line-breaking rules for {}: {}", locale, u_errorName(status));
            made.reset();
        }
        it = cache.emplace(locale, std::move(made)).first;
    }
    return it->second.get();
}

bool isHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF);
}

}  // namespace

std::vector<bool> lineBreaks(std::u32string_view text, std::string_view language) {
    std::vector<bool> out(text.size(), false);
    if (text.size() < 2) return out;
    // ICU counts in UTF-16 units; `at` maps a unit back to its character.
    std::u16string units;
    std::vector<std::size_t> at;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i] > 0x10FFFF || (text[i] >= 0xD800 && text[i] <= 0xDFFF) ? 0xFFFD : text[i];
        if (c > 0xFFFF) {
            units.push_back(static_cast<char16_t>(U16_LEAD(c)));
            units.push_back(static_cast<char16_t>(U16_TRAIL(c)));
            at.push_back(i);
            at.push_back(i);
        } else {
            units.push_back(static_cast<char16_t>(c));
            at.push_back(i);
        }
    }
    UBreakIterator* it = iteratorFor(language);
    UErrorCode status = U_ZERO_ERROR;
    if (it) ubrk_setText(it, units.data(), static_cast<int32_t>(units.size()), &status);
    if (!it || U_FAILURE(status)) {
        // No rules: break at spaces only.
        for (std::size_t i = 1; i < text.size(); ++i) out[i] = text[i - 1] == U' ' && text[i] != U' ';
        return out;
    }
    for (int32_t b = ubrk_following(it, 0); b != UBRK_DONE; b = ubrk_next(it)) {
        if (b <= 0 || static_cast<std::size_t>(b) >= units.size()) continue;
        const std::size_t i = at[static_cast<std::size_t>(b)];
        // Korean words are spaced: a line does not break between two of a word's syllables.
        if (isHangul(text[i - 1]) && isHangul(text[i])) continue;
        out[i] = true;
    }
    ubrk_setText(it, nullptr, 0, &status);  // lets go of this paragraph's units
    return out;
}

bool isWordCharacter(char32_t c) {
    return u_isalnum(static_cast<UChar32>(c)) != 0;
}

}  // namespace engine::ui
