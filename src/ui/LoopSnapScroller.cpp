/*
 * Moves a strip position by velocity or by a snap tween and lays out the cell views that the
 * position makes visible. lateUpdate advances the motion and calls refresh, which recycles views
 * that left the window and asks the source for those that entered. The source is expected to call
 * back into GetCellView for a pooled view or a new copy. When a snap ends, settle reports the
 * cell. A data source must be set before ReloadData can show anything.
 */
#include "ui/LoopSnapScroller.h"

#include "engine/anim/Ease.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <cmath>

namespace UIFramework {

void LoopSnapScroller::describe(engine::Fields<LoopSnapScroller>& f) {
    f("loop", &LoopSnapScroller::loop)("snapping", &LoopSnapScroller::snapping)(
        "snapVelocityThreshold", &LoopSnapScroller::snapVelocityThreshold)("snapTweenTime",
                                                                           &LoopSnapScroller::snapTweenTime)(
        "decelerationRate", &LoopSnapScroller::decelerationRate)("_content", &LoopSnapScroller::_content);
}

int LoopSnapScroller::count() const {
    return source_ ? std::max(0, source_->GetNumberOfCells(const_cast<LoopSnapScroller&>(*this))) : 0;
}

// The width of data index 0 stands for all cells. It is at least 1 when there are cells, so
// refresh can divide by it; 0 means no source or no cells.
float LoopSnapScroller::cellSize() const {
    if (!source_ || count() == 0) return 0;
    return std::max(1.0f, source_->GetCellViewSize(const_cast<LoopSnapScroller&>(*this), 0));
}

float LoopSnapScroller::viewSize() const {
    auto* rt = dynamic_cast<engine::ui::RectTransform*>(&const_cast<LoopSnapScroller*>(this)->transform());
    return rt ? rt->size().x : 0;
}

float LoopSnapScroller::contentSize() const {
    return cellSize() * float(count()) * (loop ? 3.0f : 1.0f);
}

float LoopSnapScroller::GetScrollPositionForDataIndex(int dataIndex) const {
    // With five cells of 100, index 2 begins at 700 when looping and at 200 otherwise.
    return cellSize() * float(loop ? dataIndex + count() : dataIndex);
}

void LoopSnapScroller::ReloadData(float fraction) {
    for (auto& [index, cell] : active_)
        if (cell) recycle(*cell);
    active_.clear();
    velocity_ = 0;
    moving_ = snapping_ = false;
    // Looping content counts three runs: five cells of 100 in a view of 300 give a range of 1500 -
    // 300, so a fraction of 0.5 starts at 600.
    position_ = std::clamp(fraction, 0.0f, 1.0f) * std::max(0.0f, contentSize() - viewSize());
    refresh();
}

// A pooled view comes back as it was last filled, so the source must set its content again. Pooled
// references that have become empty are dropped on the way.
LoopScrollerCell* LoopSnapScroller::GetCellView(const LoopScrollerCell& prefab) {
    while (!recycled_.empty()) {
        engine::Ref<LoopScrollerCell> cell = recycled_.back();
        recycled_.pop_back();
        if (cell) {
            cell->gameObject().setActive(true);
            return cell.get();
        }
    }
    engine::Transform* parent = _content ? static_cast<engine::Transform*>(_content.get()) : &transform();
    engine::GameObject* copy = engine::instantiate(prefab.gameObject(), parent);
    if (!copy) return nullptr;
    copy->setActive(true);
    return copy->getComponent<LoopScrollerCell>();
}

void LoopSnapScroller::recycle(LoopScrollerCell& cell) {
    cell.gameObject().setActive(false);
    recycled_.emplace_back(&cell);
}

void LoopSnapScroller::SetScrollPosition(float p) {
    position_ = p;
    refresh();
}

// Cancels a running snap. Zero stops the strip where it stands, without a snap or a notification.
void LoopSnapScroller::SetLinearVelocity(float v) {
    velocity_ = v;
    snapping_ = false;
    moving_ = v != 0;
}

void LoopSnapScroller::refresh() {
    const int n = count();
    const float size = cellSize();
    if (n == 0 || !source_) return;
    // Outside a loop the strip stops at its ends.
    if (!loop) position_ = std::clamp(position_, 0.0f, std::max(0.0f, contentSize() - viewSize()));
    // A content shifted along the strip moves the snap point off the view's leading edge.
    const float inset = _content ? _content->anchoredPosition().x : 0.0f;
    // With cells of 100, no inset, position 250 and a view of 300, the window is cells 2 to 5, and
    // cell 2 sits at -50.
    const int first = int(std::floor((position_ - inset) / size));
    const int last = int(std::floor((position_ - inset + viewSize()) / size));
    // Views are released before new ones are requested, so the same pass can reuse them.
    for (auto it = active_.begin(); it != active_.end();) {
        if (it->first < first || it->first > last || !it->second) {
            if (it->second) recycle(*it->second);
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
    for (int cellIndex = first; cellIndex <= last; ++cellIndex) {
        if (!loop && (cellIndex < 0 || cellIndex >= n)) continue;
        // The second modulo keeps negative indices in range: with five cells, cell -1 shows data
        // index 4.
        const int dataIndex = ((cellIndex % n) + n) % n;
        engine::Ref<LoopScrollerCell>& slot = active_[cellIndex];
        if (!slot) {
            LoopScrollerCell* view = source_->GetCellView(*this, dataIndex, cellIndex);
            if (!view) {
                // Removes the empty slot that the lookup created, so the next refresh asks the
                // source again.
                active_.erase(cellIndex);
                continue;
            }
            // Set after the source returns, so the source must use its arguments rather than the
            // view's own indices.
            view->_dataIndex = dataIndex;
            view->_cellIndex = cellIndex;
            slot = view;
        }
        if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(&slot->transform())) {
            rt->setAnchorMin(engine::Vec2(0, 0.5f));
            rt->setAnchorMax(engine::Vec2(0, 0.5f));
            rt->setPivot(engine::Vec2(0, 0.5f));
            rt->setSizeDelta(engine::Vec2(size, rt->sizeDelta().y));
            rt->setAnchoredPosition(engine::Vec2(float(cellIndex) * size - position_, 0));
        }
    }
}

void LoopSnapScroller::settle() {
    // Cleared before the event, so a handler sees the strip as settled and may start a new motion.
    // The reported view is null when that cell has no active one.
    snapping_ = false;
    const float size = cellSize();
    if (size <= 0) return;
    const int cellIndex = int(std::lround(position_ / size));
    const int n = count();
    const int dataIndex = n > 0 ? ((cellIndex % n) + n) % n : 0;
    auto it = active_.find(cellIndex);
    scrollerSnapped(*this, cellIndex, dataIndex, it != active_.end() ? it->second.get() : nullptr);
}

void LoopSnapScroller::lateUpdate() {
    const float dt = engine::Time::unscaledDeltaTime();
    if (dt <= 0) return;
    if (moving_) {
        // Exact over the frame, so where the strip stops does not depend on the frame rate.
        const float rate = std::clamp(decelerationRate, 1e-4f, 0.9999f);
        const float lnRate = std::log(rate);
        const float next = velocity_ * std::pow(rate, dt);
        // Integrates the decaying speed. The default rate has a logarithm of about -2, so a
        // velocity of -1000 that slows to -60 carries the position forward by about 470.
        position_ -= (next - velocity_) / lnRate;
        velocity_ = next;
        refresh();
        if (std::fabs(velocity_) < snapVelocityThreshold) {
            moving_ = false;
            velocity_ = 0;
            if (snapping && cellSize() > 0) {
                snapping_ = true;
                snapFrom_ = position_;
                // At position 730 with cells of 100 the target is 700, which settle reports as
                // cell 7.
                snapTo_ = std::round(position_ / cellSize()) * cellSize();
                snapTime_ = 0;
            }
        }
    }
    // Runs in the same frame in which coasting ends; a tween time of 0 then settles at once.
    if (snapping_) {
        snapTime_ += dt;
        const float t = snapTweenTime > 0 ? std::min(1.0f, snapTime_ / snapTweenTime) : 1.0f;
        position_ = snapFrom_ + (snapTo_ - snapFrom_) * engine::evaluateEase(engine::Ease::OutQuad, t);
        refresh();
        if (t >= 1) settle();
    }
}

}  // namespace UIFramework
