// Groups that place and size their children: in a row, in a column, or in a grid.
//
// A group also tells its own parent how big it would like to be, from its children, so that
// groups nest and a fitter can wrap one. Children whose LayoutElement ignores the layout, and
// inactive ones, are left where they are.
#pragma once

#include "engine/canvas/EnumCodec.h"
#include "engine/canvas/LayoutElementInterface.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextAnchor.h"

#include <vector>

namespace engine::ui {

// Padding in whole units, turned into float only when summed. The two sums are the room it takes
// on an axis: left 10 and right 6 make horizontal() 16.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    static void describe(Fields<RectOffset>& f) {
        f("left", &RectOffset::left)("right", &RectOffset::right)("top", &RectOffset::top)(
            "bottom", &RectOffset::bottom);
    }
    float horizontal() const { return static_cast<float>(left + right); }
    float vertical() const { return static_cast<float>(top + bottom); }
};

// The base of the row, column and grid below. The size queries answer from total_ without
// measuring anything, so what a parent reads is as old as the last time the totals were written.
// Derived groups supply the measuring and placing through the calculate and set overrides.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
    RF_COMPONENT(LayoutGroup, Component)
public:
    static void describe(Fields<LayoutGroup>& f);

    const RectOffset& padding() const { return padding_; }
    void setPadding(RectOffset p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor a) { childAlignment_ = a; }

    // Slot 0 of total_ is width and slot 1 is height, the same axis numbers that the rows, columns
    // and grid pass to their helpers. Until the slots are filled, min and preferred read 0 and
    // flexible reads -1.
    float minWidth() const override { return total_[0].min; }
    float preferredWidth() const override { return total_[0].preferred; }
    float flexibleWidth() const override { return total_[0].flexible; }
    float minHeight() const override { return total_[1].min; }
    float preferredHeight() const override { return total_[1].preferred; }
    float flexibleHeight() const override { return total_[1].flexible; }

    // Null when the object has a plain Transform, because the cast then fails, so test the result
    // before using it.
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }
    // The children it lays out, in order.
    std::vector<RectTransform*> rectChildren() const;

    // Empty bodies: a class that overrides none of these four neither measures nor moves its
    // children. The row, column and grid each override all four.
    void calculateLayoutInputHorizontal() override {}
    void calculateLayoutInputVertical() override {}
    void setLayoutHorizontal() override {}
    void setLayoutVertical() override {}

protected:
    void setLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where a block of `required` size starts along `axis`, with the padding and alignment.
    float startOffset(int axis, float required) const;
    float alignmentOnAxis(int axis) const;
    // Places a child from the top left corner along one axis, optionally with a size.
    static void setChildAlongAxis(RectTransform& child, int axis, float pos);
    static void setChildAlongAxis(RectTransform& child, int axis, float pos, float size);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    // Private, so derived groups cannot write a slot directly and go through the protected
    // setLayoutInputForAxis. The starting -1 keeps a flexible size that was never stored apart
    // from a stored 0.
    struct Totals {
        float min = 0, preferred = 0, flexible = -1;
    } total_[2];
};

// The shared workings of rows and columns.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    RF_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    static void describe(Fields<HorizontalOrVerticalLayoutGroup>& f);

    float spacing() const { return spacing_; }
    void setSpacing(float s) { spacing_ = s; }
    void setChildControl(bool width, bool height) {
        controlWidth_ = width;
        controlHeight_ = height;
    }
    void setChildForceExpand(bool width, bool height) {
        expandWidth_ = width;
        expandHeight_ = height;
    }
    bool reverseArrangement() const { return reverse_; }
    void setReverseArrangement(bool v) { reverse_ = v; }

protected:
    // `axis` is the one being worked on, 0 for width and 1 for height, while `vertical` says which
    // way the children run. The two agree for (0, false) and (1, true), the direction of the run;
    // (1, false) and (0, true) are the direction across it.
    void calcAlongAxis(int axis, bool vertical);
    void setChildrenAlongAxis(int axis, bool vertical);

    float spacing_ = 0;
    bool controlWidth_ = true, controlHeight_ = true;
    bool expandWidth_ = true, expandHeight_ = true;
    bool reverse_ = false;
};

// A row: axis 0 follows the run of the children and axis 1 goes across it, so `vertical` is false
// in all four calls.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    RF_COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void calculateLayoutInputHorizontal() override { calcAlongAxis(0, false); }
    void calculateLayoutInputVertical() override { calcAlongAxis(1, false); }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0, false); }
    void setLayoutVertical() override { setChildrenAlongAxis(1, false); }
};

// A column swaps the roles: axis 1 follows the run and axis 0 goes across. The axis numbers stay
// the same as in a row, and just the flag differs.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    RF_COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void calculateLayoutInputHorizontal() override { calcAlongAxis(0, true); }
    void calculateLayoutInputVertical() override { calcAlongAxis(1, true); }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0, true); }
    void setLayoutVertical() override { setChildrenAlongAxis(1, true); }
};

class GridLayoutGroup : public LayoutGroup {
    RF_COMPONENT(GridLayoutGroup, LayoutGroup)
public:
    // The name lists at the end of the file give these enumerators in the same order, so a value
    // added or moved here needs the same change there.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static void describe(Fields<GridLayoutGroup>& f);

    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(Vec2 s) { cellSize_ = s; }
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 s) { spacing_ = s; }
    void setStartCorner(Corner c) { startCorner_ = c; }
    void setStartAxis(Axis a) { startAxis_ = a; }
    Constraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    // A count below 1 is stored as 1, so 0 and -3 both mean a single column or row. The count is
    // stored for Flexible as well.
    void setConstraint(Constraint c, int count) {
        constraint_ = c;
        constraintCount_ = count < 1 ? 1 : count;
    }

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    // Both passes run the same routine, told by the axis number which one it is in.
    void setLayoutHorizontal() override { setCells(0); }
    void setLayoutVertical() override { setCells(1); }

private:
    void setCells(int axis);
    // One number fills both components, so a new grid has cells of 100 by 100.
    Vec2 cellSize_{100};
    Vec2 spacing_{0};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine::ui

// These stand at global scope, outside engine::ui, which is why the enum names are fully
// qualified.
RF_NAMED_ENUM(engine::ui::GridLayoutGroup::Corner, "UpperLeft", "UpperRight", "LowerLeft", "LowerRight");
RF_NAMED_ENUM(engine::ui::GridLayoutGroup::Axis, "Horizontal", "Vertical");
RF_NAMED_ENUM(engine::ui::GridLayoutGroup::Constraint, "Flexible", "FixedColumnCount", "FixedRowCount");
