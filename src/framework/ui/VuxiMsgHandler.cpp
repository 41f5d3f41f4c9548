/*
 * Attaching walks the tables and controls under an object and gives them delegates that raise this
 * component's own callback fields; detaching walks the controls again and releases those bound
 * here. Both directions use the one set from Targets, since a binding is removed by comparing
 * delegates.
 */
#include "framework/ui/VuxiMsgHandler.h"

#include "engine/canvas/Selectable.h"
#include "engine/scene/GameObject.h"

namespace TarnFramework {

namespace {
// A delegate that raises one of the handler's callback fields, owned by the handler.
template <class... Args>
engine::Action<Args...> forward(const VuxiMsgHandler& owner, engine::Event<Args...>& field) {
    // The field is captured by reference and read at call time, so callbacks added to it after
    // binding are reached too. It must be a member of `owner`, or it could go away before the
    // delegate does.
    return engine::Action<Args...>(owner, [&field](Args... args) { field(args...); });
}
}  // namespace

// Built on first use and then kept, so that Bind and Release are given the same delegates.
const VuxiTargets& VuxiMsgHandler::Targets() {
    if (!targetsMade_) {
        // The values are matched by position to the fields of VuxiTargets. Many of those share a
        // type, so two swapped lines would still compile and send, say, onEnter to onExit.
        targets_ = VuxiTargets{forward(*this, onClick),
                               forward(*this, onDown),
                               forward(*this, onUp),
                               forward(*this, onEnter),
                               forward(*this, onExit),
                               forward(*this, onDrop),
                               forward(*this, onSelect),
                               forward(*this, onDeSelect),
                               forward(*this, onScroll),
                               forward(*this, onCancel),
                               forward(*this, onSubmit),
                               forward(*this, onMove),
                               forward(*this, onUpdateSelected),
                               forward(*this, onInitializePotentialDrag),
                               forward(*this, onDownDetail),
                               forward(*this, onUpDetail),
                               forward(*this, onBeginDrag),
                               forward(*this, onDrag),
                               forward(*this, onEndDrag),
                               forward(*this, onEvent),
                               forward(*this, onStrValueChange),
                               forward(*this, onEditEnd),
                               forward(*this, onBoolValueChange),
                               forward(*this, onFloatValueChange)};
        targetsMade_ = true;
    }
    return targets_;
}

void VuxiMsgHandler::AttachListener(engine::GameObject* obj) {
    if (!obj) return;
    for (auto* table : obj->getComponentsInChildren<UITableView>(true)) {
        // Assigned rather than added: attaching twice leaves one delegate, and whatever the table
        // held before is replaced.
        table->onCellInit = UITableView::CellInit(
            *this, [this](UITableView* t, UITableViewCell* c) { onTableviewCellInit(t, c); });
        table->onProcessClick = UITableView::CellClick(
            *this, [this](UITableViewCell* c, engine::GameObject* g) { onTableviewClick(c, g); });
        table->onProcessPress = UITableView::CellPress(
            *this,
            [this](bool down, UITableViewCell* c, engine::GameObject* g) { onTableviewPress(down, c, g); });
    }
    for (auto* control : obj->getComponentsInChildren<engine::ui::Selectable>(true)) {
        if (control->gameObject().getComponentInParent<UITableViewCell>()) continue;
        // For a control already bound to this handler, Bind adds no targets, so attaching the same
        // object again doesn't double the callbacks.
        VuxiBinding::Bind(*control, *this, Targets());
    }
}

void VuxiMsgHandler::UnAttachListener(engine::GameObject* obj) {
    if (!obj) return;
    for (auto* table : obj->getComponentsInChildren<UITableView>(true)) table->onCellInit = {};
    // Controls inside table cells are visited as well, though AttachListener skips them; Release
    // acts only where the listener is bound to this handler.
    for (auto* control : obj->getComponentsInChildren<engine::ui::Selectable>(true))
        RemoveEventHandler(&control->gameObject());
}

void VuxiMsgHandler::RemoveEventHandler(engine::GameObject* obj) {
    VuxiBinding::Release(obj, *this, Targets());
}

}  // namespace TarnFramework
