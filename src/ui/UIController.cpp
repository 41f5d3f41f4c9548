/*
 * Keeps the one UI root alive and runs page navigation and the overlays above it. Instance finds
 * or builds the canvas and attaches the controller, and awake then looks up the child roots that
 * overlays are parented to. Open pages are tracked by type in a list ordered from oldest to
 * newest, with a dictionary from type to page and a reference to the current page; these three
 * must change together. Layouts for the canvas, the blocker and the loading panels all come
 * through LoadTemplate, and a failed load results in a null or in no overlay.
 */
#include "ui/UIController.h"

#include "engine/canvas/EventSystem.h"
#include "engine/scene/Template.h"
#include "foundation/MethodExtension.h"
#include "platform/AssetLoader.h"
#include "ui/RunScoped.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace UIFramework {

namespace {

// Returns the holder by reference so that Instance can fill it, while getInstance merely reads it.
engine::Ref<UIController>& instanceRef() {
    static RunScoped<engine::Ref<UIController>> instance;
    return instance.get();
}

}  // namespace

void UIController::describe(engine::Fields<UIController>& f) {
    f("MainPage", &UIController::MainPage)("loadingPanelPrefab", &UIController::_LoadingPanelPrefab)(
        "loadingWithBGPrefab", &UIController::_LoadingWithBGPrefab);
}

// Tries the cached controller, then a canvas already in the world, then the canvas layout. It
// returns null if the layout cannot be loaded or built; nothing is cached then, so the next call
// tries again.
UIController* UIController::Instance() {
    engine::Ref<UIController>& instance = instanceRef();
    if (UIController* c = instance.get()) return c;
    engine::Runtime& rt = engine::Runtime::get();
    engine::GameObject* canvas = rt.world().find(UIName::UICanvas);
    if (!canvas) {
        auto tmpl = LoadTemplate(UIPrefabPath::UI_CANVAS);
        if (!tmpl) return nullptr;
        engine::TemplateBuilder builder(rt.assets(), rt.registry());
        canvas = builder.instantiate(*tmpl->node, tmpl->path);
        if (!canvas) return nullptr;
        // The lookup above goes by name, so a built canvas needs this name to be found later.
        canvas->setName(UIName::UICanvas);
    }
    // A canvas may already carry the controller; adding a second one would split the page state.
    UIController* c = MethodExtension::GetOrAddComponent<UIController>(*canvas);
    instance = c;
    rt.world().dontDestroyOnLoad(&c->gameObject());
    return c;
}

// Never creates anything and may return null, which suits callers that must not bring the UI into
// being.
UIController* UIController::getInstance() {
    return instanceRef().get();
}

engine::Transform* UIController::UIRoot() {
    UIController* c = Instance();
    return c ? &c->transform() : nullptr;
}

// The loader is registered before the load on each call, so it does not matter which caller comes
// first. The template keeps its path beside the node because the builder needs both.
std::shared_ptr<const PanelTemplate> UIController::LoadTemplate(const std::string& path) {
    engine::Assets& assets = engine::Runtime::get().assets();
    // Layouts load through the game's asset loader like every other resource.
    assets.registerLoader<PanelTemplate>(
        [](engine::Assets& a, std::string_view p) -> std::shared_ptr<PanelTemplate> {
            // A layout the content lacks is reported as a missing resource.
            auto node = a.loadJson(p);
            if (!node) return nullptr;
            return std::make_shared<PanelTemplate>(PanelTemplate{std::string(p), std::move(node)});
        });
    return AssetLoader::Load<PanelTemplate>(path);
}

// Requires a template with a node, which the loader above ensures by returning null when there is
// none.
engine::GameObject* UIController::instantiate(const PanelTemplate& t, engine::Transform* parent) {
    engine::Runtime& rt = engine::Runtime::get();
    engine::TemplateBuilder builder(rt.assets(), rt.registry());
    return builder.instantiate(*t.node, t.path, parent);
}

