// The meeting point of build mode: the rebuildable buildings of the loaded building scene, the
// one selected, and the two flags that decide whether a build step may place cubes.
#pragma once

#include "engine/core/Math.h"
#include "foundation/Singleton.h"

#include <vector>

namespace Ruinfield {

class VoxelBuilding;

class VoxelBuildingCtrl : public Singleton<VoxelBuildingCtrl> {
public:
    // Allows building and puts the camera at rest; the build page calls it each time it opens.
    void Init() override;

    bool CameraOnDefaultPos() const { return _cameraOnDefaultPos; }
    // Raises Event_Camera_Moved when the value changes.
    void SetCameraOnDefaultPos(bool value);
    bool EnableBuild() const { return _enableBuild; }
    void SetEnableBuild(bool value) { _enableBuild = value; }

    void RegisterBuilding(VoxelBuilding* building);
    void UnRegisterBuilding(VoxelBuilding* building);
    // The first registered building of that id, or null.
    VoxelBuilding* GetBuilding(int id) const;
    // The selected building, or the one being built here when the selection names another.
    VoxelBuilding* GetCurrentBuilding() const;
    // The centre of that building, or the origin when none is registered.
    engine::Vec3 GetBuildingCenterPos(int buildingId) const;

private:
    // Registered buildings, not owned: each removes itself when destroyed.
    std::vector<VoxelBuilding*> _buildingList;
    bool _cameraOnDefaultPos = false;
    bool _enableBuild = false;
};

}  // namespace Ruinfield
