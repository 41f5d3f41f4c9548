/*
 * Init turns the marker list into slots whose index is their position in _allPointList, and the
 * free list holds only those indices. UsePoint takes from its front and ReturnPoint puts back, so
 * Init has to run before either has anything to work with.
 */
#include "framework/kit/containers/ConstantContainer.h"

#include <algorithm>

namespace ViredoVodededod {

void ConstantContainer::Init() {
    for (const auto& marker : _posTransList) {
        ContainerPoint p;
        const int index = static_cast<int>(_allPointList.size());
        // A missing marker still gets a slot, at the root's origin, so slot indices stay in step
        // with the marker list.
        p.Init(Root(), marker ? marker->localPosition() : engine::Vec3(0), 0, index);
        _allPointList.push_back(p);
        _unusedIndexList.push_back(index);
    }
}

ContainerPoint ConstantContainer::UsePoint() {
    if (_unusedIndexList.empty()) return {};
    const int index = _unusedIndexList.front();
    _unusedIndexList.erase(_unusedIndexList.begin());
    return _allPointList[static_cast<std::size_t>(index)];
}

void ConstantContainer::ReturnPoint(const ContainerPoint& point) {
    // A slot that is free already, or none of this container's, is ignored.
    if (point.index < 0 || point.index >= MaxPointCount()) return;
    // An empty point carries index 0 and passes the range check, so the whole slot is compared.
    if (!_allPointList[static_cast<std::size_t>(point.index)].SameSlot(point)) return;
    if (std::find(_unusedIndexList.begin(), _unusedIndexList.end(), point.index) != _unusedIndexList.end())
        return;
    _unusedIndexList.push_back(point.index);
    // Sorting keeps the lowest index at the front: with 1 and 3 free, returning 0 gives 0, 1, 3.
    std::sort(_unusedIndexList.begin(), _unusedIndexList.end(), IndexComparer{});
}

}  // namespace ViredoVodededod
