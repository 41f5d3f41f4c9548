// Small screens for the tests: two pages, a window that scales in and closes from its own
// button, and a popup.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "ui/MyButton.h"
#include "ui/UIController.h"

#include <string>

namespace uicoretest {

using namespace UIFramework;

class TestPage : public UIPage {
    RF_COMPONENT(TestPage, UIPage)
public:
    // Static, so it applies to every TestPage and keeps its value from one test to the next; a
    // test that sets it has to clear it again.
    static inline bool closeInInit = false;
    int inits = 0;
    void InitPage(const std::any&) override {
        ++inits;
        // The page asks to be closed while the controller is still inside its InitPage() call. The
        // count is raised first, so the opening is recorded even so.
        if (closeInInit) UIController::Instance()->ClosePage<TestPage>();
    }
};

class OtherPage : public UIPage {
    RF_COMPONENT(OtherPage, UIPage)
public:
    int inits = 0;
    void InitPage(const std::any&) override { ++inits; }
};

class TestWindow : public UIWindow {
    RF_COMPONENT(TestWindow, UIWindow)
public:
    int inits = 0;
    // A copy of the opener's argument, so it can be read after the call; if the argument holds a
    // pointer, only the pointer is kept.
    std::any lastArg;
    void InitWindow(const std::any& arg) override {
        ++inits;
        lastArg = arg;
    }

protected:
    void awake() override {
        // Null when the layout has no direct child called Background, so this window needs a
        // layout such as kWindowLayout.
        auto* bg = dynamic_cast<engine::ui::RectTransform*>(transform().find("Background"));
        // Added in awake(), so the animation belongs to this instance and is in the list before
        // InitWindow() could rely on it.
        OpenAnimation.push_back(std::make_unique<ScaleInOutAnimation>(bg, 0.0f, 1.0f, engine::Ease::OutQuint,
                                                                      UIAnimationSpeed::NORMAL));
        // Takes the first button found below the window; a layout without one still works but has
        // to be closed from outside.
        if (auto* close = gameObject().getComponentInChildren<MyButton>())
            close->onClick.add(engine::Action<>(this, &TestWindow::closeSelf));
    }

private:
    // Closes by type through the controller, the same way as other code would, and not by
    // destroying its own object.
    void closeSelf() { UIController::Instance()->CloseWindowByType<TestWindow>(); }
};

// A window with no animations.
class PlainWindow : public UIWindow {
    RF_COMPONENT(PlainWindow, UIWindow)
public:
    int inits = 0;
    void InitWindow(const std::any&) override { ++inits; }
};

class TestPopup : public UIPopup {
    RF_COMPONENT(TestPopup, UIPopup)
public:
    int inits = 0;
    void InitPopup() override { ++inits; }
};

class TestFx : public UIFx {
    RF_COMPONENT(TestFx, UIFx)
public:
    // Counted apart, so that a test can tell how often the effect was set up from how often it was
    // opened.
    int inits = 0, opens = 0;
    void Init(const std::any&) override { ++inits; }
    void Open(const std::any&) override { ++opens; }
};

// Layouts name their components by text, so this has to run before any layout that names one of
// these types is instantiated.
inline void registerTestPanels(engine::ComponentRegistry& r) {
    r.add<TestFx>();
    r.add<TestPage>();
    r.add<OtherPage>();
    r.add<TestWindow>();
    r.add<PlainWindow>();
    r.add<TestPopup>();
}

inline std::string pageLayout(const std::string& type) {
    // The type is pasted in unescaped, both as the object's name and as its component, so it must
    // be a registered type name without quotes or backslashes. pageLayout("TestPage") gives an
    // object TestPage that carries a TestPage.
    return R"({ "name": ")" + type + R"(", "transform": { "type": "RectTransform", "anchorMin": [0, 0],
      "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [ { "type": ")" +
           type + R"(" } ],
      "children": [
        { "name": "WindowContent", "transform": { "type": "RectTransform", "anchorMin": [0, 0],
          "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
        { "name": "OpenButton", "transform": { "type": "RectTransform", "anchoredPosition": [0, -700],
          "sizeDelta": [400, 150] },
          "components": [ { "type": "Image" }, { "type": "ButtonInfo", "clipName": "Audio/click" },
                          { "type": "MyButton" } ] } ] })";
}

// Close is a child of Background and therefore scales with it: the button reaches its full 300 by
// 120 only when the opening animation has ended.
inline const char* kWindowLayout = R"({ "name": "TestWindow",
  "transform": { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
  "components": [ { "type": "TestWindow" } ],
  "children": [ { "name": "Background", "transform": { "type": "RectTransform", "sizeDelta": [700, 700] },
    "components": [ { "type": "Image" } ],
    "children": [ { "name": "Close", "transform": { "type": "RectTransform", "anchoredPosition": [0, -200],
      "sizeDelta": [300, 120] },
      "components": [ { "type": "Image" }, { "type": "ButtonInfo", "clipName": "Audio/click" },
                      { "type": "MyButton" } ] } ] } ] })";

inline std::string plainLayout(const std::string& type) {
    // Has no children at all, so it suits the panels that look for none; TestWindow needs the
    // Background of the layout above.
    return R"({ "name": ")" + type + R"(", "transform": { "type": "RectTransform", "sizeDelta": [500, 500] },
      "components": [ { "type": ")" +
           type + R"(" } ] })";
}

}  // namespace uicoretest
