// A panel shown inside the current page, and the popup: a window with confirm, refuse and
// cancel actions that run once it has closed.
#pragma once

#include "ui/UIPanel.h"

#include <any>

namespace UIFramework {

class UIWindow : public UIPanel {
    RF_COMPONENT(UIWindow, UIPanel)
public:
    // Runs the screen's start-up with the argument of the open.
    void Init(const std::any& arg) { InitWindow(arg); }
    virtual void InitWindow(const std::any& arg) = 0;
    void Hide() override;

private:
    engine::Action<> hideStep_;
};

class UIPopup : public UIWindow {
    RF_COMPONENT(UIPopup, UIWindow)
public:
    engine::Action<> ConfirmAction, RefuseAction, CancelAction;

    void SetCallback(engine::Action<> confirmCB, engine::Action<> refuseCB, engine::Action<> cancelCB);
    void InitWindow(const std::any& arg) override;
    virtual void InitPopup() = 0;
    // Each closes the popup; its action runs once the close animations have ended.
    virtual void OnConfirm();
    virtual void OnRefuse();
    virtual void OnCancel();

private:
    void closeWith(const engine::Action<>& action);
};

}  // namespace UIFramework
