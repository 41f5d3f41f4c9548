// Where a line may break in a paragraph, by the Unicode line-breaking rules in the form a
// reader of the language expects: no line starts with a closing mark, a small kana or a
// prolonged sound mark, and Korean breaks at spaces, as its words are spaced.
#pragma once

#include <string_view>
#include <vector>

namespace engine::ui {

// For each character of `text` (no line feeds), whether a line may begin there; the first is
// never one. `language` is a tag such as "en", "ja", "ko", "zh-Hans".
std::vector<bool> lineBreaks(std::u32string_view text, std::string_view language);
// A letter, digit or ideograph: what a line's words are made of, unlike marks and spaces.
bool isWordCharacter(char32_t c);

}  // namespace engine::ui
