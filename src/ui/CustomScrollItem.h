// The base of a cell of the recycling grid: writing its index fills it from that data.
#pragma once

#include "engine/scene/ComponentType.h"

namespace UIFramework {

class CustomScrollItem : public engine::Component {
    RF_COMPONENT(CustomScrollItem, engine::Component)
public:
    static void describe(engine::Fields<CustomScrollItem>& f) { f("m_index", &CustomScrollItem::m_index); }

    int Index() const { return m_index; }
    void SetIndex(int value) {
        m_index = value;
        InitData();
    }
    virtual void InitData() {}

protected:
    int m_index = 0;
};

}  // namespace UIFramework
