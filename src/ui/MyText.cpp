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
    if (LanguageCtrl* lc = LanguageCtrl::Existing())
        lc->CurrentLanguageChageEvent.remove(engine::Action<>(this, &MyText::SetFont));
}

void MyText::SetFont() {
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
    Clear();
    if (_id) textInfo()->id = *_id;
    textInfo()->arg0 = _arg0;
}

void MyText::SetFormatText(const std::string& _arg0, const std::string& _arg1,
                           const std::optional<std::string>& _id) {
    SetFormatText(_arg0, _id);
    textInfo()->arg1 = _arg1;
}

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
    // The toolkit draws each visible character as one four-corner quad, once per pass
    // (shadow, outline, face), in the order of the laid-out glyphs; spaces draw nothing.
    // Each quad is matched to its glyph by line and pen position, and moves by its index
    // in the line times the spacing.
    const engine::ui::TextLayout& layout = text->layout();
    if (layout.glyphs.empty()) return;
    std::vector<Line> lines;
    std::vector<float> baselines;
    int start = 0;
    for (int i = 1; i <= static_cast<int>(layout.glyphs.size()); ++i) {
        const bool end = i == static_cast<int>(layout.glyphs.size()) ||
                         layout.glyphs[static_cast<std::size_t>(i)].pen.y !=
                             layout.glyphs[static_cast<std::size_t>(start)].pen.y;
        if (!end) continue;
        lines.emplace_back(6 * start, i - start);
        baselines.push_back(layout.glyphs[static_cast<std::size_t>(start)].pen.y);
        start = i;
    }
    const float size = std::max(layout.fontSize, 1.0f);
    for (std::size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
        float lo = mesh.vertices[q].position.y, hi = lo, cx = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            lo = std::min(lo, mesh.vertices[q + k].position.y);
            hi = std::max(hi, mesh.vertices[q + k].position.y);
            cx += mesh.vertices[q + k].position.x * 0.25f;
        }
        // The line whose baseline lies nearest the quad (a glyph's box holds its baseline,
        // or sits just above or below it).
        std::size_t best = 0;
        float bestDistance = INFINITY;
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const float b = baselines[l];
            const float d = b < lo - size * 0.3f ? lo - b : (b > hi ? b - hi : 0.0f);
            if (d < bestDistance) {
                bestDistance = d;
                best = l;
            }
        }
        const Line& line = lines[best];
        int index = 0;
        for (int j = line.StartVertexIndex; j <= line.EndVertexIndex; j += 6) {
            const auto g = static_cast<std::size_t>(j / 6);
            if (layout.glyphs[g].pen.x <= cx) index = (j - line.StartVertexIndex) / 6;
        }
        const float offset = _textSpacing * static_cast<float>(index);
        for (std::size_t k = 0; k < 4; ++k) mesh.vertices[q + k].position.x += offset;
    }
}

}  // namespace UIFramework
