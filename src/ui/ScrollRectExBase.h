// The older members of the recycling-list family: a base that sizes its content for the
// views that fit the viewport plus a few more, and two marker components.
#pragma once

#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <cmath>

// Works out how many views a list needs along one axis and stretches the content to hold them.
// awake takes the content and viewport from the ScrollRect on the same object; Init then does the
// sizing from those and the described settings. awake does not call Init, and an Init that comes
// before the references are set returns without changing anything.
class ScrollRectExBase : public engine::Component {
    RF_COMPONENT(ScrollRectExBase, engine::Component)
public:
    enum class MovementAxis { Horizontal = 0, Vertical = 1 };

    static void describe(engine::Fields<ScrollRectExBase>& f) {
        f("_movementAxis", &ScrollRectExBase::_movementAxis)("_itemSize", &ScrollRectExBase::_itemSize)(
            "_viewCount", &ScrollRectExBase::_viewCount)("_padding", &ScrollRectExBase::_padding)(
            "_spacing", &ScrollRectExBase::_spacing)("_dataCount", &ScrollRectExBase::_dataCount)(
            "_preItemCount", &ScrollRectExBase::_preItemCount);
    }

    void Init() {
        engine::ui::RectTransform* content = _content.get();
        engine::ui::RectTransform* viewport = _viewport.get();
        if (!content || !viewport) return;
        // The axis doubles as the component index of the Vec2 settings: 0 reads x, 1 reads y.
        const int axis = _movementAxis == MovementAxis::Horizontal ? 0 : 1;
        const float item = _itemSize[axis];
        const float view = viewport->sizeDelta()[axis];
        // Rounds up so that a partly visible cell counts: a view of 450 with items of 100 gives 5.
        // An item size of zero or less skips the division and counts as 0.
        const int fits = item > 0 ? static_cast<int>(std::ceil(view / item)) : 0;
        // Overwrites the described _viewCount. With 5 that fit, 3 extra and 20 data items the
        // result is 8; with 6 data items it is 6.
        _viewCount = std::min(_dataCount, fits + _preItemCount);
        const auto n = static_cast<float>(_viewCount);
        const float pad = axis == 0 ? _padding.horizontal() : _padding.vertical();
        // There is one gap fewer than there are views: 8 items of 100 with a spacing of 10 and no
        // padding give 800 + 70 = 870.
        content->setSizeWithCurrentAnchors(axis == 0 ? engine::ui::RectTransform::Axis::Horizontal
                                                     : engine::ui::RectTransform::Axis::Vertical,
                                           item * n + _spacing[axis] * (n - 1) + pad);
    }

    MovementAxis _movementAxis = MovementAxis::Horizontal;
    engine::Vec2 _itemSize{1, 1};
    int _viewCount = 0;
    engine::ui::RectOffset _padding;
    engine::Vec2 _spacing{0};
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::ui::RectTransform> _content;
    engine::Ref<engine::ui::RectTransform> _viewport;
    int _dataCount = 0;
    int _preItemCount = 3;

protected:
    void awake() override {
        _scrollRect = getComponent<engine::ui::ScrollRect>();
        if (engine::ui::ScrollRect* s = _scrollRect.get()) {
            _content = s->content();
            _viewport = s->viewport();
        }
    }
};

// Marks a horizontal list in a layout.
class HorizontanScrollRectEx : public engine::Component {
    RF_COMPONENT(HorizontanScrollRectEx, engine::Component)
};

// Marks a vertical list in a layout.
class VerticalScrollRectEx : public engine::Component {
    RF_COMPONENT(VerticalScrollRectEx, engine::Component)
};
