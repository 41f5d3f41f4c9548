// The base of every view of the older UI layer. A view wraps one panel object of the UI
// canvas: it readies the panel, gives it its own canvas for the sorter, binds every control
// under it to its overridable input handlers, receives the UI messages addressed to it, and
// hides or destroys the panel again.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Trackable.h"
#include "engine/scene/Handles.h"
#include "foundation/GameEventMgr.h"
#include "framework/ui/UIEnums.h"
#include "framework/ui/VuxiBinding.h"
#include "framework/ui/VuxiCallbacks.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace TarnFramework {

class SorterTag;
using MsgHandler = engine::Action<const EventData&>;

class UIBase : public engine::Trackable, public IEventHandler, public IVuxiEventHandler {
public:
    UIBase(int resId, UILevel uiLevel, UIDepth depth);
    ~UIBase() override;
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;

    // The layout of a Res view's panel: the resource listed for its identity in
    // "Framework/UIResources" ({"100": "Framework/UI/UILogin", ...}).
    static std::string ResourcePath(int resId);

    engine::GameObject* Panel() const { return panel_.get(); }
    int ResId = 0;
    std::string Name;
    TarnFramework::UILevel UILevel = UILevel::None;
    UICreateType uiCreateType = UICreateType::Res;
    UIDepth uiDepthLayer = UIDepth::Normal;
    bool sortEnable = true;

    bool IsShow() const;
    int Layer() const;
    void SetLayer(int layer);
    const std::optional<EventData>& LastEventData() const { return eventData; }
    bool HasMessageTable() const { return msgHanderDic.has_value(); }

    bool HandleMessage(const GameEvent& evt) override;
    bool IsHasHandler(const GameEvent& evt) override;
    void AttachListener(engine::GameObject* obj) override;
    void UnAttachListener(engine::GameObject* obj) override;
    void RemoveEventHandler(engine::GameObject* obj) override;
    engine::LifeToken HandlerLife() const override { return lifeToken(); }

    virtual void Open();
    virtual void Close();
    virtual void OnShow(bool) {}
    virtual void Create();
    virtual void OnCreate() {}
    virtual void Destroy();
    virtual void OnDestroy() {}
    virtual void UpdateUI(const EventData* data);

    virtual void onClick(const std::string&) {}
    virtual void onDown(const std::string&) {}
    virtual void onUp(const std::string&) {}
    virtual void onEnter(const std::string&) {}
    virtual void onInitializePotentialDragHandle(const std::string&) {}
    virtual void onUpdateSelected(const std::string&) {}
    virtual void onMove(const std::string&) {}
    virtual void onSubmit(const std::string&) {}
    virtual void onCancel(const std::string&) {}
    virtual void onScroll(const std::string&) {}
    virtual void onDeSelect(const std::string&) {}
    virtual void onSelect(const std::string&) {}
    virtual void onEndDrag(const std::string&, engine::Vec2, engine::Vec2) {}
    virtual void onDrag(const std::string&, engine::Vec2, engine::Vec2) {}
    virtual void onBeginDrag(const std::string&, engine::Vec2, engine::Vec2) {}
    virtual void onDrop(const std::string&) {}
    virtual void onExit(const std::string&) {}
    virtual void onStrValueChange(const std::string&, const std::string&) {}
    virtual void onIntValueChange(const std::string&, int) {}
    virtual void onRectValueChange(const std::string&, engine::Vec2) {}
    virtual void onFloatValueChange(const std::string&, float) {}
    virtual void onBoolValueChange(const std::string&, bool) {}
    virtual void onEditEnd(const std::string&, const std::string&) {}
    virtual void onInitializePotentialDrag(const std::string&) {}
    virtual void onUpDetail(const std::string&, engine::Vec2, engine::Vec2) {}
    virtual void onDownDetail(const std::string&, engine::Vec2, engine::Vec2) {}
    virtual void onEvent(const std::string& eventName);

    void Show(bool isActive);
    void AttachSubPanel(const std::string& subPanelPath, UIBase* subUI, TarnFramework::UILevel uiLevel);
    void RegisterSubPanel(UIBase* subUI);
    void DetchSubPanel(UIBase* subUI);
    // The live sub-views, in the order they joined.
    std::vector<UIBase*> SubPanels() const;
    void BringTop();
    void ShowUIBlur();
    void SetOutTouchDisappear();
    void RegisterEvent(const std::string& evt, MsgHandler msgHandler);
    void UnRegisterEvent(const std::string& evt);

protected:
    explicit UIBase(UIDepth depth);
    void CreateWithGO(engine::GameObject* panel, TarnFramework::UILevel uiLevel);

    std::optional<EventData> eventData;

private:
    const MsgHandler* Find(const GameEvent& evt) const;
    const VuxiTargets& Targets();

    engine::ObjectRef panel_;
    std::optional<std::map<std::string, MsgHandler>> msgHanderDic;
    // Sub-views belong to their owners: one destroyed without leaving is skipped and dropped.
    std::vector<std::pair<UIBase*, engine::LifeToken>> subUIList;
    engine::Ref<SorterTag> sorterTag;
    engine::Ref<engine::ui::Canvas> uiCanvas;
    std::unique_ptr<VuxiTargets> targets_;
};

}  // namespace TarnFramework
