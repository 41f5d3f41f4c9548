// The one object through which every screen is opened and closed.
//
// It lives on the root UI canvas, survives scene loads and owns the page stack; through the
// current page it reaches that page's windows and popups. Screens are addressed by their
// class and made from layout templates loaded by resource path (UIPrefabPath). It also holds
// the shared input blocker that every panel animation raises, the layer roots of the canvas,
// a registry of effect panels and a slot for top pages.
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/DebugUtil.h"
#include "foundation/Singleton.h"
#include "ui/UIFx.h"
#include "ui/UIPage.h"
#include "ui/UIPrefabPath.h"
#include "ui/UIWindow.h"

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace UIFramework {

// A layout template loaded by resource path: what screens are instantiated from.
struct PanelTemplate {
    std::string path;
    // Shared and const, so several holders can use one parsed layout and none can change it
    // through this pointer.
    std::shared_ptr<const nlohmann::json> node;
};

// Opening follows one pattern. The overloads that take a path load the template and pass it on;
// then a copy is made under a layer root or the current page's window root, registered, given its
// arguments by Init and started by Open. Registration comes before Init, so a panel can already be
// found by its class while it starts up. Pages and effects are kept one per class and reused, a
// window is first looked up in the current page, and a popup is made anew on each call.
class UIController : public engine::Component {
    RF_COMPONENT(UIController, engine::Component)
public:
    static void describe(engine::Fields<UIController>& f);

    // The controller, made from the canvas template on first use; null while the template
    // is missing (the next call tries again).
    static UIController* Instance();
    static UIController* getInstance();
    static engine::Transform* UIRoot();

    // A layout template by resource path, or null.
    static std::shared_ptr<const PanelTemplate> LoadTemplate(const std::string& path);

    engine::ui::Canvas* UICanvas();
    engine::GameObject* UICamera();
    engine::Transform* UIContent() const { return _UIContent.get(); }
    engine::Transform* UISceenRoot() const { return _uiSceenRoot.get(); }
    engine::Transform* GameRoot() const { return _gameRoot.get(); }
    engine::Transform* BlockerRoot() const { return _blockerRoot.get(); }
    engine::Transform* FxRoot() const { return _fxRoot.get(); }
    engine::Transform* TopRoot() const { return _uiTopRoot.get(); }
    UIPage* CurrentPage() const { return _CurrentPage.get(); }
    UIPage* CurrentTopPage() const { return _CurrentTopPage.get(); }
    const std::map<std::type_index, engine::Ref<UIPage>>& PageDict() const { return _PageDict; }
    const std::vector<std::type_index>& PageTypeList() const { return _PageTypeList; }
    const std::vector<std::type_index>& FxTypeList() const { return _FxTypeList; }
    UIPanel* ActiveUIPanel() const { return uiPanel.get(); }
    void SetActiveUIPanel(UIPanel* p) { uiPanel = p; }
    // A window of `page` began to close: the back key now goes to the window on top of the
    // current page, or to none.
    void WindowClosing(const UIPage& page);
    engine::Vec2 GetSizeDelta() const;

    // EnterMainPage sets this back to the default path before it opens the page, so another value
    // stored here does not reach that call.
    std::string MainPage = UIPrefabPath::UI_MainPage;

    // Pages.
    template <class T>
    T* OpenPage(const std::string& path, const std::any& args = {});
    template <class T>
    T* OpenPage(const std::shared_ptr<const PanelTemplate>& pageObj, const std::any& args = {});
    template <class T>
    void ClosePage();
    template <class T>
    void HidePage();
    template <class T>
    T* EnterMainPage();
    void BackToPageByNum(int n);
    void BackToLastPage() { BackToPageByNum(1); }
    void CloseCurrentPage() { BackToPageByNum(1); }
    template <class T>
    void BackToPageByType() {
        // A type_index says nothing about base classes, so whether T derives from UIPage is worked
        // out here, while T is still known, and passed along as a flag.
        BackToPageByType(typeid(T), std::is_base_of_v<UIPage, T>);
    }
    void BackToPageByType(std::type_index t, bool isPageType = true);
    template <class T>
    T* OpenTopPage(const std::string& path, const std::any& args = {});
    template <class T>
    T* OpenTopPage(const std::shared_ptr<const PanelTemplate>& pageObj, const std::any& args = {});
    template <class T>
    T* OpenPageFromAssets(const std::string& assetName, const std::any& args = {});
    void AddPageForTest(UIPage* p);

    // Windows, in the current page.
    template <class T>
    T* OpenWindow(const std::string& path, const std::any& arg = {}, bool closeCurrentWin = false,
                  bool hideCurrentWin = false, bool clearFlag = false);
    template <class T>
    T* OpenWindow(const std::shared_ptr<const PanelTemplate>& windowObj, const std::any& arg = {},
                  bool closeCurrentWin = false, bool hideCurrentWin = false, bool clearFlag = false);
    template <class T>
    T* OpenWindowFromAsset(const std::string& assetName, const std::any& arg = {},
                           bool closeCurrentWin = false, bool hideCurrentWin = false, bool clearFlag = false);
    template <class T>
    void CloseWindowByType();
    void BackToLastWindow();
    void CloseCurrentWindow() { BackToLastWindow(); }
    template <class T>
    void BackToWindowByType();

    // Popups: a new one each time, never the active panel.
    template <class T>
    T* OpenPopup(const std::string& path, engine::Action<> confirmCB = {}, engine::Action<> refuseCB = {},
                 engine::Action<> cancelCB = {});
    template <class T>
    T* OpenPopup(const std::shared_ptr<const PanelTemplate>& popupObj, engine::Action<> confirmCB = {},
                 engine::Action<> refuseCB = {}, engine::Action<> cancelCB = {});

    // The copy of a template under `target` (the page parent when null), as its T.
    template <class T>
    T* GeneratePanel(const std::string& path, engine::Transform* target = nullptr);
    template <class T>
    T* GeneratePanel(const std::shared_ptr<const PanelTemplate>& panelObj,
                     engine::Transform* target = nullptr);

    // Effect panels.
    template <class T>
    T* OpenFx(const std::string& path, const std::any& args = {});
    template <class T>
    T* OpenFx(const std::shared_ptr<const PanelTemplate>& fxObj, const std::any& args = {});
    template <class T>
    void CloseFx();
    template <class T>
    void HideFx();
    template <class T>
    void Show();

    // The input blocker: one flag, not a count.
    void ShowBlocker();
    void ShowBlocker(bool) { ShowBlocker(); }
    void HideBlocker(bool force = false);
    void ShowBlockerSetting(bool) {}
    engine::GameObject* Blocker() const { return _Blocker.get(); }
    bool IsBlocking() const;

    // Loading overlays, when the canvas layout names their templates.
    void ShowLoadingPanel();
    void HideLoadingPanel();
    void ShowLoadingWithBG();
    void HideLoadingWithBG();

protected:
    void awake() override;

private:
    template <class T>
    T* openNewPage(const std::shared_ptr<const PanelTemplate>& pageObj, const std::any& args, bool top,
                   bool keepRequest = false);
    template <class T>
    T* openWindow(const std::shared_ptr<const PanelTemplate>& windowObj, const std::any& arg,
                  bool closeCurrentWin, bool hideCurrentWin, bool clearFlag, bool keepRequest);
    template <class T>
    T* reopenRegisteredPage(bool top);
    template <class T>
    T* GenerateFx(const std::shared_ptr<const PanelTemplate>& fxObj, engine::Transform* target = nullptr);
    engine::GameObject* instantiate(const PanelTemplate& t, engine::Transform* parent);
    bool pageRegistered(std::type_index t) const;
    void removePageType(std::type_index t);
    engine::GameObject* showOverlay(const std::string& prefab, engine::ObjectRef& slot);

    // openWindow sets this as its last step, after Init and Open, so the newly opened window wins
    // over anything those two calls passed to SetActiveUIPanel.
    engine::Ref<UIPanel> uiPanel;
    engine::Ref<engine::ui::Canvas> _uiCanvas;
    // The window and popup templates below work on this page and not on _CurrentTopPage; while it
    // is empty they log an error and do nothing.
    engine::Ref<UIPage> _CurrentPage;
    engine::Ref<UIPage> _CurrentTopPage;
    // One entry per page class, with ordinary and top pages together. Indexing with an unknown
    // class would add an empty Ref, so the templates below index it for reading only with a class
    // that pageRegistered accepted or that came from _PageTypeList.
    std::map<std::type_index, engine::Ref<UIPage>> _PageDict;
    std::map<std::type_index, engine::Ref<UIFx>> _FxDict;
    // Page classes in order of use, latest last. openNewPage appends and reopenRegisteredPage
    // moves an entry to the end; ClosePage returns to the last entry left, and HidePage to the one
    // before the last. The type must stay in step with _PageDict, so change both together.
    std::vector<std::type_index> _PageTypeList;
    // Changes together with _FxDict: OpenFx adds the class to both and CloseFx removes it from
    // both.
    std::vector<std::type_index> _FxTypeList;
    engine::Ref<engine::Transform> _UIContent;
    engine::Ref<engine::Transform> _uiSceenRoot;
    engine::Ref<engine::Transform> _gameRoot;
    engine::Ref<engine::Transform> _blockerRoot;
    engine::Ref<engine::Transform> _fxRoot;
    engine::Ref<engine::Transform> _uiTopRoot;
    std::shared_ptr<const PanelTemplate> _BlockerPrefab;
    engine::ObjectRef _Blocker;
    std::string _LoadingPanelPrefab;
    engine::ObjectRef _LoadingPanel;
    std::string _LoadingWithBGPrefab;
    engine::ObjectRef _LoadingWithBG;
};

// ---- templates ----

template <class T>
T* UIController::GeneratePanel(const std::string& path, engine::Transform* target) {
    // A failed load needs no check here, since the overload below turns a null template into a
    // null result.
    return GeneratePanel<T>(LoadTemplate(path), target);
}

// Copies the template into the scene and returns the T found on the copy. Nothing is registered
// and neither Init nor Open is called; that is left to the caller, as openNewPage and openWindow
// show. Null comes back for a null template, a failed copy or a layout without a T.
template <class T>
T* UIController::GeneratePanel(const std::shared_ptr<const PanelTemplate>& panelObj,
                               engine::Transform* target) {
    if (!panelObj) return nullptr;
    engine::GameObject* copy = instantiate(*panelObj, target ? target : _UIContent.get());
    if (!copy) return nullptr;
    T* panel = copy->getComponent<T>();
    if (!panel) {
        DebugUtil::Error("Component [" + std::string(simpleTypeName<T>()) + "] not find.");
        // The copy is already in the scene at this point, so it is destroyed; otherwise a panel
        // that nobody holds would stay under the target.
        engine::Runtime::get().world().destroy(copy);
        return nullptr;
    }
    return panel;
}

// Brings back a page whose class is already registered. The page keeps its state: Init is not run
// again, and the arguments of the opening call are not passed on. If the page is already the
// current one, only a warning is logged and the same page is returned.
template <class T>
T* UIController::reopenRegisteredPage(bool top) {
    const std::type_index t = typeid(T);
    // A reference, so that the assignment further down changes the member itself. The rest of the
    // method then serves ordinary and top pages alike.
    engine::Ref<UIPage>& slot = top ? _CurrentTopPage : _CurrentPage;
    UIPage* current = slot.get();
    // Compares the exact class of the live object, so a current page of a class derived from T
    // does not count as T here. The dynamic_cast in ClosePage and HidePage does accept one.
    if (current && std::type_index(typeid(*current)) == t) {
        if (top)
            engine::Log::warning("Trying to show current window.");
        else
            DebugUtil::Warning("Trying to show current window.");
    } else {
        // Moves the class to the end without listing it twice: with A, B, C in the list, reopening
        // A gives B, C, A.
        std::erase(_PageTypeList, t);
        _PageTypeList.push_back(t);
        if (current) current->Hide();
        slot = _PageDict[t];
        if (UIPage* p = slot.get()) p->Open();
    }
    // Null when the slot is empty or holds a page that is not a T.
    return dynamic_cast<T*>(slot.get());
}

// Makes and registers a page of a class that has none yet. Callers test pageRegistered first,
// because the class is appended to _PageTypeList without removing an earlier entry. The order is
// hide the old page, copy, register, Init, Open.
template <class T>
T* UIController::openNewPage(const std::shared_ptr<const PanelTemplate>& pageObj, const std::any& args,
                             bool top, bool keepRequest) {
    engine::Ref<UIPage>& slot = top ? _CurrentTopPage : _CurrentPage;
    if (UIPage* current = slot.get()) current->Hide();
    // If _uiTopRoot is empty, GeneratePanel receives null and falls back to _UIContent.
    T* page = GeneratePanel<T>(pageObj, top ? _uiTopRoot.get() : _UIContent.get());
    slot = page;
    if (!page) return nullptr;
    // Stored before Init, so the page has its template at hand from the start.
    if (keepRequest) page->request = pageObj;
    const std::type_index t = typeid(T);
    // Registered ahead of Init so that a page calling ClosePage on itself during start-up is
    // found. That call takes the class out again, which is what the test after Init looks for.
    _PageTypeList.push_back(t);
    _PageDict[t] = page;
    page->Init(args);
    // A page that closed itself in its own start-up is gone: it is not opened.
    if (page->gameObject().destroying() || !pageRegistered(t)) return nullptr;
    page->Open();
    return page;
}

// The registry is asked before anything is loaded, so for a registered class the path is not used
// and a bad one goes unnoticed. The args reach Init only when the page is new.
template <class T>
T* UIController::OpenPage(const std::string& path, const std::any& args) {
    if (pageRegistered(typeid(T))) return reopenRegisteredPage<T>(false);
    auto tmpl = LoadTemplate(path);
    if (!tmpl) {
        DebugUtil::Error("Prefab NO FOUND! Path:" + path);
        return nullptr;
    }
    return OpenPage<T>(tmpl, args);
}

template <class T>
T* UIController::OpenPage(const std::shared_ptr<const PanelTemplate>& pageObj, const std::any& args) {
    // Tested again because callers may come straight to this overload with a template of their
    // own.
    if (pageRegistered(typeid(T))) return reopenRegisteredPage<T>(false);
    return openNewPage<T>(pageObj, args, false);
}

// Works like OpenPage but on _CurrentTopPage, so only an earlier top page is hidden; the ordinary
// current page stays as it is, and windows still open in that one.
template <class T>
T* UIController::OpenTopPage(const std::string& path, const std::any& args) {
    if (pageRegistered(typeid(T))) return reopenRegisteredPage<T>(true);
    auto tmpl = LoadTemplate(path);
    if (!tmpl) {
        engine::Log::error("Prefab NO FOUND! Path:{}", path);
        return nullptr;
    }
    return openNewPage<T>(tmpl, args, true);
}

template <class T>
T* UIController::OpenTopPage(const std::shared_ptr<const PanelTemplate>& pageObj, const std::any& args) {
    if (pageRegistered(typeid(T))) return reopenRegisteredPage<T>(true);
    return openNewPage<T>(pageObj, args, true);
}

// Differs from OpenPage by path in the last step: it calls openNewPage directly to set
// keepRequest, which makes the new page hold on to its template.
template <class T>
T* UIController::OpenPageFromAssets(const std::string& assetName, const std::any& args) {
    if (pageRegistered(typeid(T))) return reopenRegisteredPage<T>(false);
    auto tmpl = LoadTemplate(assetName);
    if (!tmpl) {
        DebugUtil::Error("Prefab NO FOUND! Path:" + assetName);
        return nullptr;
    }
    return openNewPage<T>(tmpl, args, false, true);
}

// Unregisters the page and starts its closing. For the current page the last remaining entry takes
// over: with A, B in the list and B current, closing B leaves A, which becomes _CurrentPage and is
// shown. A page that is not current goes without changing _CurrentPage.
template <class T>
void UIController::ClosePage() {
    const std::type_index t = typeid(T);
    if (!pageRegistered(t)) {
        DebugUtil::Error("Trying to close nonexistent page.");
        return;
    }
    UIPage* current = _CurrentPage.get();
    const bool currentIsT = dynamic_cast<T*>(current) != nullptr;
    std::erase(_PageTypeList, t);
    if (currentIsT) {
        _PageDict.erase(t);
        // Both registry entries are gone before this call, so code that runs during the closing no
        // longer finds the page by its class.
        current->PlayCloseAniAndDestory(true);
        if (_PageTypeList.empty()) {
            DebugUtil::Warning("There is no page.");
            return;
        }
        // Brought back with Show, whereas reopenRegisteredPage calls Open.
        _CurrentPage = _PageDict[_PageTypeList.back()];
        if (UIPage* p = _CurrentPage.get()) p->Show();
    } else {
        // Read before the erase, which removes the Ref it comes from.
        UIPage* lower = _PageDict[t].get();
        _PageDict.erase(t);
        if (lower) {
            // Emptied before the closing starts, so a page that is not the current one closes with
            // no animation set.
            lower->CloseAnimation.clear();
            lower->PlayCloseAniAndDestory(true);
        }
    }
}

// Hides the current page but keeps it registered, so a later OpenPage of the same class reopens
// the same object. A registered page that is not current counts as hidden already and only gives
// an info message.
template <class T>
void UIController::HidePage() {
    const std::type_index t = typeid(T);
    if (!pageRegistered(t)) {
        DebugUtil::Error("Trying to close nonexistent page.");
        return;
    }
    UIPage* current = _CurrentPage.get();
    if (!dynamic_cast<T*>(current)) {
        DebugUtil::Info("The page is hide now.");
        return;
    }
    current->Hide();
    // Also guards the index below: the size is unsigned, so subtracting 2 from a shorter list
    // would wrap round to a huge number.
    if (_PageTypeList.size() < 2) {
        DebugUtil::Warning("There is no page.");
        return;
    }
    // A copy, because the erase on the next line shifts the elements. With A, B, C in the list,
    // index 3 - 2 = 1 picks B and the list becomes A, C, B: B is now the latest and C stays
    // registered below it.
    const std::type_index below = _PageTypeList[_PageTypeList.size() - 2];
    std::erase(_PageTypeList, below);
    _PageTypeList.push_back(below);
    _CurrentPage = _PageDict[below];
    if (UIPage* p = _CurrentPage.get()) p->Show();
}

template <class T>
T* UIController::EnterMainPage() {
    MainPage = UIPrefabPath::UI_MainPage;
    return OpenPage<T>(MainPage, {});
}

// A template that does not load gives null before the current page is touched, so no window is
// closed for an opening that cannot happen.
template <class T>
T* UIController::OpenWindow(const std::string& path, const std::any& arg, bool closeCurrentWin,
                            bool hideCurrentWin, bool clearFlag) {
    auto tmpl = LoadTemplate(path);
    if (!tmpl) return nullptr;
    return OpenWindow<T>(tmpl, arg, closeCurrentWin, hideCurrentWin, clearFlag);
}

template <class T>
T* UIController::OpenWindow(const std::shared_ptr<const PanelTemplate>& windowObj, const std::any& arg,
                            bool closeCurrentWin, bool hideCurrentWin, bool clearFlag) {
    return openWindow<T>(windowObj, arg, closeCurrentWin, hideCurrentWin, clearFlag, false);
}

template <class T>
T* UIController::OpenWindowFromAsset(const std::string& assetName, const std::any& arg, bool closeCurrentWin,
                                     bool hideCurrentWin, bool clearFlag) {
    auto tmpl = LoadTemplate(assetName);
    if (!tmpl) return nullptr;
    return openWindow<T>(tmpl, arg, closeCurrentWin, hideCurrentWin, clearFlag, true);
}

// Opens a window in the current page, reusing the one the page already has for T. Unlike a
// registered page, a reused window gets Init again with the new arg. The template, keepRequest and
// clearFlag matter only when a window has to be made.
template <class T>
T* UIController::openWindow(const std::shared_ptr<const PanelTemplate>& windowObj, const std::any& arg,
                            bool closeCurrentWin, bool hideCurrentWin, bool clearFlag, bool keepRequest) {
    UIPage* page = _CurrentPage.get();
    if (!page) {
        DebugUtil::Error("No opened page, cannot open a window.");
        return nullptr;
    }
    // Either flag leads to the same call here; the difference between them reaches the page only
    // through AddWindow, for a new window. This runs before the lookup, so the lookup sees the
    // page as the call left it.
    if (closeCurrentWin || hideCurrentWin) page->CloseCurrentWindow();
    T* window = page->GetWindowByType<T>();
    if (!window) {
        // Placed under the page's own window root rather than the default parent, so the window
        // sits inside the page that manages it.
        window = GeneratePanel<T>(windowObj, page->WindowRoot());
        if (!window) return nullptr;
        if (keepRequest) window->request = windowObj;
        page->AddWindow(window, closeCurrentWin, hideCurrentWin, clearFlag);
    }
    // Takes the class from the object through a base reference rather than from T, so a window of
    // a class derived from T is announced under its own class.
    const UIWindow& opening = *window;
    page->OpeningAsWindow(typeid(opening));
    window->Init(arg);
    window->Open();
    uiPanel = window;
    return window;
}

template <class T>
void UIController::CloseWindowByType() {
    UIPage* page = _CurrentPage.get();
    if (!page) {
        DebugUtil::Error("No opened page, cannot close a window.");
        return;
    }
    page->CloseWindowByType(typeid(T));
}

template <class T>
void UIController::BackToWindowByType() {
    UIPage* page = _CurrentPage.get();
    if (!page) {
        DebugUtil::Error("No opened page, cannot close a window.");
        return;
    }
    page->BackToWindowByType<T>();
}

template <class T>
T* UIController::OpenPopup(const std::string& path, engine::Action<> confirmCB, engine::Action<> refuseCB,
                           engine::Action<> cancelCB) {
    auto tmpl = LoadTemplate(path);
    if (!tmpl) return nullptr;
    return OpenPopup<T>(tmpl, std::move(confirmCB), std::move(refuseCB), std::move(cancelCB));
}

// Makes a new popup without looking for an existing one, so two calls give two popups of the same
// class. It joins the page's windows with all three flags false and gets an empty argument in
// Init; its input comes through the callbacks.
template <class T>
T* UIController::OpenPopup(const std::shared_ptr<const PanelTemplate>& popupObj, engine::Action<> confirmCB,
                           engine::Action<> refuseCB, engine::Action<> cancelCB) {
    UIPage* page = _CurrentPage.get();
    if (!page) {
        DebugUtil::Error("No opened page, cannot open a popup.");
        return nullptr;
    }
    T* popup = GeneratePanel<T>(popupObj, page->WindowRoot());
    if (!popup) return nullptr;
    // The callbacks go in before AddWindow, Init and Open, so they are in place by the time the
    // popup can react to anything.
    popup->SetCallback(std::move(confirmCB), std::move(refuseCB), std::move(cancelCB));
    page->AddWindow(popup, false, false, false);
    popup->Init(std::any{});
    popup->Open();
    return popup;
}

// The counterpart of GeneratePanel for effects, with _fxRoot as the default parent. When the
// layout has no T, the copy is destroyed and the null fx is returned by the last line.
template <class T>
T* UIController::GenerateFx(const std::shared_ptr<const PanelTemplate>& fxObj, engine::Transform* target) {
    if (!fxObj) return nullptr;
    engine::GameObject* copy = instantiate(*fxObj, target ? target : _fxRoot.get());
    if (!copy) return nullptr;
    T* fx = copy->getComponent<T>();
    if (!fx) {
        DebugUtil::Error("Component [" + std::string(simpleTypeName<T>()) + "] not find.");
        engine::Runtime::get().world().destroy(copy);
    }
    return fx;
}

// A live effect of this class gets Open with the new args and needs no template, so the path is
// used only when there is none.
template <class T>
T* UIController::OpenFx(const std::string& path, const std::any& args) {
    const std::type_index t = typeid(T);
    // An entry with an empty Ref does not count as open; the effect is then made anew and takes
    // over the entry.
    if (auto it = _FxDict.find(t); it != _FxDict.end() && it->second) {
        T* fx = dynamic_cast<T*>(it->second.get());
        if (fx) fx->Open(args);
        return fx;
    }
    auto tmpl = LoadTemplate(path);
    if (!tmpl) {
        DebugUtil::Error("Prefab NO FOUND! Path:" + path);
        return nullptr;
    }
    return OpenFx<T>(tmpl, args);
}

template <class T>
T* UIController::OpenFx(const std::shared_ptr<const PanelTemplate>& fxObj, const std::any& args) {
    const std::type_index t = typeid(T);
    if (auto it = _FxDict.find(t); it != _FxDict.end() && it->second) {
        T* fx = dynamic_cast<T*>(it->second.get());
        if (fx) fx->Open(args);
        return fx;
    }
    // From here on the effect is new and gets both Init and Open with the same args; a reused one
    // gets Open alone.
    T* fx = GenerateFx<T>(fxObj);
    if (!fx) return nullptr;
    // The class may still be listed from an effect whose Ref has since become empty; removing it
    // first keeps it from being listed twice.
    std::erase(_FxTypeList, t);
    _FxTypeList.push_back(t);
    _FxDict[t] = fx;
    fx->Init(args);
    fx->Open(args);
    return fx;
}

// Unregisters the effect before closing it, so an OpenFx of the same class made during or after
// Close creates a new one. An entry whose Ref is empty is just removed, without an error.
template <class T>
void UIController::CloseFx() {
    const std::type_index t = typeid(T);
    auto it = _FxDict.find(t);
    if (it == _FxDict.end()) {
        engine::Log::error("Trying to close nonexistent fx.");
        return;
    }
    // Taken out before the erase, which destroys the Ref that the iterator points to.
    UIFx* fx = it->second.get();
    _FxDict.erase(it);
    std::erase(_FxTypeList, t);
    if (fx) fx->Close();
}

// Leaves the registry entry in place, so Show or OpenFx can bring back the same effect. An entry
// with an empty Ref is reported like a missing one.
template <class T>
void UIController::HideFx() {
    auto it = _FxDict.find(typeid(T));
    if (it == _FxDict.end() || !it->second) {
        DebugUtil::Error("Trying to close nonexistent fx.");
        return;
    }
    it->second->Hide();
}

// Despite its general name this acts on effects only. It shows the registered effect of class T
// without new arguments; OpenFx is the call that passes some.
template <class T>
void UIController::Show() {
    auto it = _FxDict.find(typeid(T));
    if (it == _FxDict.end() || !it->second) {
        DebugUtil::Error("Trying to close nonexistent fx.");
        return;
    }
    it->second->Show();
}

}  // namespace UIFramework
