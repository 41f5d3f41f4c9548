#include "gameplay/build/VoxelBuildingCtrl.h"

#include "foundation/EventDispatcher.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/build/VoxelBuilding.h"

#include <algorithm>

namespace Ruinfield {

void VoxelBuildingCtrl::Init() {
    SetEnableBuild(true);
    SetCameraOnDefaultPos(true);
}

void VoxelBuildingCtrl::SetCameraOnDefaultPos(bool value) {
    if (_cameraOnDefaultPos == value) return;
    _cameraOnDefaultPos = value;
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Camera_Moved));
}

void VoxelBuildingCtrl::RegisterBuilding(VoxelBuilding* building) {
    _buildingList.push_back(building);
}

void VoxelBuildingCtrl::UnRegisterBuilding(VoxelBuilding* building) {
    auto it = std::find(_buildingList.begin(), _buildingList.end(), building);
    if (it != _buildingList.end()) _buildingList.erase(it);
}

VoxelBuilding* VoxelBuildingCtrl::GetBuilding(int id) const {
    for (VoxelBuilding* b : _buildingList)
        if (b->Id() == id) return b;
    return nullptr;
}

VoxelBuilding* VoxelBuildingCtrl::GetCurrentBuilding() const {
    VoxelBuilding* selected = GetBuilding(PlayerMgr::Instance().CurrentSelectBuildingId());
    if (selected && selected->ListensToBuild()) return selected;
    // A card chosen in the choice window and left with its back button selects a building that
    // this visit does not build; the camera stays with the one that a press builds.
    for (VoxelBuilding* b : _buildingList)
        if (b->ListensToBuild()) return b;
    return selected;
}

engine::Vec3 VoxelBuildingCtrl::GetBuildingCenterPos(int buildingId) const {
    const VoxelBuilding* b = GetBuilding(buildingId);
    return b ? b->CenterPos() : engine::Vec3(0);
}

}  // namespace Ruinfield
