// A full-screen panel: one entry of the controller's page stack, and the registry of its own
// windows and popups, at most one of each type.
#pragma once

#include "ui/UIPanel.h"

#include <any>
#include <map>
#include <set>
#include <typeindex>
#include <vector>

namespace engine {
class Transform;
}

namespace UIFramework {

class UIWindow;

class UIPage : public UIPanel {
    RF_COMPONENT(UIPage, UIPanel)
public:
    engine::Event<> OnWindowChanged;
    // Called with the number of registered windows after each change; may be empty.
    engine::Action<int> OnWindowCount;

    // Finds the window root, then runs the screen's start-up.
    void Init(const std::any& args);
    virtual void InitPage(const std::any& args) = 0;

    void Open() override;
    void Hide() override;
    // Asks the controller to go back one page.
    virtual void ClosePage();

    engine::Transform* WindowRoot() const { return _WindowRoot.get(); }
    // The most recent active window that is not a popup.
    UIWindow* CurrentWindow() const;
    // The most recent window opened as a window (not as a popup) that is open and not closing:
    // the one the back key is for once the window above it has gone.
    UIWindow* TopOpenWindow() const;
    // Whether a popup registered after `panel` is open and not closing: it stands over the panel,
    // though it never becomes the active one.
    bool HasPopupAbove(const UIPanel& panel) const;
    // The controller opens `type` as a window, the kind the back key can be for.
    void OpeningAsWindow(std::type_index type) { asWindow_.insert(type); }
    bool HasAnyActiveWindow() const;
    UIWindow* GetWindowByType(std::type_index type) const;
    template <class T>
    T* GetWindowByType() const {
        return dynamic_cast<T*>(GetWindowByType(typeid(T)));
    }
    const std::vector<std::type_index>& WindowTypeList() const { return _WindowTypeList; }
    std::size_t WindowCount() const { return _WindowTypeList.size(); }

    // Registers `window`; a registered one of the same type is destroyed at once. The close
    // flags have already been acted on by the controller.
    void AddWindow(UIWindow* window, bool closeCurrentWin, bool hideCurrentWin, bool clearFlag);
    // Destroys every registered window at once, without animations or events.
    void ClearAllWindows();
    void CloseWindowByType(std::type_index type);
    // Puts a registered window back over the ones opened after it, at the top of the list and
    // drawn last, as if it had just opened; nothing happens when it is there already.
    void RaiseWindow(const UIWindow& window);
    void CloseCurrentWindow();
    void BackToLastWindow();
    // Closes the windows above the one of `type` and goes back to it.
    template <class T>
    void BackToWindowByType() {
        BackToWindowByType(typeid(T), std::is_base_of_v<UIWindow, T>, fullTypeNameOf<T>());
    }
    void BackToWindowByType(std::type_index type, bool isWindowType, const std::string& typeName);
    void CloseAllWindows();
    void HideCurrentWindow();
    void ShowCurrentWindow();

private:
    template <class T>
    static std::string fullTypeNameOf();
    void unregister(std::type_index type);
    void windowsChanged();
    void windowOpened(std::type_index type, const engine::Ref<UIWindow>& ref);
    void toTop(std::type_index type, const engine::Ref<UIWindow>& ref);
    void windowClosing(std::type_index type, const engine::Ref<UIWindow>& ref);

    engine::Ref<engine::Transform> _WindowRoot;
    std::map<std::type_index, engine::Ref<UIWindow>> _WindowDict;
    std::vector<std::type_index> _WindowTypeList;
    std::set<std::type_index> closing_;   // registered windows playing their close animations
    std::set<std::type_index> asWindow_;  // registered windows the controller opened as windows
    engine::Action<> hideStep_;
};

}  // namespace UIFramework

#include "foundation/Singleton.h"

template <class T>
std::string UIFramework::UIPage::fullTypeNameOf() {
    return fullTypeName<T>();
}
