/*
 * Finds the popup's parts by path and fills them in. InitPopup looks up the text and the three
 * buttons under "Panel", queues the slide animations and hooks up the cancel button. The setters
 * work on the references it stored and skip the ones that are empty, so they have an effect only
 * after it has run. Confirm and refuse are hooked later, in setButton, the first time each gets a
 * non-empty label.
 */
#include "ui/MessageBox.h"

#include "engine/canvas/FontLibrary.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "foundation/MethodExtension.h"

void MessageBox::InitPopup() {
    engine::Transform* panel = transform().find("Panel");
    auto* rect = panel ? dynamic_cast<engine::ui::RectTransform*>(panel) : nullptr;
    if (panel) {
        _MsgText = MethodExtension::GetComponentByPath<engine::ui::Text>(*panel, "Message");
        _ConfirmButton =
            MethodExtension::GetComponentByPath<engine::ui::Button>(*panel, "ButtonPanel/ConfirmButton");
        _RefuseButton =
            MethodExtension::GetComponentByPath<engine::ui::Button>(*panel, "ButtonPanel/RefuseButton");
        _CancelButton = MethodExtension::GetComponentByPath<engine::ui::Button>(*panel, "CancelButton");
    }
    OpenAnimation.push_back(std::make_unique<UIFramework::MoveUpFromDownAnimation>(
        rect, engine::Ease::OutCubic, UIFramework::UIAnimationSpeed::NORMAL));
    CloseAnimation.push_back(std::make_unique<UIFramework::MoveDownAnimaiton>(
        rect, 1.0f, engine::Ease::InCubic, UIFramework::UIAnimationSpeed::NORMAL));
    // Cancel has no setter that could hook it up, so its listener is added here. The cast makes
    // the object's type match UIPopup, the class that OnCancel is taken from.
    if (engine::ui::Button* cancel = _CancelButton.get())
        cancel->onClick.add(engine::Action<>(static_cast<UIPopup*>(this), &UIPopup::OnCancel));
    if (rect) {
        rect->setSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, kPanelHeight);
        rect->refreshTree();
    }
}

void MessageBox::SetMessageBox(const std::string& msg, const std::string& confirmBtnText,
                               const std::string& refuseBtnText) {
    // An empty button text hides that button, so passing one for refuse gives a box with confirm
    // alone.
    SetMessage(msg);
    SetConfirmButton(confirmBtnText);
    SetRefuseButton(refuseBtnText);
}

void MessageBox::SetMessage(const std::string& msg) {
    if (engine::ui::Text* t = _MsgText.get()) t->setText(msg);
}

void MessageBox::setButton(engine::ui::Button* button, const std::string& text, void (MessageBox::*press)()) {
    if (!button) return;
    // Hiding returns early: the old label, width and listener stay on the button until the next
    // non-empty text.
    if (text.empty()) {
        button->gameObject().setActive(false);
        return;
    }
    button->gameObject().setActive(true);
    auto* label = MethodExtension::GetComponentByPath<engine::ui::Text>(*button, "Text");
    if (label) {
        label->setText(text);
        // The width grows with the number of characters, not bytes: a two-character Chinese label
        // is 6 bytes in UTF-8 but counts as 2. At font size 40 that gives 2 x 40 + 260 = 340.
        const auto characters = static_cast<float>(engine::ui::decodeUtf8(text).size());
        if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(&button->transform()))
            rt->setSizeWithCurrentAnchors(
                engine::ui::RectTransform::Axis::Horizontal,
                characters * static_cast<float>(label->fontSize()) + kButtonPadding);
    }
    const engine::Action<> action(this, press);
    // The same button may be relabelled many times; without this test each call would add another
    // listener and one press would run the action repeatedly.
    if (!button->onClick.contains(action)) button->onClick.add(action);
}

void MessageBox::SetConfirmButton(const std::string& text) {
    setButton(_ConfirmButton.get(), text, &MessageBox::ClickConfirmBtn);
}

void MessageBox::SetRefuseButton(const std::string& text) {
    setButton(_RefuseButton.get(), text, &MessageBox::ClickRefuseBtn);
}
