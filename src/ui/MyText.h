// The localised text: shows the text of its id in the current language and follows every
// language change; its settings sit beside it in TextInfo. MyTextSpacing spreads its letters.
#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"

#include <optional>
#include <string>
#include <string_view>

namespace UIFramework {

class TextInfo : public engine::Component {
    RF_COMPONENT(TextInfo, engine::Component)
public:
    static void describe(engine::Fields<TextInfo>& f);
    std::string id;           // text id as decimal text
    bool isLockFont = false;  // code owns the text
    bool isLineFeed = false;  // backslash-n in the looked-up text breaks the line
    std::string arg0, arg1, arg2;
    std::string ToString() const;
};

// The tables write a line break as a backslash and an n; this gives the text with real breaks.
std::string WithLineBreaks(std::string_view text);

class MyText : public engine::ui::Text {
    RF_COMPONENT(MyText, engine::ui::Text)
public:
    TextInfo* textInfo();

    // Shows the text again unless it is locked, then runs the action given to SetFontAction.
    void SetFont();
    void ShowText();
    // Runs `onLangChanged` now and after every refresh; an empty action clears it.
    void SetFontAction(engine::Action<> onLangChanged);
    void SetText(int _id);
    void SetText(const std::string& _arg0, const std::optional<std::string>& _id);
    void SetText(const std::string& _arg0, const std::string& _arg1, const std::optional<std::string>& _id);
    void SetText(const std::string& _arg0, const std::string& _arg1, const std::string& _arg2,
                 const std::optional<std::string>& _id);
    void SetFormatText(const std::string& _arg0, const std::optional<std::string>& _id);
    void SetFormatText(const std::string& _arg0, const std::string& _arg1,
                       const std::optional<std::string>& _id);
    void Clear();

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    engine::Action<> _onLangChanged;
    engine::Ref<TextInfo> _textInfo;
};

// The characters of a line, as ranges of six stream vertices per character.
struct Line {
    Line(int startVertexIndex, int length)
        : StartVertexIndex(startVertexIndex),
          EndVertexIndex(startVertexIndex + 6 * length - 1),
          VertexCount(6 * length) {}
    const int StartVertexIndex;
    const int EndVertexIndex;
    const int VertexCount;
};

// Moves the k-th character of every line right by k x `_textSpacing`.
class MyTextSpacing : public engine::Component, public engine::ui::IMeshModifier {
    RF_COMPONENT(MyTextSpacing, engine::Component)
public:
    static void describe(engine::Fields<MyTextSpacing>& f) {
        f("_textSpacing", &MyTextSpacing::_textSpacing);
    }
    float _textSpacing = 1;
    void modifyMesh(engine::ui::VertexHelper& mesh) override { ModifyMesh(mesh); }
    void ModifyMesh(engine::ui::VertexHelper& mesh);
};

}  // namespace UIFramework
