/*
 * Routes calls and UIMsg events, both keyed by a view's name, to the view registered under it. A
 * message passes through a command table, and an opening asked for by message must first pass the
 * function check. Views can leave the manager during their own callbacks, so removal parks them in
 * retired_ and the walks over several views use separate lists of pointers. Beside the views it
 * keeps a tree of HUD objects, filled group by group under a canvas of its own.
 */
#include "framework/ui/UIMgr.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"
#include "framework/core/CommonHelper.h"
#include "framework/core/CommonUtil.h"
#include "framework/ui/GUIHelper.h"
#include "framework/ui/UILoading.h"
#include "framework/ui/UILogin.h"

#include <algorithm>

namespace TarnFramework {

namespace {
// The first parameter as a view name; a missing or non-text parameter is an error.
const std::string* viewName(const EventData& data) {
    // any_cast on a pointer gives null on a type mismatch instead of throwing, and it matches the
    // exact type: a parameter stored as a const char* is refused like a number would be.
    if (!data.ParaList || data.ParaList->empty()) {
        engine::Log::error("{}: the message has no view name", data.Cmd);
        return nullptr;
    }
    const auto* name = std::any_cast<std::string>(&data.ParaList->front());
    if (!name) engine::Log::error("{}: the first parameter is not a view name", data.Cmd);
    return name;
}

int uiLayer() {
    // A negative result of the layer lookup becomes layer 0, so setLayer gets no negative number
    // from here.
    return std::max(0, engine::Layers::nameToLayer("UI"));
}

// The object is created with a RectTransform as its transform, which is why callers can use the
// result of their dynamic_cast without testing it.
engine::GameObject* rectObject(const std::string& name, engine::Transform* parent) {
    engine::World& world = engine::Runtime::get().world();
    engine::GameObject* go = world.create(name, parent, std::make_unique<engine::ui::RectTransform>());
    return go;
}
}  // namespace

// Sets up message handling first, then the HUD root and its cache, then the two built-in views.
UIMgr::UIMgr() {
    GameEventMgr::GetInstance().RegisterHandler(this, {EventType::UIMsg});
    msgHanderDic.emplace("OpenUIWithReturn", MsgHandler(*this, [this](const EventData& d) {
                             if (const std::string* name = viewName(d)) OpenUIWithReturn(*name);
                         }));
    msgHanderDic.emplace("CloseUI", MsgHandler(*this, [this](const EventData& d) {
                             if (const std::string* name = viewName(d)) Close(*name);
                         }));

    engine::World& world = engine::Runtime::get().world();
    engine::GameObject* uiRoot = GUIHelper::GetUIRootObj();
    engine::GameObject* hudRoot = rectObject("HUDTopBoardRoot", uiRoot ? &uiRoot->transform() : nullptr);
    hudRoot->setLayer(uiLayer());
    auto* canvas = hudRoot->addComponent<engine::ui::Canvas>();
    canvas->setOverrideSorting(true);
    engine::ui::Canvas* rootCanvas = GUIHelper::GetUIRoot();
    // Two below the root canvas keeps the HUD under it: with the root at 0 the HUD gets -2, and
    // without a root canvas 0 is assumed.
    canvas->setSortingOrder((rootCanvas ? rootCanvas->sortingOrder() : 0) - 2);
    HUDTopBoardRoot = hudRoot;

    engine::GameObject* cache = world.create("HUDTopBoradCache");
    world.dontDestroyOnLoad(cache);
    // Whatever is parented under the inactive cache is inactive in the scene too, until
    // CreateHUDBoardTopGroup moves it back under the HUD root.
    cache->setActive(false);
    HUDTopBoradCache = cache;

    AddView("UILogin", std::make_unique<UILogin>(100, UILevel::Level1));
    AddView("UILoading", std::make_unique<UILoading>(101, UILevel::Common));
}

UIMgr::~UIMgr() {
    // The constructor registered this object by address, so the entry has to go before the object
    // does.
    GameEventMgr::GetInstance().UnRegisterHandler(this);
}

bool UIMgr::Open(const std::string& uiType) {
    auto it = uiList.find(uiType);
    if (it == uiList.end()) return false;
    UIBase* ui = it->second.get();  // the view may leave the manager as it opens
    ui->Open();
    // Reports the state after opening, so a view that closed itself while opening gives false, as
    // does an unknown name.
    return ui->IsShow();
}

// Close, Destroy and UpdateUI pass over an unknown name silently; GetViewByType is the lookup that
// logs it.
void UIMgr::Close(const std::string& uiType) {
    if (auto it = uiList.find(uiType); it != uiList.end()) it->second->Close();
}

void UIMgr::Destroy(const std::string& uiType) {
    if (auto it = uiList.find(uiType); it != uiList.end()) it->second->Destroy();
}

void UIMgr::UpdateUI(const std::string& uiType, const EventData* data) {
    if (auto it = uiList.find(uiType); it != uiList.end()) it->second->UpdateUI(data);
}

UIBase* UIMgr::GetViewByType(const std::string& uiType) {
    auto it = uiList.find(uiType);
    if (it == uiList.end()) {
        engine::Log::warning("UIMgr中不包含类型为{}的UI", uiType);
        return nullptr;
    }
    return it->second.get();
}

// The first view under a name stays. A refused duplicate is destroyed with the parameter that owns
// it, so callers must not keep a raw pointer to it.
void UIMgr::AddView(const std::string& uiType, std::unique_ptr<UIBase> ui) {
    if (!ui || uiList.count(uiType)) {
        engine::Log::warning("添加类型为{}的UI到UIMgr中失败！", uiType);
        return;
    }
    uiList.emplace(uiType, std::move(ui));
}

void UIMgr::RemoveViewByType(const std::string& uiType) {
    auto it = uiList.find(uiType);
    if (it == uiList.end()) return;
    UIBase* ui = it->second.get();
    // These lists hold plain pointers, so the view is taken out of them here; otherwise a later
    // PopAndShowAllUI could show a view that is no longer registered.
    for (auto* list : {&removeList, &recordList}) std::erase(*list, ui);
    std::erase_if(outTouchList, [ui](const auto& entry) { return entry.first == ui; });
    // Ownership moves before the map entry is erased. The object lives on, so a caller further up
    // the stack, such as Open reading IsShow, still has a valid pointer.
    retired_.push_back(std::move(it->second));
    uiList.erase(it);
}

bool UIMgr::OpenUIWithReturn(const std::string& uiType) {
    // Any result but True refuses the opening, and the view is not touched.
    if (CommonHelper::CheckFuncOpen(uiType, true) != CheckFuncResult::True) return false;
    return Open(uiType);
}

// True means a command handler ran, not that a view opened: the handler drops the result of
// OpenUIWithReturn. IsHasHandler applies the same three tests without running anything.
bool UIMgr::HandleMessage(const GameEvent& evt) {
    if (evt.EventType != EventType::UIMsg) return false;
    const auto* data = std::any_cast<EventData>(&evt.Para);
    if (!data) return false;
    auto it = msgHanderDic.find(data->Cmd);
    if (it == msgHanderDic.end()) return false;
    it->second(*data);
    return true;
}

bool UIMgr::IsHasHandler(const GameEvent& evt) {
    if (evt.EventType != EventType::UIMsg) return false;
    const auto* data = std::any_cast<EventData>(&evt.Para);
    return data && msgHanderDic.count(data->Cmd);
}

void UIMgr::SetOutTouchDisappear(UIBase* ui) {
    // Expired entries go first, because a new view may be allocated at the address of a destroyed
    // one and would then be taken for already listed. A null view only triggers this tidying.
    std::erase_if(outTouchList, [](const auto& entry) { return entry.second.expired(); });
    if (!ui) return;
    if (std::none_of(outTouchList.begin(), outTouchList.end(),
                     [ui](const auto& entry) { return entry.first == ui; }))
        outTouchList.emplace_back(ui, ui->lifeToken());
}

std::vector<UIBase*> UIMgr::OutTouchList() const {
    std::vector<UIBase*> out;
    for (const auto& [ui, life] : outTouchList)
        if (!life.expired()) out.push_back(ui);
    return out;
}

// Closes at most one view per call, the first in the list whose name differs from panelName. With
// A and B listed and a click in A, A is skipped, B is closed and loses its entry, and A stays
// listed.
void UIMgr::NotifyDisappear(const std::string& panelName) {
    std::erase_if(outTouchList, [](const auto& entry) { return entry.second.expired(); });
    removeList.clear();
    // The loop walks a copy, so a Close that changes outTouchList does not disturb it.
    for (UIBase* ui : OutTouchList()) {
        if (ui->Name != panelName) {
            ui->Close();
            removeList.push_back(ui);
            break;
        }
    }
    for (UIBase* ui : removeList)
        std::erase_if(outTouchList, [ui](const auto& entry) { return entry.first == ui; });
}

// Views may leave the manager as they are shown, hidden or closed, so each walk works on the
// views taken before it starts; a view that left is kept alive meanwhile.
void UIMgr::StashAndHideAllUI(const std::string&, const std::vector<std::string>* extUITypes) {
    // Each stash starts a new record, holding just the views shown at this moment; views already
    // hidden are not brought back by PopAndShowAllUI.
    recordList.clear();
    for (auto& [name, ui] : uiList) {
        if (!ui->IsShow()) continue;
        if (extUITypes && std::find(extUITypes->begin(), extUITypes->end(), name) != extUITypes->end())
            continue;
        recordList.push_back(ui.get());
    }
    // Hiding can lead to RemoveViewByType, which erases from recordList, hence the copy.
    for (UIBase* ui : std::vector<UIBase*>(recordList)) ui->Show(false);
}

// A view whose panel went meanwhile (a Res view closed) has nothing to show and is skipped.
void UIMgr::PopAndShowAllUI() {
    std::vector<UIBase*> hidden;
    // The swap empties the record before the first view is shown, so a second call finds nothing
    // to restore and a removal during the walk cannot alter the list being walked.
    hidden.swap(recordList);
    for (UIBase* ui : hidden)
        if (ui->Panel()) ui->Show(true);
}

void UIMgr::CloseUIByLevel(UILevel level) {
    // Collected first, since a view removed by its own Close would erase the map entry under the
    // iterator.
    std::vector<UIBase*> views;
    for (auto& [name, ui] : uiList)
        if (ui->UILevel == level) views.push_back(ui.get());
    for (UIBase* ui : views) ui->Close();
}

void UIMgr::ShowUIBlur(UIBase* ui) {
    if (ui) CommonUtil::ShowUIBlur(ui->Panel(), ui->Name);
}

engine::GameObject* UIMgr::CreateHUD(const std::string& name) {
    engine::GameObject* group = GetHUDTopBoardRoot();
    engine::GameObject* go = rectObject(name, group ? &group->transform() : nullptr);
    auto* r = dynamic_cast<engine::ui::RectTransform*>(&go->transform());
    r->setAnchoredPosition(engine::Vec2(0));
    r->setLocalScale(engine::Vec3(1));
    return go;
}

engine::GameObject* UIMgr::GetHUDTopBoardRoot() {
    // Takes the first group with room. With a limit of 25, a group of 24 children accepts one
    // more, and once all groups hold 25 the next request makes a new one.
    for (const engine::ObjectRef& g : HUDBoardList)
        if (g && static_cast<int>(g->transform().childCount()) < HUDLimitSize) return g.get();
    return CreateHUDBoardTopGroup();
}

engine::GameObject* UIMgr::CreateHUDBoardTopGroup() {
    engine::GameObject* root = HUDTopBoardRoot.get();
    if (!root) return nullptr;
    engine::GameObject* group = nullptr;
    engine::GameObject* cache = HUDTopBoradCache.get();
    // A group waiting in the cache is reused before a new one is built.
    if (!cache || cache->transform().childCount() == 0) {
        group = rectObject("group", &root->transform());
        auto* r = dynamic_cast<engine::ui::RectTransform*>(&group->transform());
        r->setAnchoredPosition(engine::Vec2(1, 1));
        r->setLocalScale(engine::Vec3(1));
        group->setLayer(uiLayer());
    } else {
        group = &cache->transform().child(0)->gameObject();
        group->transform().setParent(&root->transform(), false);
        group->transform().setLocalScale(engine::Vec3(1));
    }
    // The newest group goes to the front of the siblings and the host group to the end. After two
    // groups the order is second, first, host.
    group->transform().setAsFirstSibling();
    if (engine::GameObject* host = GetHostHUDRoot()) host->transform().setAsLastSibling();
    HUDBoardList.push_back(group);
    return group;
}

engine::GameObject* UIMgr::GetHostHUDRoot() {
    // Made on first use, and again if the reference has become empty.
    if (!hostHUDTopRoot) {
        engine::GameObject* root = HUDTopBoardRoot.get();
        if (!root) return nullptr;
        engine::GameObject* host = rectObject("host_group", &root->transform());
        auto* r = dynamic_cast<engine::ui::RectTransform*>(&host->transform());
        r->setAnchoredPosition(engine::Vec2(0));
        // Zero scale leaves everything under the host group without size until its scale is
        // changed.
        r->setLocalScale(engine::Vec3(0));
        host->setLayer(uiLayer());
        hostHUDTopRoot = host;
    }
    return hostHUDTopRoot.get();
}

}  // namespace TarnFramework
