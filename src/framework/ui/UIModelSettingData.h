// The settings of a 3D model shown in the UI: which model, and how the camera frames it.
// Stored as data assets under "AppearanceData/UIModelSettingData/".
#pragma once

#include "engine/core/Fields.h"

#include <string>

namespace TarnFramework {

struct UIModelSettingData {
    std::string modelResPath;
    float cameraPitch = 0;
    float cameraYaw = 90;
    float cameraDistance = 7;
    float cameraHeightOffset = 0;
    float modelCameraDepth = 6;
    float positionX = 0;
    float positionZ = 0;

    static void describe(engine::Fields<UIModelSettingData>& f) {
        f("modelResPath", &UIModelSettingData::modelResPath)("cameraPitch", &UIModelSettingData::cameraPitch)(
            "cameraYaw", &UIModelSettingData::cameraYaw)(
            "cameraDistance", &UIModelSettingData::cameraDistance)("cameraHeightOffset",
                                                                   &UIModelSettingData::cameraHeightOffset)(
            "modelCameraDepth", &UIModelSettingData::modelCameraDepth)(
            "positionX", &UIModelSettingData::positionX)("positionZ", &UIModelSettingData::positionZ);
    }
};

}  // namespace TarnFramework