void UIController::awake() {
    engine::World& world = engine::Runtime::get().world();
    engine::GameObject* content = world.find(UIName::UIContent);
    if (!content) {
        content =
            world.create(UIName::UIContent, &transform(), std::make_unique<engine::ui::RectTransform>());
        auto* rt = dynamic_cast<engine::ui::RectTransform*>(&content->transform());
        // Anchors from 0 to 1 with no size delta stretch the content over its parent: a parent of
        // 1920 by 1080 gives content of the same size.
        rt->setAnchors(engine::Vec2(0), engine::Vec2(1));
        rt->setSizeDelta(engine::Vec2(0));
        content->transform().setLocalPosition(engine::Vec3(0));
        content->transform().setLocalRotation(engine::Quat(1, 0, 0, 0));
        content->transform().setLocalScale(engine::Vec3(1));
    }
    _UIContent = &content->transform();
    // Looks at direct children only and yields null for a missing one. Overlays then fall back to
    // the controller's own transform when the blocker root is absent.
    auto child = [this](const char* name) -> engine::Transform* {
        for (engine::Transform* c : transform().children())
            if (c->gameObject().name() == name) return c;
        return nullptr;
    };
    _uiSceenRoot = child("UISceenRoot");
    _gameRoot = child("UIGameRoot");
    _blockerRoot = child("UIBlockerRoot");
    _fxRoot = child("UIFxRoot");
    _uiTopRoot = child("UITopRoot");
    engine::GameObject* events = world.find("EventSystem");
    if (!events) {
        events = world.create("EventSystem");
        events->addComponent<engine::ui::EventSystem>();
    }
    // Return is the back key with Escape: it closes or leaves, and presses no selected button.
    if (auto* system = events->getComponent<engine::ui::EventSystem>())
        system->setSubmitKeys({"Keypad Enter"});
    // The event system is looked up or created apart from this object, so it has to be kept across
    // scene loads by its own call.
    world.dontDestroyOnLoad(events);
    world.dontDestroyOnLoad(&gameObject());
}

// Looked up on first use, and again on later calls for as long as no canvas is found.
engine::ui::Canvas* UIController::UICanvas() {
    if (!_uiCanvas) _uiCanvas = gameObject().getComponent<engine::ui::Canvas>();
    return _uiCanvas.get();
}

engine::GameObject* UIController::UICamera() {
    engine::ui::Canvas* c = UICanvas();
    return c ? c->worldCamera() : nullptr;
}

engine::Vec2 UIController::GetSizeDelta() const {
    auto* rt = dynamic_cast<engine::ui::RectTransform*>(&transform());
    return rt ? rt->sizeDelta() : engine::Vec2(0);
}

bool UIController::pageRegistered(std::type_index t) const {
    return std::find(_PageTypeList.begin(), _PageTypeList.end(), t) != _PageTypeList.end();
}

// Erases every entry of the type from the list, and the page from the dictionary, so neither
// refers to a page the other has dropped.
void UIController::removePageType(std::type_index t) {
    std::erase(_PageTypeList, t);
    _PageDict.erase(t);
}

// Counts down from the newest page. With four pages, n = 1 gives index 2, n = 3 gives the oldest
// at 0, and n = 4 gives -1 and is refused.
void UIController::BackToPageByNum(int n) {
    if (n < 1) {
        DebugUtil::Warning("Error, you have to go back at least 1 panel.");
        return;
    }
    if (_PageTypeList.empty()) {
        DebugUtil::Error("Error, there is no panel.");
        return;
    }
    // The size is cast first because an unsigned subtraction would wrap around instead of going
    // negative.
    const int index = static_cast<int>(_PageTypeList.size()) - 1 - n;
    if (index < 0) {
        DebugUtil::Error("Error, trying to go back to panel of index: " + std::to_string(index));
        return;
    }
    BackToPageByType(_PageTypeList[static_cast<std::size_t>(index)]);
}

