// A single-line text entry: a click gives it the keyboard, typed text and Backspace edit it,
// Return or a click elsewhere ends the edit. The text is shown through a Text child.
#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/canvas/Text.h"
#include "engine/core/Delegate.h"

#include <string>

namespace engine::ui {

class InputField : public Selectable, public IPointerClickHandler {
    RF_COMPONENT(InputField, Selectable)
public:
    static void describe(Fields<InputField>& f);

    const std::string& text() const { return text_; }
    // Replaces the text (cut to the character limit) and tells the listeners on a change.
    void setText(const std::string& text);
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit) { characterLimit_ = limit; }
    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* t) { textComponent_ = t; }

    bool isFocused() const { return focused_; }
    void activate();
    // Ends the edit and raises onEndEdit with the text; nothing while not focused.
    void deactivate();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void onPointerClick(PointerEventData& e) override;
    void onDeselect(BaseEventData& e) override;

protected:
    void update() override;
    void onDisable() override;

private:
    void set(std::string text, bool notify);
    void show();

    std::string text_;
    int characterLimit_ = 0;  // 0: no limit; counted in characters, not bytes
    Ref<Text> textComponent_;
    bool focused_ = false;
};

}  // namespace engine::ui
