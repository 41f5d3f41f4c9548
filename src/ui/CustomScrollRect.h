// A scroll view over a grid that shows any number of cells with only as many cell objects
// as fit in the view plus a margin: as the content is dragged, whole rows (or columns) of
// cells move from one end to the other and take the indexes of the cells coming into view.
#pragma once

#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/ScrollRect.h"
#include "ui/CustomScrollItem.h"

#include <list>

namespace UIFramework {

class CustomScrollRect : public engine::ui::ScrollRect {
    RF_COMPONENT(CustomScrollRect, engine::ui::ScrollRect)
public:
    static void describe(engine::Fields<CustomScrollRect>& f);

    int MaxCellCount() const { return m_maxCellCount; }
    void SetMaxCellCount(int value) {
        m_maxCellCount = value;
        CreateViewItem();
    }

    // Moves the content, then recycles cells along both axes.
    void SetContentAnchoredPosition(engine::Vec2 p) { setContentPosition(p); }
    void CreateViewItem();
    void ResetViewCell();
    void ResetOffset();
    void ResetGrid();
    void SetVertical();
    void SetHorizontal();

    engine::Vec2 RunCellGrid() const {
        return {static_cast<float>(m_runCellGridX), static_cast<float>(m_runCellGridY)};
    }
    int ViewCount() const { return m_viewCount; }
    int MaxEndIndex() const { return m_maxEndIndex; }
    const std::list<engine::Ref<CustomScrollItem>>& Items() const { return m_itemList; }

protected:
    void setContentPosition(engine::Vec2 p) override;

private:
    bool recycle(int count, bool forward);
    engine::ui::GridLayoutGroup* grid() const;
    engine::Vec2 viewSize() const;
    static void show(CustomScrollItem& item, bool visible);

    engine::Ref<engine::ui::GridLayoutGroup> m_gridLayoutGroup;
    int m_maxCellCount = 0;
    int m_runCellGridX = 1, m_runCellGridY = 1;
    int m_maxItemCount = 0;
    int m_viewCount = 0;
    engine::Vec2 m_itemSize{0};
    engine::Vec2 m_offset{0};
    float m_deltaX = 0, m_deltaY = 0;
    int m_maxEndIndex = 0;
    engine::Vec2 m_limitX{0}, m_limitY{0};
    std::list<engine::Ref<CustomScrollItem>> m_itemList;
};

}  // namespace UIFramework
