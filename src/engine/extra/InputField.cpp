/*
 * Keeps the edited text and passes each change through set, which cuts it, shows it and tells the
 * listeners. Focus begins in activate and ends in deactivate, whether by key, deselection or
 * disabling. While focused, update builds the next text from the frame's input.
 */
#include "engine/extra/InputField.h"

#include "engine/canvas/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine::ui {

namespace {
// Bytes of the first `limit` characters of UTF-8 text.
std::size_t prefixOfCharacters(const std::string& s, int limit) {
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Continuation bytes have the form 10xxxxxx and start no character. With "aéb" and a limit
        // of 2, the cut falls at byte 3, before the "b".
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (n++ == limit) return i;
    }
    return s.size();
}
// Drops the last UTF-8 character.
void popCharacter(std::string& s) {
    while (!s.empty()) {
        // Tested before the byte is removed; the loop ends once the character's first byte is
        // gone.
        const bool continuation = (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80;
        s.pop_back();
        if (!continuation) break;
    }
}
}  // namespace

void InputField::describe(Fields<InputField>& f) {
    f("text", &InputField::text_)("characterLimit", &InputField::characterLimit_)(
        "textComponent", &InputField::textComponent_);
}

void InputField::setText(const std::string& text) {
    set(text, true);
}
void InputField::set(std::string text, bool notify) {
    if (characterLimit_ > 0) text.resize(prefixOfCharacters(text, characterLimit_));
    // update comes here every focused frame, so unchanged text must stop before the redraw and the
    // event.
    if (text == text_) return;
    text_ = std::move(text);
    show();
    if (notify) onValueChanged(text_);
}

void InputField::show() {
    if (Text* t = textComponent_.get()) t->setText(text_);
}

void InputField::activate() {
    if (!isInteractable() || focused_) return;
    focused_ = true;
    if (auto* events = EventSystem::current()) events->setSelectedGameObject(&gameObject());
}

void InputField::deactivate() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls deactivate does not raise it twice.
    focused_ = false;
    onEndEdit(text_);
}

void InputField::onPointerClick(PointerEventData&) {
    activate();
}

void InputField::onDeselect(BaseEventData& e) {
    Selectable::onDeselect(e);
    deactivate();
}

void InputField::onDisable() {
    deactivate();
    Selectable::onDisable();
}

void InputField::update() {
    Selectable::update();
    if (!focused_) return;
    const Input& in = Runtime::get().input();
    std::string next = text_;
    next += in.typedText();
    if (in.getKeyDown("Backspace")) popCharacter(next);
    set(std::move(next), true);
    // Comes after the edit, so onEndEdit carries what was typed in the same frame.
    if (in.getKeyDown("Return") || in.getKeyDown("Keypad Enter")) deactivate();
}

}  // namespace engine::ui
