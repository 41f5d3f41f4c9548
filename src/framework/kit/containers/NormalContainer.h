// Slots in a grid of X by Y cells that grows a layer upwards whenever none is free; the slot
// given back last is handed out first.
#pragma once

#include "framework/kit/containers/ContainerPoint.h"

#include <deque>
#include <vector>

namespace ViredoVodededod {

class NormalContainer : public ContainerBase {
public:
    struct CellCount {
        int X = 1;  // slots along x
        int Y = 1;  // slots along z
    };

    void Init() override;
    ContainerPoint UsePoint() override;
    void ReturnPoint(const ContainerPoint& point) override;
    void AddLayer() override;

    engine::Vec3 GetStartPos(int layer) const;
    engine::Vec3 GetPointPos(int layer, int xIndex, int zIndex) const;

    // Set before Init, as a layout does.
    CellCount _cellCount;
    engine::Vec3 _cellSize{0};
    engine::Vec3 _padding{0};
    ContainerCorner _startCorner = ContainerCorner::UpperLeft;

    std::size_t PointCount() const { return _allPointList.size(); }

private:
    int _currentLayerCount = 0;
    std::vector<ContainerPoint> _allPointList;
    std::deque<int> _unusedIndexList;
    engine::Vec3 _spacing{0};
    engine::Vec3 _startPos{0};
};

}  // namespace ViredoVodededod
