// The parts of a table view that the message binder reaches: the view's three callbacks (a
// cell set up, clicked, pressed) and the mark of a cell, inside which controls belong to the
// table rather than to the panel.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"

namespace TarnFramework {

class UITableViewCell;

class UITableView : public engine::Component {
    RF_COMPONENT(UITableView, Component)
public:
    using CellInit = engine::Action<UITableView*, UITableViewCell*>;
    using CellClick = engine::Action<UITableViewCell*, engine::GameObject*>;
    using CellPress = engine::Action<bool, UITableViewCell*, engine::GameObject*>;

    CellInit onCellInit;
    CellClick onProcessClick;
    CellPress onProcessPress;

    // What the table calls as it sets up, clicks and presses its cells.
    void InitCell(UITableViewCell* cell) { onCellInit(this, cell); }
    void ClickCell(UITableViewCell* cell, engine::GameObject* go) { onProcessClick(cell, go); }
    void PressCell(bool down, UITableViewCell* cell, engine::GameObject* go) {
        onProcessPress(down, cell, go);
    }
};

class UITableViewCell : public engine::Component {
    RF_COMPONENT(UITableViewCell, Component)
public:
    int index = 0;  // the row the cell shows
};

}  // namespace TarnFramework
