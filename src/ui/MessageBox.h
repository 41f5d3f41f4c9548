// A ready-made message popup: a text and up to three buttons whose presses run the confirm,
// refuse and cancel actions given to UIController::OpenPopup. Its box slides up from below
// as it opens and back down as it closes.
//
// Layout below the popup's root: "Panel" holding "Message" (a text),
// "ButtonPanel/ConfirmButton" and "ButtonPanel/RefuseButton" (buttons with a child "Text"),
// and "CancelButton".
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "ui/UIWindow.h"

#include <string>

class MessageBox : public UIFramework::UIPopup {
    RF_COMPONENT(MessageBox, UIFramework::UIPopup)
public:
    static constexpr float kPanelHeight = 792;
    static constexpr float kButtonPadding = 260;

    void InitPopup() override;
    void SetMessageBox(const std::string& msg, const std::string& confirmBtnText,
                       const std::string& refuseBtnText);
    void SetMessage(const std::string& msg);
    // An empty text hides the button.
    void SetConfirmButton(const std::string& text);
    void SetRefuseButton(const std::string& text);
    void ClickConfirmBtn() { OnConfirm(); }
    void ClickRefuseBtn() { OnRefuse(); }
    void ClickCancelBtn() { OnCancel(); }

    engine::ui::Text* MessageText() const { return _MsgText.get(); }
    engine::ui::Button* ConfirmButton() const { return _ConfirmButton.get(); }
    engine::ui::Button* RefuseButton() const { return _RefuseButton.get(); }
    engine::ui::Button* CancelButton() const { return _CancelButton.get(); }

private:
    void setButton(engine::ui::Button* button, const std::string& text, void (MessageBox::*press)());

    engine::Ref<engine::ui::Text> _MsgText;
    engine::Ref<engine::ui::Button> _ConfirmButton;
    engine::Ref<engine::ui::Button> _RefuseButton;
    engine::Ref<engine::ui::Button> _CancelButton;
};