// All checks come before the first change, so a refused call leaves the pages as they were. With
// pages 1 to 4 open and 2 as the target, 3 is dropped silently, 4 closes with its animation and 2
// is shown.
void UIController::BackToPageByType(std::type_index t, bool isPageType) {
    if (!isPageType) {
        DebugUtil::Error("Error, input paramater is not an UIPage.");
        return;
    }
    UIPage* current = _CurrentPage.get();
    if (current && std::type_index(typeid(*current)) == t) {
        DebugUtil::Error("Error, you can not go back to current panel.");
        return;
    }
    auto pos = std::find(_PageTypeList.begin(), _PageTypeList.end(), t);
    if (pos == _PageTypeList.end()) {
        DebugUtil::Error("Trying to access to a nonexistent page.");
        return;
    }
    // Every page above the target except the last is dropped without animation.
    std::vector<std::type_index> above(std::next(pos), _PageTypeList.end());
    // The last entry is the current page, which is closed separately below so that its close
    // animation still plays.
    if (!above.empty()) above.pop_back();
    // Walks a copy, since removePageType erases from the list and would invalidate iterators into
    // it.
    for (const auto& type : above) {
        if (UIPage* p = _PageDict[type].get()) {
            p->CloseAnimation.clear();
            p->PlayCloseAniAndDestory(true);
        }
        removePageType(type);
    }
    if (current) {
        // The type is read from the live page, so this precedes the close call, which may destroy
        // it.
        removePageType(typeid(*current));
        current->PlayCloseAniAndDestory(true);
    }
    _CurrentPage = _PageDict[t];
    if (UIPage* p = _CurrentPage.get()) p->Show();
}

// Updates list, dictionary and current page together, but does not call Show. Adding a second page
// of the same type lists the type twice while the dictionary holds the newer page.
void UIController::AddPageForTest(UIPage* p) {
    if (!p) return;
    p->Init(std::any{});
    const std::type_index t = typeid(*p);
    _PageTypeList.push_back(t);
    _PageDict[t] = p;
    _CurrentPage = p;
    DebugUtil::Info("Add");
}

void UIController::BackToLastWindow() {
    UIPage* page = _CurrentPage.get();
    if (!page) {
        DebugUtil::Error("No opened page, cannot close a window.");
        return;
    }
    page->BackToLastWindow();
}

// Template and instance are made on first use and then reused. If the layout fails to load, no
// blocker appears and the next call tries again.
void UIController::ShowBlocker() {
    if (!_BlockerPrefab) _BlockerPrefab = LoadTemplate(UIPrefabPath::UI_Blocker);
    if (!_Blocker && _BlockerPrefab) {
        engine::Transform* parent = _blockerRoot ? _blockerRoot.get() : &transform();
        _Blocker = instantiate(*_BlockerPrefab, parent);
    }
    if (engine::GameObject* b = _Blocker.get()) b->setActive(true);
}

// A window closing on a page that is not current leaves uiPanel alone.
void UIController::WindowClosing(const UIPage& page) {
    if (&page == _CurrentPage.get()) uiPanel = page.TopOpenWindow();
}

// Shows are not counted: one hide lowers the blocker however many shows came before. Forcing
// destroys the object but keeps the template, from which a new one can be built.
void UIController::HideBlocker(bool force) {
    engine::GameObject* b = _Blocker.get();
    if (!b) return;
    if (force)
        engine::Runtime::get().world().destroy(b);
    else
        b->setActive(false);
}

// A blocker being destroyed can still be active, so it is explicitly not counted as blocking.
bool UIController::IsBlocking() const {
    engine::GameObject* b = _Blocker.get();
    return b && b->activeSelf() && !b->destroying();
}

// A filled slot is returned as it is, so repeated shows do not stack overlays. An empty path or a
// failed load gives null.
engine::GameObject* UIController::showOverlay(const std::string& prefab, engine::ObjectRef& slot) {
    if (slot || prefab.empty()) return slot.get();
    auto tmpl = LoadTemplate(prefab);
    if (!tmpl) return nullptr;
    slot = instantiate(*tmpl, _blockerRoot ? _blockerRoot.get() : &transform());
    return slot.get();
}

void UIController::ShowLoadingPanel() {
    showOverlay(_LoadingPanelPrefab, _LoadingPanel);
}
// Destroys the panel instead of hiding it, unlike the blocker; without a panel it does nothing.
void UIController::HideLoadingPanel() {
    if (engine::GameObject* o = _LoadingPanel.get()) engine::Runtime::get().world().destroy(o);
}
// Has its own slot, so it can be shown and hidden independently of the plain loading panel.
void UIController::ShowLoadingWithBG() {
    showOverlay(_LoadingWithBGPrefab, _LoadingWithBG);
}
void UIController::HideLoadingWithBG() {
    if (engine::GameObject* o = _LoadingWithBG.get()) engine::Runtime::get().world().destroy(o);
}

}  // namespace UIFramework
