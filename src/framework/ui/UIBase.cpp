/*
 * Runs the life of a view around one panel. Create registers for UI messages, obtains the panel,
 * gives it a canvas and a place in the sorter, binds its controls and then calls OnCreate and
 * OnShow; Destroy undoes this and calls OnDestroy last. A Res view loads its panel from a layout
 * and destroys it on closing, while a Go view wraps an existing object and only hides it. Messages
 * reach handlers through a table that exists only between Create and Destroy.
 */
#include "framework/ui/UIBase.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"
#include "framework/core/CommonHelper.h"
#include "framework/core/CommonUtil.h"
#include "framework/core/ImageEffectUIBlur.h"
#include "framework/ui/GUIHelper.h"
#include "framework/ui/SorterTag.h"
#include "framework/ui/UIMgr.h"
#include "ui/UIController.h"

#include <nlohmann/json.hpp>

namespace TarnFramework {

UIBase::UIBase(int resId, TarnFramework::UILevel uiLevel, UIDepth depth)
    : ResId(resId), UILevel(uiLevel), uiCreateType(UICreateType::Res), uiDepthLayer(depth) {}

UIBase::UIBase(UIDepth depth) : ResId(0), uiCreateType(UICreateType::Go), uiDepthLayer(depth) {}

// Covers a view deleted without Destroy, so the event manager is not left with a pointer to it.
UIBase::~UIBase() {
    GameEventMgr::GetInstance().UnRegisterHandler(this);
}

// A missing table, a missing key or an entry that is not a string gives an empty path, which
// Create treats as having no layout.
std::string UIBase::ResourcePath(int resId) {
    auto table = engine::Runtime::get().assets().loadJson("Framework/UIResources");
    const std::string key = std::to_string(resId);
    if (!table || !table->contains(key) || !(*table)[key].is_string()) return {};
    return (*table)[key].get<std::string>();
}

bool UIBase::IsShow() const {
    engine::GameObject* p = Panel();
    return p && p->activeSelf();
}

int UIBase::Layer() const {
    engine::GameObject* p = Panel();
    return p ? p->layer() : 0;
}

void UIBase::SetLayer(int layer) {
    if (engine::GameObject* p = Panel()) p->setLayer(layer);
}

void UIBase::Open() {
    Create();
}

void UIBase::Close() {
    Destroy();
}

// OnShow runs even when there is no panel, so overrides must not assume one.
void UIBase::Show(bool isActive) {
    if (engine::GameObject* p = Panel()) p->setActive(isActive);
    OnShow(isActive);
}

// Null keeps the data of the previous update.
void UIBase::UpdateUI(const EventData* data) {
    if (data) eventData = *data;
}

// Turns the view into a Go view on the given object. Name becomes the object's name, which
// prefixes the message keys, so it must be set before RegisterEvent.
void UIBase::CreateWithGO(engine::GameObject* panel, TarnFramework::UILevel uiLevel) {
    UILevel = uiLevel;
    ResId = 0;
    panel_ = panel;
    Name = panel ? panel->name() : std::string();
    uiCreateType = UICreateType::Go;
}

// Each call starts with an empty message table. Handlers registered earlier are lost, so OnCreate
// is the place to register them.
void UIBase::Create() {
    msgHanderDic.reset();
    GameEventMgr::GetInstance().RegisterHandler(this, {EventType::UIMsg});
    msgHanderDic.emplace();

    if (uiCreateType == UICreateType::Go) {
        if (engine::GameObject* p = Panel()) p->setActive(true);
    } else {
        if (engine::GameObject* old = Panel()) engine::Runtime::get().world().destroy(old);
        panel_.reset();
        // A fresh panel from the layout of this identity, under the UI root canvas.
        const std::string path = ResourcePath(ResId);
        auto layout = path.empty() ? nullptr : UIFramework::UIController::LoadTemplate(path);
        if (!layout) {
            // A failed load is only logged and the steps go on, so OnCreate can run while Panel()
            // is null.
            engine::Log::error("no layout for UI resource {}", ResId);
        } else {
            engine::GameObject* root = GUIHelper::GetUIRootObj();
            panel_ = CommonHelper::InstantiateGoByPrefab(layout.get(), root ? &root->transform() : nullptr);
        }
    }

    if (sortEnable) {
        engine::GameObject* p = Panel();
        sorterTag = CommonHelper::AddSingleComponent<SorterTag>(p);
        uiCanvas = CommonHelper::AddSingleComponent<engine::ui::Canvas>(p);
        CommonHelper::AddSingleComponent<engine::ui::GraphicRaycaster>(p);
        if (auto* c = uiCanvas.get()) c->setOverrideSorting(true);
        // Comes after the Canvas because its awake looks for one on the same object to read the
        // starting order.
        CommonHelper::AddSingleComponent<ParticleOrderAutoSorter>(p);
        if (UIMgr* mgr = CommonHelper::GetUIMgr()) {
            UISorterMgr& sorter = mgr->GetUISorterMgr();
            // Opened again while open: the view keeps its place, and a fresh panel its numbers.
            if (sorter.Contains(this))
                sorter.ReSortPanels();
            else
                sorter.AddPanel(this);
        }
    }
    // Binding comes before OnCreate, so controls that OnCreate adds need their own AttachListener
    // call. OnShow then receives the panel's real state, which is false if there is no panel.
    AttachListener(Panel());
    OnCreate();
    OnShow(IsShow());
}

// Sub-views go first, and the panel goes only after its listeners are released, since releasing
// walks its children. By the time OnDestroy runs, a Res view has no panel left, whereas a Go view
// still has its hidden one and can be opened again.
void UIBase::Destroy() {
    if (sortEnable) {
        if (UIMgr* mgr = CommonHelper::GetUIMgr()) mgr->GetUISorterMgr().RemovePanel(this);
    }
    // Loops over a copy because a sub-view's Destroy may detach it from the list, which would
    // break iteration over the original.
    for (const auto& [sub, life] : std::vector(subUIList)) {
        if (life.expired()) continue;  // its owner destroyed it, maybe as a sibling closed
        sub->Destroy();
        // A Go sub-view only hides in Destroy, so its reference is dropped here; it must be
        // attached again before it can use a panel.
        sub->panel_.reset();
    }
    subUIList.clear();
    GameEventMgr::GetInstance().UnRegisterHandler(this);
    msgHanderDic.reset();
    UnAttachListener(Panel());
    if (UILevel == UILevel::Level1) {
        // The getter creates the effect camera if none exists yet. Clearing the texture removes
        // the backdrop held by its blur component.
        if (engine::GameObject* fx = GUIHelper::GetEffectCameraObj())
            if (auto* blur = fx->getComponent<ImageEffectUIBlur>()) blur->SetFinalTexture(nullptr);
    }
    if (engine::GameObject* p = Panel()) {
        if (uiCreateType == UICreateType::Go) {
            Show(false);
        } else {
            engine::Runtime::get().world().destroy(p);
            panel_.reset();
        }
    }
    OnDestroy();
}

// The path is searched under this view's panel, so the panel must exist already. The child is only
// wrapped and listed; its Create is not called here.
void UIBase::AttachSubPanel(const std::string& subPanelPath, UIBase* subUI, TarnFramework::UILevel uiLevel) {
    if (!subUI || subPanelPath.empty()) return;
    engine::GameObject* child = CommonUtil::FindChildByPath(Panel(), subPanelPath);
    if (!child) return;
    subUI->CreateWithGO(child, uiLevel);
    subUIList.emplace_back(subUI, subUI->lifeToken());
}

// Unlike AttachSubPanel, this leaves the sub-view its own panel and only passes on this view's
// depth layer.
void UIBase::RegisterSubPanel(UIBase* subUI) {
    if (!subUI) return;
    subUI->uiDepthLayer = uiDepthLayer;
    subUIList.emplace_back(subUI, subUI->lifeToken());
}

void UIBase::DetchSubPanel(UIBase* subUI) {
    std::erase_if(subUIList, [subUI](const auto& entry) { return entry.first == subUI; });
}

std::vector<UIBase*> UIBase::SubPanels() const {
    std::vector<UIBase*> out;
    for (const auto& [sub, life] : subUIList)
        if (!life.expired()) out.push_back(sub);
    return out;
}

void UIBase::BringTop() {
    if (UIMgr* mgr = CommonHelper::GetUIMgr()) mgr->GetUISorterMgr().MovePanelToTop(this);
}

void UIBase::ShowUIBlur() {
    if (UIMgr* mgr = CommonHelper::GetUIMgr()) mgr->ShowUIBlur(this);
}

void UIBase::SetOutTouchDisappear() {
    if (UIMgr* mgr = CommonHelper::GetUIMgr()) mgr->SetOutTouchDisappear(this);
}

// Keys join Name and the event: Name "UILogin" with "Refresh" gives "UILoginRefresh", and Find
// compares that with the message's Cmd. The first handler for a key wins; a second is logged and
// ignored. Without a table, outside Create and Destroy, the call does nothing.
void UIBase::RegisterEvent(const std::string& evt, MsgHandler msgHandler) {
    if (!msgHandler || !msgHanderDic) return;
    const std::string key = Name + evt;
    if (msgHanderDic->count(key)) {
        engine::Log::warning("消息{}重复注册！", evt);
        return;
    }
    msgHanderDic->emplace(key, std::move(msgHandler));
}

void UIBase::UnRegisterEvent(const std::string& evt) {
    if (msgHanderDic) msgHanderDic->erase(Name + evt);
}

const MsgHandler* UIBase::Find(const GameEvent& evt) const {
    if (evt.EventType != EventType::UIMsg || !msgHanderDic) return nullptr;
    // The pointer form of any_cast gives null for another payload type instead of throwing.
    // HandleMessage can therefore use the throwing form once Find has succeeded.
    const auto* data = std::any_cast<EventData>(&evt.Para);
    if (!data) return nullptr;
    auto it = msgHanderDic->find(data->Cmd);
    return it == msgHanderDic->end() ? nullptr : &it->second;
}

bool UIBase::HandleMessage(const GameEvent& evt) {
    const MsgHandler* h = Find(evt);
    if (!h) return false;
    const MsgHandler handler = *h;  // the handler may change the table
    handler(std::any_cast<const EventData&>(evt.Para));
    return true;
}

bool UIBase::IsHasHandler(const GameEvent& evt) {
    return Find(evt) != nullptr;
}

// Builds the callback set on first use and keeps it, so binding and releasing work with the same
// set. The entries are matched by position, so their order must follow the members of VuxiTargets;
// swapping two with equal signatures would still compile. Pointers to virtual methods call the
// derived view's override.
const VuxiTargets& UIBase::Targets() {
    if (!targets_) {
        targets_ = std::make_unique<VuxiTargets>(VuxiTargets{
            {this, &UIBase::onClick},
            {this, &UIBase::onDown},
            {this, &UIBase::onUp},
            {this, &UIBase::onEnter},
            {this, &UIBase::onExit},
            {this, &UIBase::onDrop},
            {this, &UIBase::onSelect},
            {this, &UIBase::onDeSelect},
            {this, &UIBase::onScroll},
            {this, &UIBase::onCancel},
            {this, &UIBase::onSubmit},
            {this, &UIBase::onMove},
            {this, &UIBase::onUpdateSelected},
            {this, &UIBase::onInitializePotentialDrag},
            {this, &UIBase::onDownDetail},
            {this, &UIBase::onUpDetail},
            {this, &UIBase::onBeginDrag},
            {this, &UIBase::onDrag},
            {this, &UIBase::onEndDrag},
            {this, &UIBase::onEvent},
            {this, &UIBase::onStrValueChange},
            {this, &UIBase::onEditEnd},
            {this, &UIBase::onBoolValueChange},
            {this, &UIBase::onFloatValueChange},
        });
    }
    return *targets_;
}

void UIBase::AttachListener(engine::GameObject* obj) {
    if (!obj) return;
    const engine::Action<const std::string&> onEventTarget(this, &UIBase::onEvent);
    for (auto* scroll : obj->getComponentsInChildren<engine::ui::ScrollRect>(true)) {
        auto* other = scroll->gameObject().getOrAddComponent<OtherEventListenner>();
        // UnAttachListener walks only Selectable controls and does not visit scroll views as such,
        // so this check keeps a reopened Go view from receiving the same event twice.
        if (!other->onEvent.contains(onEventTarget)) other->onEvent.add(onEventTarget);
    }
    for (auto* control : obj->getComponentsInChildren<engine::ui::Selectable>(true))
        VuxiBinding::Bind(*control, *this, Targets());
}

void UIBase::UnAttachListener(engine::GameObject* obj) {
    if (!obj) return;
    for (auto* control : obj->getComponentsInChildren<engine::ui::Selectable>(true))
        RemoveEventHandler(&control->gameObject());
}

void UIBase::RemoveEventHandler(engine::GameObject* obj) {
    VuxiBinding::Release(obj, *this, Targets());
}

// Passes clicks on to the manager under this view's Name and ignores other events. An override
// must call this one to keep that notice.
void UIBase::onEvent(const std::string& eventName) {
    if (eventName != "onClick") return;
    if (UIMgr* mgr = CommonHelper::GetUIMgr()) mgr->NotifyDisappear(Name);
}

}  // namespace TarnFramework
