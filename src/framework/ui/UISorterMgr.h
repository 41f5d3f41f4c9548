// Keeps the registered views in drawing order and, after every change, renumbers the sorting
// orders of their canvases, orders their panels among their siblings and gives panels that
// hold 3D content a depth.
#pragma once

#include "engine/core/Trackable.h"
#include "framework/ui/UIEnums.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace TarnFramework {

class UIBase;

struct UISorter {
    UIBase* ui;
    int moveTop;             // 1 while the view is asked to the top
    int index;               // the entry's position before the last sort
    engine::LifeToken life;  // expires with the view, whose entry then goes
};

class ISorter {
public:
    virtual ~ISorter() = default;
    virtual int SortIndexSetter(engine::GameObject* panel, int sortIndex) = 0;
    virtual int SortTagIndexSetter(engine::GameObject* panel, int sortIndex) = 0;
    virtual int SortTag3DSetter(engine::GameObject* model, int z, bool isHigher) = 0;
    virtual void MovePanelToTop(UIBase* ui) = 0;
    virtual void ReSortPanels() = 0;
    virtual void AddPanel(UIBase* ui) = 0;
    virtual void RemovePanel(UIBase* ui) = 0;
};

class UISorterMgr : public ISorter {
public:
    UISorterMgr(int minIndex, int maxIndex);

    int SortIndexSetter(engine::GameObject* panel, int sortIndex) override;
    int SortTagIndexSetter(engine::GameObject* panel, int sortIndex) override;
    int SortTag3DSetter(engine::GameObject* model, int z, bool isHigher) override;
    void MovePanelToTop(UIBase* ui) override;
    void ReSortPanels() override;
    void AddPanel(UIBase* ui) override;
    void RemovePanel(UIBase* ui) override;

    const std::vector<UISorter>& Entries() const { return uiSortList; }
    bool Contains(const UIBase* ui) const;

private:
    // Drops the entries of views destroyed while registered.
    void DropGone();

    int minSortIndex, maxSortIndex;
    std::vector<UISorter> uiSortList;
    bool is3DHigher = true;
};

}  // namespace TarnFramework
