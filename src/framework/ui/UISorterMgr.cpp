/*
 * Turns a list of registered views into numbers on their panels. Adding, removing or raising a
 * view first drops entries whose view is gone, then changes the list and ends in ReSortPanels.
 * That sorts the list and walks it once, handing three running values from panel to panel: the
 * canvas order, the sibling index and the 3D depth.
 */
#include "framework/ui/UISorterMgr.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/SorterTag.h"
#include "framework/ui/UIBase.h"

#include <algorithm>

namespace TarnFramework {

UISorterMgr::UISorterMgr(int minIndex, int maxIndex) : minSortIndex(minIndex), maxSortIndex(maxIndex) {}

bool UISorterMgr::Contains(const UIBase* ui) const {
    return std::any_of(uiSortList.begin(), uiSortList.end(),
                       [ui](const UISorter& s) { return s.ui == ui && !s.life.expired(); });
}

void UISorterMgr::DropGone() {
    std::erase_if(uiSortList, [](const UISorter& s) { return s.life.expired(); });
}

void UISorterMgr::AddPanel(UIBase* ui) {
    // Must come before the duplicate test and the push: the sort reads through each entry's
    // pointer, and a new view may reuse a destroyed one's address.
    DropGone();
    if (!ui) {
        engine::Log::warning("添加到UISortMgr中的ui不能为空！");
        return;
    }
    if (Contains(ui)) {
        engine::Log::warning("{}已经在uiSortList中添加过了！", ui->Name);
        return;
    }
    uiSortList.push_back({ui, 0, 0, ui->lifeToken()});
    ReSortPanels();
}

void UISorterMgr::RemovePanel(UIBase* ui) {
    DropGone();
    if (!ui) {
        engine::Log::warning("UISortMgr中待移除的ui不能为空！");
        return;
    }
    auto it =
        std::find_if(uiSortList.begin(), uiSortList.end(), [ui](const UISorter& s) { return s.ui == ui; });
    if (it == uiSortList.end()) {
        engine::Log::warning("UISortMgr中不包含 {},移除UI面板失败！", ui->Name);
        return;
    }
    uiSortList.erase(it);
    ReSortPanels();
}

void UISorterMgr::MovePanelToTop(UIBase* ui) {
    DropGone();
    auto it =
        std::find_if(uiSortList.begin(), uiSortList.end(), [ui](const UISorter& s) { return s.ui == ui; });
    if (!ui || it == uiSortList.end()) {
        engine::Log::warning("UISortMgr中不包含 {},MoveToTop-UI面板失败！", ui ? ui->Name : std::string());
        return;
    }
    // The mark lasts for one sort. Its effect stays because the next sort starts from the
    // resulting order.
    it->moveTop = 1;
    ReSortPanels();
}

void UISorterMgr::ReSortPanels() {
    DropGone();
    // Numbering the current order gives the comparison a last tie-breaker, which std::sort needs
    // to keep equal views in place, as it is not stable.
    for (std::size_t i = 0; i < uiSortList.size(); ++i) uiSortList[i].index = static_cast<int>(i);
    // Band comes first, so a raised view only passes others of its own band: a raised Normal view
    // still sorts before each Top view.
    std::sort(uiSortList.begin(), uiSortList.end(), [](const UISorter& a, const UISorter& b) {
        if (a.ui->uiDepthLayer != b.ui->uiDepthLayer) return a.ui->uiDepthLayer < b.ui->uiDepthLayer;
        if (a.moveTop != b.moveTop) return a.moveTop < b.moveTop;
        return a.index < b.index;
    });
    // Starting the sibling index at -1 makes SortTagIndexSetter pass 0 to the first tagged panel.
    int c = minSortIndex, t = -1, z = 0;
    for (UISorter& s : uiSortList) {
        s.moveTop = 0;
        engine::GameObject* panel = s.ui->Panel();
        // A view without a panel has nothing to order; it must not restart the numbering.
        if (!panel) {
            engine::Log::warning("参与排序的ui不能为空！");
            continue;
        }
        // The cap applies to the number a panel starts from.
        c = std::min(c, maxSortIndex);
        c = SortIndexSetter(panel, c);
        t = SortTagIndexSetter(panel, t);
        z = SortTag3DSetter(panel, z, is3DHigher);
    }
}

int UISorterMgr::SortIndexSetter(engine::GameObject* panel, int sortIndex) {
    if (!panel) {
        engine::Log::warning("参与排序的ui不能为空！");
        return 0;
    }
    // Sorting by the present orders keeps the canvases' arrangement inside the panel while the
    // numbers change.
    std::vector<engine::ui::Canvas*> canvases = panel->getComponentsInChildren<engine::ui::Canvas>(true);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const engine::ui::Canvas* a, const engine::ui::Canvas* b) {
                         return a->sortingOrder() < b->sortingOrder();
                     });
    const int n = static_cast<int>(canvases.size());
    for (int i = 0; i < n; ++i) canvases[static_cast<std::size_t>(i)]->setSortingOrder(sortIndex + 2 * i);
    // Three canvases from 1 get 1, 3 and 5, and the next panel starts at 9. The step of two leaves
    // a free number between neighbours.
    return sortIndex + 2 * n + 2;
}

int UISorterMgr::SortTagIndexSetter(engine::GameObject* panel, int sortIndex) {
    if (!panel) {
        engine::Log::warning("参与排序的ui不能为空！");
        return 0;
    }
    auto* tag = panel->getComponent<SorterTag>();
    // An untagged panel uses up no index.
    if (!tag) return sortIndex;
    tag->SetSorter(sortIndex + 1);
    return tag->GetSorter();
}

int UISorterMgr::SortTag3DSetter(engine::GameObject* model, int z, bool isHigher) {
    if (!model) return 0;
    auto* tag = model->getComponent<SorterTag>();
    // An inactive or untagged panel takes no depth and passes z on unchanged.
    if (!model->activeSelf() || !tag) return z;
    if (isHigher) {
        if (z == 0 && tag->Space3D < 1) return 0;
        tag->SetSpace3D(z - tag->Space3D);
        return z - tag->Space3D;
    }
    tag->SetSpace3D(z);
    return z + tag->Space3D;
}

}  // namespace TarnFramework
