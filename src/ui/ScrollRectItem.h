// One pooled view of a recycling list: it shows the data item at its index.
//
// Writing the index moves the view to that cell; derived views also fill themselves from
// the data of the index.
#pragma once

#include "engine/scene/ComponentType.h"

namespace UIFramework {

class ScrollRectEx;

class ScrollRectItem : public engine::Component {
    RF_COMPONENT(ScrollRectItem, engine::Component)
public:
    static void describe(engine::Fields<ScrollRectItem>& f);

    ScrollRectEx* Scroller() const { return _scroller.get(); }
    void SetScroller(ScrollRectEx* s) { _scroller = s; }

    virtual int Index() const { return _index; }
    virtual void SetIndex(int value);
    // Called once when the view joins the list.
    virtual void Init() {}
    // Called on every view by the list's UpdateItem.
    virtual void CreateItem() {}

protected:
    engine::Ref<ScrollRectEx> _scroller;
    int _index = 0;
};

}  // namespace UIFramework
