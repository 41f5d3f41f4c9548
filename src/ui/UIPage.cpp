/*
 * Keeps a page's windows in a dictionary by type and in a list ordered from oldest to newest, with
 * two sets marking those that are closing and those opened as windows. AddWindow subscribes to
 * each window's open, close and destroy events, and these handlers keep the registry up to date
 * afterwards. A window closed with a delay stays registered while parked, so it can be opened
 * again, and leaves when AfterDestroy is raised. Lookups therefore test IsActive as well as
 * registration.
 */
#include "ui/UIPage.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/DebugUtil.h"
#include "ui/UIController.h"
#include "ui/UIWindow.h"

#include <algorithm>

namespace UIFramework {

void UIPage::Init(const std::any& args) {
    engine::Transform* root = nullptr;
    // Only direct children are searched and the first match wins; without one the page itself
    // holds the windows. The root is set before InitPage, which may already need it.
    for (engine::Transform* c : transform().children())
        if (c->gameObject().name() == "WindowContent") {
            root = c;
            break;
        }
    _WindowRoot = root ? root : &transform();
    InitPage(args);
}

void UIPage::Open() {
    UIPanel::Open();
    gameObject().setActive(true);
}

void UIPage::Hide() {
    // The step must be arranged before the base call: with no hide animations AfterHide is raised
    // inside it, and a later step would miss it.
    arrangeOnce(AfterHide, hideStep_, [this] { gameObject().setActive(false); });
    UIPanel::Hide();
}

void UIPage::ClosePage() {
    if (UIController* c = UIController::Instance()) c->BackToLastPage();
}

UIWindow* UIPage::CurrentWindow() const {
    for (auto it = _WindowTypeList.rbegin(); it != _WindowTypeList.rend(); ++it) {
        UIWindow* w = GetWindowByType(*it);
        // IsActive stays true until the close animations end, so a window still closing counts
        // here, unlike in TopOpenWindow.
        if (w && w->IsActive && !dynamic_cast<UIPopup*>(w)) return w;
    }
    return nullptr;
}

UIWindow* UIPage::TopOpenWindow() const {
    for (auto it = _WindowTypeList.rbegin(); it != _WindowTypeList.rend(); ++it) {
        UIWindow* w = GetWindowByType(*it);
        if (w && w->IsActive && asWindow_.contains(*it) && !closing_.contains(*it)) return w;
    }
    return nullptr;
}

bool UIPage::HasPopupAbove(const UIPanel& panel) const {
    // The list is keyed by the panel's runtime type, so the lookup uses typeid of the object, not
    // of the base class.
    auto it = std::find(_WindowTypeList.begin(), _WindowTypeList.end(), std::type_index(typeid(panel)));
    if (it == _WindowTypeList.end()) return false;
    for (++it; it != _WindowTypeList.end(); ++it) {
        UIWindow* w = GetWindowByType(*it);
        // A popup here is whatever the controller did not mark as opened as a window, whatever its
        // class.
        if (w && w->IsActive && !asWindow_.contains(*it) && !closing_.contains(*it)) return true;
    }
    return false;
}

bool UIPage::HasAnyActiveWindow() const {
    for (const auto& [type, ref] : _WindowDict)
        if (UIWindow* w = ref.get(); w && w->IsActive) return true;
    return false;
}

UIWindow* UIPage::GetWindowByType(std::type_index type) const {
    auto it = _WindowDict.find(type);
    return it == _WindowDict.end() ? nullptr : it->second.get();
}

// All four containers must lose the type together; a leftover mark would apply to the next window
// of the same type.
void UIPage::unregister(std::type_index type) {
    _WindowDict.erase(type);
    std::erase(_WindowTypeList, type);
    closing_.erase(type);
    asWindow_.erase(type);
}

void UIPage::windowOpened(std::type_index type, const engine::Ref<UIWindow>& ref) {
    auto it = _WindowDict.find(type);
    // The instance is compared too, so an event from a replaced window does not disturb its
    // successor of the same type.
    if (it == _WindowDict.end() || !(it->second == ref)) return;
    closing_.erase(type);
    // A parked window opened again is the newest: it goes to the top of the list and is drawn
    // over the others.
    toTop(type, ref);
}

void UIPage::toTop(std::type_index type, const engine::Ref<UIWindow>& ref) {
    // Erasing first keeps one entry per type: raising A in A, B, C gives B, C, A.
    std::erase(_WindowTypeList, type);
    _WindowTypeList.push_back(type);
    if (UIWindow* w = ref.get()) w->transform().setAsLastSibling();
}

void UIPage::RaiseWindow(const UIWindow& window) {
    const std::type_index type = typeid(window);
    auto it = _WindowDict.find(type);
    if (it == _WindowDict.end() || it->second.get() != &window) return;
    const engine::Transform& t = window.transform();
    // Being newest in the list is not enough, as another sibling may be drawn later. With three
    // children the last index is 2.
    const bool drawnLast = !t.parent() || t.siblingIndex() == static_cast<int>(t.parent()->childCount()) - 1;
    if (_WindowTypeList.back() == type && drawnLast) return;
    toTop(type, it->second);
}

void UIPage::windowClosing(std::type_index type, const engine::Ref<UIWindow>& ref) {
    // Only the registered instance is marked as closing, but the controller is told in either
    // case.
    if (auto it = _WindowDict.find(type); it != _WindowDict.end() && it->second == ref) closing_.insert(type);
    if (UIController* c = UIController::Instance()) c->WindowClosing(*this);
}

void UIPage::windowsChanged() {
    OnWindowChanged();
    if (OnWindowCount) OnWindowCount(static_cast<int>(_WindowTypeList.size()));
}

void UIPage::AddWindow(UIWindow* window, bool, bool, bool clearFlag) {
    if (!window) return;
    const std::type_index type = typeid(*window);
    if (auto it = _WindowDict.find(type); it != _WindowDict.end()) {
        UIWindow* old = it->second.get();
        // The old entry goes before its object is destroyed. Adding the same instance again does
        // not destroy it.
        unregister(type);
        if (old && old != window) engine::Runtime::get().world().destroy(&old->gameObject());
    }
    // Clearing comes before the new window is registered, or it would be destroyed with the rest.
    if (clearFlag) ClearAllWindows();
    engine::Ref<UIWindow> ref(window);
    window->OnOpen.add(engine::Action<>(*this, [this, type, ref] { windowOpened(type, ref); }));
    window->OnClose.add(engine::Action<>(*this, [this, type, ref] { windowClosing(type, ref); }));
    window->AfterDestroy.add(engine::Action<>(*this, [this, type, ref] {
        auto it = _WindowDict.find(type);
        if (it == _WindowDict.end() || !(it->second == ref)) return;
        unregister(type);
        windowsChanged();
    }));
    _WindowTypeList.push_back(type);
    _WindowDict[type] = ref;
    windowsChanged();
}

void UIPage::ClearAllWindows() {
    engine::World& world = engine::Runtime::get().world();
    for (const auto& [type, ref] : _WindowDict)
        if (UIWindow* w = ref.get()) world.destroy(&w->gameObject());
    _WindowDict.clear();
    _WindowTypeList.clear();
    closing_.clear();
    asWindow_.clear();
}

void UIPage::CloseWindowByType(std::type_index type) {
    UIWindow* w = GetWindowByType(type);
    if (!w) {
        engine::Log::warning("Cannot close nonexist window.");
        return;
    }
    // An inactive window is either parked already or not open, so it is left alone.
    if (w->IsActive) w->PlayCloseAniAndDestory(false);
}

void UIPage::CloseCurrentWindow() {
    if (UIWindow* w = CurrentWindow()) w->PlayCloseAniAndDestory(false);
}

void UIPage::BackToLastWindow() {
    CloseCurrentWindow();
    if (UIWindow* w = CurrentWindow()) w->Show();
}

void UIPage::BackToWindowByType(std::type_index type, bool isWindowType, const std::string& typeName) {
    if (!isWindowType) {
        DebugUtil::Error("Error, input paramater is not an UIWindow: " + typeName);
        return;
    }
    auto pos = std::find(_WindowTypeList.begin(), _WindowTypeList.end(), type);
    if (pos == _WindowTypeList.end() || !GetWindowByType(type)) {
        engine::Log::warning("No such window: {}", typeName);
        return;
    }
    UIWindow* current = CurrentWindow();
    if (current && std::type_index(typeid(*current)) == type) {
        engine::Log::warning("Cannot back to current window.");
        return;
    }
    // The windows above it, less the most recent, leave the registry before any closes.
    std::vector<UIWindow*> above;
    const auto last = std::prev(_WindowTypeList.end());
    // In A, B, C, D with A as the target, this collects B and C. If the target is itself the last
    // entry, next(pos) lies past last, so the comparison must be "<" and not "!=".
    for (auto it = std::next(pos); it < last; ++it)
        if (UIWindow* w = GetWindowByType(*it)) above.push_back(w);
    // Once unregistered, the windows' AfterDestroy handlers find no entry and report no change for
    // each one.
    for (UIWindow* w : above) unregister(typeid(*w));
    for (UIWindow* w : above) {
        // With the list empty, AfterClose is raised at once and the window is destroyed within the
        // call.
        w->CloseAnimation.clear();
        w->PlayCloseAniAndDestory(true);
    }
    BackToLastWindow();
}

void UIPage::CloseAllWindows() {
    if (_WindowTypeList.empty()) {
        engine::Log::warning("No window to be closed.");
        return;
    }
    // The references are copied because a window without close animations is destroyed during the
    // loop, and its handler erases it from the list being read.
    std::vector<engine::Ref<UIWindow>> all;
    for (const auto& type : _WindowTypeList) all.push_back(_WindowDict[type]);
    engine::World& world = engine::Runtime::get().world();
    for (const auto& ref : all) {
        UIWindow* w = ref.get();
        if (!w) continue;
        if (w->IsActive)
            w->PlayCloseAniAndDestory(true);
        else
            world.destroy(&w->gameObject());
    }
    _WindowDict.clear();
    _WindowTypeList.clear();
    closing_.clear();
    asWindow_.clear();
    if (OnWindowCount) OnWindowCount(0);
}

void UIPage::HideCurrentWindow() {
    if (_WindowTypeList.empty()) return;
    // This takes the last entry whatever it is, popup or inactive window included, unlike
    // CurrentWindow.
    if (UIWindow* w = GetWindowByType(_WindowTypeList.back())) w->Hide();
}

void UIPage::ShowCurrentWindow() {
    if (_WindowTypeList.empty()) return;
    if (UIWindow* w = GetWindowByType(_WindowTypeList.back())) w->Show();
}

}  // namespace UIFramework
