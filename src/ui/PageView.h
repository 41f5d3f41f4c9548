// A horizontal scroll view that snaps to whole pages after a drag.
//
// The pages are the children of the view's content, measured once when it first starts.
// Releasing a drag flings the position on by `sensitivity` times the drag and picks the
// nearest page; the view then eases there.
#pragma once

#include "engine/canvas/EventData.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"

#include <vector>

namespace UIFramework {

class PageView : public engine::Component,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IEndDragHandler {
    RF_COMPONENT(PageView, engine::Component)
public:
    static void describe(engine::Fields<PageView>& f);

    // Jumps to a page at once; an index outside the pages is logged and ignored.
    void pageTo(int index);
    void SetPageIndex(int index);
    void OnBeginDrag(engine::ui::PointerEventData& e);
    void OnEndDrag(engine::ui::PointerEventData& e);
    void onBeginDrag(engine::ui::PointerEventData& e) override { OnBeginDrag(e); }
    void onEndDrag(engine::ui::PointerEventData& e) override { OnEndDrag(e); }

    int CurrentPageIndex() const { return currentPageIndex; }
    const std::vector<float>& PagePositions() const { return posList; }
    bool Snapping() const { return !stopMove && !isDrag; }

    engine::Action<int> OnPageChanged;
    engine::Ref<engine::ui::RectTransform> content;
    float smooting = 4;
    float sensitivity = 0;

protected:
    void start() override;
    void update() override;

private:
    void InitPageList();

    engine::Ref<engine::ui::ScrollRect> rect;
    float targethorizontal = 0;
    bool isDrag = false;
    std::vector<float> posList;
    int currentPageIndex = -1;
    bool stopMove = true;
    float startTime = 0;
    float startDragHorizontal = 0;
};

}  // namespace UIFramework
