/*
 * Stores a view's index and moves the view to the cell position its scroller computes; without a
 * scroller only the index changes.
 */
#include "ui/ScrollRectItem.h"

#include "ui/ScrollRectEx.h"

namespace UIFramework {

void ScrollRectItem::describe(engine::Fields<ScrollRectItem>& f) {
    f("_scroller", &ScrollRectItem::_scroller)("_index", &ScrollRectItem::_index);
}

void ScrollRectItem::SetIndex(int value) {
    _index = value;
    if (ScrollRectEx* s = _scroller.get()) transform().setLocalPosition(s->GetPosition(_index));
}

}  // namespace UIFramework
