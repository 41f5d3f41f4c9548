/*
 * Slots are created a whole layer at a time and never removed; only their indices move in and out
 * of the free list. Init must run first, because the positions that AddLayer stores are computed
 * from the spacing and start corner it sets. UsePoint takes from the front of the list and calls
 * AddLayer when it is empty, while ReturnPoint puts an index back at the front.
 */
#include "framework/kit/containers/NormalContainer.h"

namespace ViredoVodededod {

void NormalContainer::Init() {
    // Centre-to-centre distance of neighbouring cells, not the gap between them.
    _spacing = _cellSize + _padding;
    _currentLayerCount = 0;
    _startPos = GetStartPos(0);
}

ContainerPoint NormalContainer::UsePoint() {
    if (_unusedIndexList.empty()) AddLayer();
    if (_unusedIndexList.empty()) return {};  // a grid of no cells
    const int index = _unusedIndexList.front();
    _unusedIndexList.pop_front();
    return _allPointList[static_cast<std::size_t>(index)];
}

void NormalContainer::ReturnPoint(const ContainerPoint& point) {
    // Only a slot of this container that is out is taken back.
    if (point.index < 0 || point.index >= static_cast<int>(_allPointList.size())) return;
    if (!_allPointList[static_cast<std::size_t>(point.index)].SameSlot(point)) return;
    // Without this search a slot returned twice would be listed twice and handed to two users.
    for (int free : _unusedIndexList)
        if (free == point.index) return;
    _unusedIndexList.push_front(point.index);
}

// Appends one layer, x in the outer loop and z in the inner. With 2 by 3 cells, layer 1 at x 1, z
// 2 gets index 6 + 3 + 2 = 11. The index must equal the position in _allPointList, since UsePoint
// and ReturnPoint look slots up by it.
void NormalContainer::AddLayer() {
    const int layer = _currentLayerCount++;
    for (int x = 0; x < _cellCount.X; ++x) {
        for (int z = 0; z < _cellCount.Y; ++z) {
            ContainerPoint p;
            const int index = static_cast<int>(_allPointList.size());
            p.Init(Root(), GetPointPos(layer, x, z), layer, index);
            _allPointList.push_back(p);
            _unusedIndexList.push_back(index);
        }
    }
}

// Centre of the first cell, with the grid centred on the root in x and z. Three cells spaced 2
// apart give halfX = 2 * 2 * 0.5 = 2, so the centres lie at -2, 0 and 2. Half a cell height is
// added to y so that the bottom layer stands on the root's plane.
engine::Vec3 NormalContainer::GetStartPos(int layer) const {
    const float halfX = _spacing.x * float(_cellCount.X - 1) * 0.5f;
    const float halfZ = _spacing.z * float(_cellCount.Y - 1) * 0.5f;
    const float y = _spacing.y * float(layer) + _cellSize.y * 0.5f;
    switch (_startCorner) {
        case ContainerCorner::UpperLeft:
            return {-halfX, y, halfZ};
        case ContainerCorner::UpperRight:
            return {halfX, y, halfZ};
        case ContainerCorner::LowerLeft:
            return {-halfX, y, -halfZ};
        case ContainerCorner::LowerRight:
            return {halfX, y, -halfZ};
    }
    return engine::Vec3(0);
}

// Steps from the start corner towards the opposite one, which is why the signs mirror those in
// GetStartPos: a right-hand corner at x = 2 continues to 0 and -2. _startPos has to be that of
// layer 0, as the layer's height is added here.
engine::Vec3 NormalContainer::GetPointPos(int layer, int xIndex, int zIndex) const {
    const float y = _startPos.y + _spacing.y * float(layer);
    const float dx = _spacing.x * float(xIndex);
    const float dz = _spacing.z * float(zIndex);
    switch (_startCorner) {
        case ContainerCorner::UpperLeft:
            return {_startPos.x + dx, y, _startPos.z - dz};
        case ContainerCorner::UpperRight:
            return {_startPos.x - dx, y, _startPos.z - dz};
        case ContainerCorner::LowerLeft:
            return {_startPos.x + dx, y, _startPos.z + dz};
        case ContainerCorner::LowerRight:
            return {_startPos.x - dx, y, _startPos.z + dz};
    }
    return engine::Vec3(0);
}

}  // namespace ViredoVodededod
