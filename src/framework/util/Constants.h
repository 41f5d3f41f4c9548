// The client framework's fixed colours, UI tags and project folders.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace TarnFramework {

struct Constants {
    static inline const engine::Color ColorWhite{1, 1, 1, 1};
    static inline const engine::Color ColorRed{1, 0, 0, 1};
    static inline const engine::Color ColorGreen{0, 1, 0, 1};
    static inline const engine::Color ColorBlue{0, 0, 1, 1};
    static inline const engine::Color ColorBlack{0, 0, 0, 1};
    static inline const engine::Color ColorYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    static inline const engine::Color ColorGray{0.5f, 0.5f, 0.5f, 1};
    static inline const engine::Color ColorUIMask{0, 0, 0, 125.0f / 255.0f};  // the dark backdrop

    static inline const std::string UIViewTag = "UIView";
    static inline const std::string UIIgnoreTag = "UIIgnore";
    static inline const std::string UIPropertyTag = "UIProperty";

    static inline const std::string AssetRoot = "Assets/";
    static inline const std::string GameAssetBasePath = "Assets/GameAssets/";
    static inline const std::string RawAssetBasePath = "Assets/RawAssets/";
    static inline const std::string AppearanceDataPath = "AppearanceData/";
    static inline const std::string UIModelSettingPath = AppearanceDataPath + "UIModelSettingData/";
    static inline const std::string ModelAnimClipsPath = "Arts/AnimationClips/";
    static inline const std::string ModelAnimatorPath = "Arts/Animator/";
    static inline const std::string LutifyTexturePath = "Arts/Luts/";
    static inline const std::string UIExportPrefabReltaPath = "Arts/UI/Prefabs/";
    static inline const std::string UIExportPrefabPath = GameAssetBasePath + UIExportPrefabReltaPath;
    static inline const std::string UIExportCSScriptPath = "Assets/Scripts/_UIViews/";
    static inline const std::string UIExportLuaViewPath = "Assets/Lua/UIBindViews/";
    static inline const std::string UIExportLuaAtlasCfgPath = "Assets/Lua/Common/";
};

}  // namespace TarnFramework
