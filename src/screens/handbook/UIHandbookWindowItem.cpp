/*
 * Places one list row and fills its cells from the window's selected continent, read afresh on
 * each SetIndex so that a reused row follows the current tab.
 */
#include "screens/handbook/UIHandbookWindowItem.h"

#include "engine/scene/GameObject.h"
#include "screens/handbook/UIHandbookWindow.h"
#include "ui/ScrollRectEx.h"

namespace Ruinfield {

void UIHandbookWindowItem::describe(engine::Fields<UIHandbookWindowItem>& f) {
    f("_win", &UIHandbookWindowItem::_win)("_items", &UIHandbookWindowItem::_items);
}

void UIHandbookWindowItem::awake() {
    _selfRect = dynamic_cast<engine::ui::RectTransform*>(&transform());
}

void UIHandbookWindowItem::SetIndex(int value) {
    _index = value;
    if (UIFramework::ScrollRectEx* list = Scroller())
        if (engine::ui::RectTransform* self = _selfRect.get()) {
            const engine::Vec3 p = list->GetPosition(value);
            self->setAnchoredPosition({p.x, p.y});
        }
    UIHandbookWindow* win = _win.get();
    if (!win) return;
    const std::vector<int>& cities = win->CurCities();
    for (std::size_t c = 0; c < _items.size(); ++c) {
        UIHandbookItem* cell = _items[c].get();
        if (!cell) continue;
        // With two cells, row 3 covers cities 6 and 7; of 7 cities only number 6 exists, so the
        // second cell is hidden. A negative row would wrap in this unsigned sum, hence the
        // separate test of value.
        const std::size_t k = c + static_cast<std::size_t>(value) * _items.size();
        const bool shown = value >= 0 && k < cities.size();
        cell->gameObject().setActive(shown);
        if (shown) cell->InitData(cities[k]);
    }
}

}  // namespace Ruinfield
