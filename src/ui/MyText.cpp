/*
 * Keeps a text in step with the current language and spreads its letters. Enabling the text and
 * every language change lead to SetFont, which calls ShowText unless the text is locked; ShowText
 * looks up the id held in TextInfo. The SetText overloads store a new id or arguments there and
 * show the result at once, while SetFormatText only stores them. MyTextSpacing works separately,
 * on the finished mesh of the MyText beside it.
 */
#include "ui/MyText.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/LogUtility.h"
#include "ui/LanguageCtrl.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace UIFramework {

void TextInfo::describe(engine::Fields<TextInfo>& f) {
    f("id", &TextInfo::id)("isLockFont", &TextInfo::isLockFont)("isLineFeed", &TextInfo::isLineFeed)(
        "arg0", &TextInfo::arg0)("arg1", &TextInfo::arg1)("arg2", &TextInfo::arg2);
}

std::string TextInfo::ToString() const {
    return "id:" + id + "  arg0:" + arg0 + "  arg1:" + arg1 + "  arg2:" + arg2;
}

TextInfo* MyText::textInfo() {
    if (!_textInfo) _textInfo = gameObject().getOrAddComponent<TextInfo>();
    return _textInfo.get();
}

void MyText::awake() {
    engine::ui::Text::awake();
    textInfo();
    if (!LanguageCtrl::ApplicationIsQuit())
        if (LanguageCtrl* lc = LanguageCtrl::Instance())
            lc->CurrentLanguageChageEvent.add(engine::Action<>(this, &MyText::SetFont));
}

void MyText::onEnable() {
    engine::ui::Text::onEnable();
    SetFont();
}

void MyText::onDestroy() {
    engine::ui::Text::onDestroy();
    // An action built from the same object and method matches the one added in awake, so no copy
    // of it has to be kept. Both places must name the same method.
    if (LanguageCtrl* lc = LanguageCtrl::Existing())
        lc->CurrentLanguageChageEvent.remove(engine::Action<>(this, &MyText::SetFont));
}

void MyText::SetFont() {
    // The lock stops only the lookup; the action from SetFontAction still runs, so code that owns
    // the text can react to the new language. SetText calls ShowText directly and is not held back
    // by the lock.
    if (!textInfo()->isLockFont) ShowText();
    if (_onLangChanged) _onLangChanged();
}

void MyText::ShowText() {
    LanguageCtrl* lc = LanguageCtrl::ApplicationIsQuit() ? nullptr : LanguageCtrl::Instance();
    if (!lc) return;
    std::optional<std::string> found;
    try {
        found = lc->GetLanguageById(textInfo()->id);
    } catch (const std::invalid_argument& e) {
        // Not a number: the text keeps what it showed.
        Foundation::LogUtility::LogException(e, this);
        return;
    }
    // An id without an entry shows as an empty text, unlike an id that is not a number, which
    // leaves the old text standing.
    const std::string s = found.value_or(std::string());
    if (!textInfo()->isLineFeed) {
        setText(s);
        return;
    }
    setText(WithLineBreaks(s));
}

std::string WithLineBreaks(std::string_view text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Checking the length first keeps a backslash at the very end from reading past the text;
        // it is copied as it is. Backslash, backslash, n gives one backslash and a break, since
        // only the second backslash is followed by an n.
        const bool pair = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
        lines += pair ? '\n' : text[i];
        if (pair) ++i;
    }
    return lines;
}

void MyText::SetFontAction(engine::Action<> onLangChanged) {
    _onLangChanged = std::move(onLangChanged);
    if (_onLangChanged) _onLangChanged();
}

void MyText::Clear() {
    // Empties the arguments only; the id stays, so a later call without an id goes on using it.
    TextInfo* info = textInfo();
    info->arg0.clear();
    info->arg1.clear();
    info->arg2.clear();
}

