// The view manager of the older UI layer: holds the views by name and opens, closes and
// updates them; owns their sorter; answers the "OpenUIWithReturn" and "CloseUI" messages;
// closes views that disappear on a click elsewhere; hides and restores all views around a
// full-screen one; puts a blurred backdrop behind a view; keeps a layer of HUD objects.
#pragma once

#include "engine/core/Trackable.h"
#include "engine/scene/Handles.h"
#include "foundation/GameEventMgr.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UISorterMgr.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TarnFramework {

class IViewManager {
public:
    virtual ~IViewManager() = default;
    virtual bool Open(const std::string& uiType) = 0;
    virtual void Close(const std::string& uiType) = 0;
    virtual void Destroy(const std::string& uiType) = 0;
    virtual void UpdateUI(const std::string& uiType, const EventData* data) = 0;
    virtual UIBase* GetViewByType(const std::string& uiType) = 0;
    virtual void AddView(const std::string& uiType, std::unique_ptr<UIBase> ui) = 0;
    virtual void RemoveViewByType(const std::string& uiType) = 0;
    virtual bool OpenUIWithReturn(const std::string& uiType) = 0;
};

class UIMgr : public engine::Trackable, public IViewManager, public IEventHandler {
public:
    UIMgr();
    ~UIMgr() override;
    UIMgr(const UIMgr&) = delete;
    UIMgr& operator=(const UIMgr&) = delete;

    bool Open(const std::string& uiType) override;
    void Close(const std::string& uiType) override;
    void Destroy(const std::string& uiType) override;
    void UpdateUI(const std::string& uiType, const EventData* data) override;
    UIBase* GetViewByType(const std::string& uiType) override;
    void AddView(const std::string& uiType, std::unique_ptr<UIBase> ui) override;
    void RemoveViewByType(const std::string& uiType) override;
    bool OpenUIWithReturn(const std::string& uiType) override;
    bool HandleMessage(const GameEvent& evt) override;
    bool IsHasHandler(const GameEvent& evt) override;

    void SetOutTouchDisappear(UIBase* ui);
    void NotifyDisappear(const std::string& panelName);
    void StashAndHideAllUI(const std::string& uiType, const std::vector<std::string>* extUITypes);
    void PopAndShowAllUI();
    void CloseUIByLevel(UILevel level);
    void ShowUIBlur(UIBase* ui);
    UISorterMgr& GetUISorterMgr() { return uiSorterMgr; }

    engine::GameObject* CreateHUD(const std::string& name);
    engine::GameObject* GetHUDTopBoardRoot();
    engine::GameObject* CreateHUDBoardTopGroup();
    engine::GameObject* GetHostHUDRoot();
    int HUDLimitSize = 25;

    // The live views that close on a click elsewhere, in the order they asked.
    std::vector<UIBase*> OutTouchList() const;

private:
    // Views no longer registered are kept alive here while a call on them runs.
    std::map<std::string, std::unique_ptr<UIBase>> uiList;
    std::vector<std::unique_ptr<UIBase>> retired_;
    // Any view may ask, owned here or not: one destroyed meanwhile is skipped and dropped.
    std::vector<std::pair<UIBase*, engine::LifeToken>> outTouchList;
    std::vector<UIBase*> removeList;
    std::vector<UIBase*> recordList;
    std::map<std::string, MsgHandler> msgHanderDic;
    UISorterMgr uiSorterMgr{1, 8000};
    engine::ObjectRef HUDTopBoradCache;
    std::vector<engine::ObjectRef> HUDBoardList;
    engine::ObjectRef HUDTopBoardRoot;
    engine::ObjectRef hostHUDTopRoot;
};

}  // namespace TarnFramework
