// A component that binds every control under an object to callbacks set on it: the message
// binder of panels that are not views. Table views under the object get its three table
// callbacks; controls inside table cells are left to the table.
#pragma once

#include "engine/scene/ComponentType.h"
#include "framework/ui/UITableView.h"
#include "framework/ui/VuxiBinding.h"

namespace TarnFramework {

class VuxiMsgHandler : public engine::Component, public IVuxiEventHandler {
    RF_COMPONENT(VuxiMsgHandler, Component)
public:
    UIEventHandler onClick, onDown, onUp, onEnter, onInitializePotentialDragHandle, onUpdateSelected, onMove,
        onSubmit, onCancel, onScroll, onDeSelect, onSelect;
    UIDragEventHandlerDetail onEndDrag, onDrag, onBeginDrag;
    UIEventHandler onDrop, onExit;
    StrValueChangeAction onStrValueChange;
    IntValueChangeAction onIntValueChange;
    RectValueChangeAction onRectValueChange;
    FloatValueChangeAction onFloatValueChange;
    BoolValueChangeAction onBoolValueChange;
    StrValueChangeAction onEditEnd;
    UIEventHandler onInitializePotentialDrag;
    UIDragEventHandlerDetail onUpDetail, onDownDetail;
    engine::Event<UITableView*, UITableViewCell*> onTableviewCellInit;
    engine::Event<UITableViewCell*, engine::GameObject*> onTableviewClick;
    engine::Event<bool, UITableViewCell*, engine::GameObject*> onTableviewPress;
    EventNameHandler onEvent;

    void AttachListener(engine::GameObject* obj) override;
    void UnAttachListener(engine::GameObject* obj) override;
    void RemoveEventHandler(engine::GameObject* obj) override;
    engine::LifeToken HandlerLife() const override { return lifeToken(); }

private:
    const VuxiTargets& Targets();
    VuxiTargets targets_;
    bool targetsMade_ = false;
};

}  // namespace TarnFramework