void MyText::SetText(int _id) {
    Clear();
    textInfo()->id = std::to_string(_id);
    ShowText();
}

void MyText::SetFormatText(const std::string& _arg0, const std::optional<std::string>& _id) {
    // Old arguments are dropped first, so none from an earlier, longer call survive. Without an id
    // the current one is kept, and nothing is redrawn until ShowText runs.
    Clear();
    if (_id) textInfo()->id = *_id;
    textInfo()->arg0 = _arg0;
}

void MyText::SetFormatText(const std::string& _arg0, const std::string& _arg1,
                           const std::optional<std::string>& _id) {
    SetFormatText(_arg0, _id);
    // Has to come after the shorter overload, whose Clear would wipe it.
    textInfo()->arg1 = _arg1;
}

// The id is the last parameter in each string overload and has no default, so a call with two
// strings passes one argument and an id, not two arguments.
void MyText::SetText(const std::string& _arg0, const std::optional<std::string>& _id) {
    SetFormatText(_arg0, _id);
    ShowText();
}

void MyText::SetText(const std::string& _arg0, const std::string& _arg1,
                     const std::optional<std::string>& _id) {
    SetFormatText(_arg0, _arg1, _id);
    ShowText();
}

void MyText::SetText(const std::string& _arg0, const std::string& _arg1, const std::string& _arg2,
                     const std::optional<std::string>& _id) {
    SetFormatText(_arg0, _arg1, _id);
    textInfo()->arg2 = _arg2;
    ShowText();
}

void MyTextSpacing::ModifyMesh(engine::ui::VertexHelper& mesh) {
    if (!isActiveAndEnabled() || mesh.vertices.empty()) return;
    auto* text = gameObject().getComponent<MyText>();
    if (!text) {
        engine::Log::error("Missing Text component");
        return;
    }
    // The lines of the text, split at line feeds only: a line that wraps stays one. Each
    // character counts six stream vertices, the line feed included.
    std::vector<Line> lines;
    {
        std::vector<int> lengths{0};
        for (const char c : text->text()) {
            if (c == '\n') {
                lengths.push_back(0);
            } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
                ++lengths.back();  // the first byte of a character
            }
        }
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            // Each range starts right after the previous one, and every line but the last also
            // counts its line feed. For "ab", a line feed and "cd" the ranges are 0 to 17 and 18
            // to 29. An empty last line ends before it starts and so matches nothing.
            const int start = i == 0 ? 0 : lines.back().EndVertexIndex + 1;
            lines.emplace_back(start, lengths[i] + (i + 1 < lengths.size() ? 1 : 0));
        }
    }
    // The toolkit draws each visible character as one four-corner quad, once per pass
    // (shadow, outline, face); each quad moves by its character's place in its line.
    const engine::ui::TextLayout& layout = text->layout();
    const std::vector<int>& glyphOf = text->quadGlyphs();
    // Stops at the first quad that doesn't have all four corners in the mesh.
    for (std::size_t q = 0; q < glyphOf.size() && 4 * q + 3 < mesh.vertices.size(); ++q) {
        const auto g = static_cast<std::size_t>(glyphOf[q]);
        // A negative glyph index becomes a huge number in the cast, so this one test skips it too.
        if (g >= layout.glyphs.size()) continue;
        const int j = 6 * layout.glyphs[g].character;
        for (const Line& line : lines) {
            if (j < line.StartVertexIndex || j > line.EndVertexIndex) continue;
            // Dividing by six turns the vertex distance back into a place in the line. In the
            // example above, "d" is character 4, so j is 24 and it moves by (24 - 18) / 6 = 1
            // spacing, while "c" stays put.
            const float offset = _textSpacing * static_cast<float>((j - line.StartVertexIndex) / 6);
            for (std::size_t k = 0; k < 4; ++k) mesh.vertices[4 * q + k].position.x += offset;
            break;
        }
    }
}

}  // namespace UIFramework
