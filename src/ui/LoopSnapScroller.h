// A horizontal strip of equal-width cells drawn with a few recycled cell views, for lists that
// are flung rather than dragged: a settable velocity that coasts on an exponential slow-down,
// looping cells, and snapping to the nearest cell's leading edge once the strip is slow, with a
// notification when it has settled.
//
// Positions are along the strip in canvas units from the view's leading (left) edge. With
// looping on, the list repeats without end; a data index's position is taken in its second run
// (index plus the cell count), so a fling from the start always has room to move.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"

#include <map>
#include <vector>

namespace UIFramework {

class LoopSnapScroller;

// A cell view; derived views carry what they show.
class LoopScrollerCell : public engine::Component {
    RF_COMPONENT(LoopScrollerCell, engine::Component)
public:
    int DataIndex() const { return _dataIndex; }
    int CellIndex() const { return _cellIndex; }

private:
    friend class LoopSnapScroller;
    int _dataIndex = -1;
    int _cellIndex = 0;
};

// What the strip shows.
class ILoopScrollerSource {
public:
    virtual ~ILoopScrollerSource() = default;
    virtual int GetNumberOfCells(LoopSnapScroller& scroller) = 0;
    virtual float GetCellViewSize(LoopSnapScroller& scroller, int dataIndex) = 0;
    virtual LoopScrollerCell* GetCellView(LoopSnapScroller& scroller, int dataIndex, int cellIndex) = 0;
};

class LoopSnapScroller : public engine::Component {
    RF_COMPONENT(LoopSnapScroller, engine::Component)
public:
    static void describe(engine::Fields<LoopSnapScroller>& f);

    // The source must outlive its use here, or be cleared.
    void SetDataSource(ILoopScrollerSource* source) { source_ = source; }
    // (scroller, cell index, data index, cell view), once the strip has settled on a cell.
    engine::Event<LoopSnapScroller&, int, int, LoopScrollerCell*> scrollerSnapped;

    // Rebuilds the cells and puts the view at `fraction` (0 to 1) of the scroll range.
    void ReloadData(float fraction = 0);
    // A recycled view made from `prefab`, or a new copy of it under the strip's content.
    LoopScrollerCell* GetCellView(const LoopScrollerCell& prefab);
    // Where the cell of `dataIndex` begins; with looping, in the second run.
    float GetScrollPositionForDataIndex(int dataIndex) const;

    float ScrollPosition() const { return position_; }
    void SetScrollPosition(float p);
    // Canvas units a second; negative moves toward later cells.
    float LinearVelocity() const { return velocity_; }
    void SetLinearVelocity(float v);
    bool IsSettled() const { return !moving_ && !snapping_; }
    const std::map<int, engine::Ref<LoopScrollerCell>>& ActiveCells() const { return active_; }

    // Layout settings.
    bool loop = true;
    bool snapping = true;
    float snapVelocityThreshold = 60;     // canvas units a second
    float snapTweenTime = 0.3f;           // seconds of real time
    float decelerationRate = 0.1353353f;  // the share of speed left after a second
    engine::Ref<engine::ui::RectTransform> _content;

protected:
    void lateUpdate() override;

private:
    float cellSize() const;
    float viewSize() const;
    float contentSize() const;
    int count() const;
    void refresh();
    void recycle(LoopScrollerCell& cell);
    void settle();

    ILoopScrollerSource* source_ = nullptr;
    float position_ = 0;
    float velocity_ = 0;
    bool moving_ = false;
    bool snapping_ = false;
    float snapFrom_ = 0, snapTo_ = 0, snapTime_ = 0;
    std::map<int, engine::Ref<LoopScrollerCell>> active_;  // by cell index
    std::vector<engine::Ref<LoopScrollerCell>> recycled_;
};

}  // namespace UIFramework
