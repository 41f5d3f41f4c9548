// One slot per marker transform; always hands out the lowest free one, and an empty point
// once all are out.
#pragma once

#include "framework/kit/containers/ContainerPoint.h"

#include <vector>

namespace ViredoVodededod {

class ConstantContainer : public ContainerBase {
public:
    void Init() override;
    ContainerPoint UsePoint() override;
    void ReturnPoint(const ContainerPoint& point) override;

    int MaxPointCount() const { return static_cast<int>(_allPointList.size()); }

    // Set before Init, as a layout does.
    std::vector<engine::Ref<engine::Transform>> _posTransList;

private:
    std::vector<ContainerPoint> _allPointList;
    std::vector<int> _unusedIndexList;  // ascending
};

// Orders slot indices for the free list.
struct IndexComparer {
    bool operator()(int a, int b) const { return a < b; }
};

}  // namespace ViredoVodededod
