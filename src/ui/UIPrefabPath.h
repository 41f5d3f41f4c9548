// The UI's shared constants: resource paths of every screen layout, object names, the screen
// centre the animations use, the reference resolution and a few colours.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace UIFramework {

// The reference resolution of the UI.
struct FixScreen {
    // Portrait, in the ratio 9 to 16; as floats, the values can be halved or divided without
    // integer rounding.
    static constexpr float width = 1080;
    static constexpr float height = 1920;
};

// Object names without any folder. They stand above UIPrefabPath because some paths there are
// built from them when the program starts, and variables in one header are initialised in the
// order they are defined.
struct UIName {
    static inline const std::string MainCamera = "MainCamera";
    static inline const std::string UICanvas = "UICanvas";
    static inline const std::string UIContent = "UIContent";
    // The value differs from the constant's name: code that looks up this object gets "UITopPage".
    static inline const std::string UIBlocker = "UITopPage";
    static inline const std::string UIMainPage = "UIMainPage";
    static inline const std::string UIStagePage = "UIStagePage";
    static inline const std::string UIStageWinWindow = "UIStageWinWindow";
};

// Two forms of path live here: short ones joined from the folder pieces at the top, and full
// literals that begin with "Prefabs/UI/". Changing a piece such as UI_ROOT moves the joined paths
// only. The pieces must stay above the paths that use them, or those would be built from strings
// not yet initialised.
struct UIPrefabPath {
    static inline const std::string UI_ROOT = "UI/";
    static inline const std::string UI_Common = "Common/";
    static inline const std::string UI_Top = "Top/";
    static inline const std::string UI_Moskar = "Moskar/";
    // Gives "UI/UICanvas".
    static inline const std::string UI_CANVAS = UI_ROOT + UIName::UICanvas;
    // A literal of its own, not built from UIName::UIBlocker, so changing that name leaves this
    // path as it is.
    static inline const std::string UI_Blocker = "Prefabs/UI/Blocker/UIBlocker";
    // Gives "UI/Moskar/UIStagePage"; the folder pieces carry their own trailing slash, so none is
    // added in between.
    static inline const std::string UI_StagePage = UI_ROOT + UI_Moskar + UIName::UIStagePage;
    static inline const std::string UI_StageWinWindow = UI_ROOT + UI_Moskar + UIName::UIStageWinWindow;
    static inline const std::string UI_Idle = UI_ROOT + "Idle";
    static inline const std::string UI_MainPage = "Prefabs/UI/MainPage/UIMainPage";
    // This layout sits in the folder "UIMainPage", while the main page itself is in "MainPage".
    static inline const std::string UI_MainPageGuide = "Prefabs/UI/UIMainPage/UIMainPage_Guide";
    static inline const std::string UI_LoadingPage = "Prefabs/UI/LoadingPage/UILoadingPage";
    static inline const std::string UI_LoadingPage_Game = "Prefabs/UI/LoadingPage/UILoadingPage_Game";
    static inline const std::string UI_GamePage = "Prefabs/UI/GamePage/UIGamePage";
    static inline const std::string UI_GameResultWindow = "Prefabs/UI/UIGameResultWindow/UIGameResultWindow";
    static inline const std::string UI_UseBoomWindow = "Prefabs/UI/UIUseBoomWindow/UIUseBoomWindow";
    static inline const std::string UI_SettingWindow = "Prefabs/UI/UISettingWindow/UISettingWindow";
    static inline const std::string UI_UnlockSkillWindow =
        "Prefabs/UI/UIUnlockSkillWindow/UIUnlockSkillWindow";
    static inline const std::string UI_GuideWindow = "Prefabs/UI/UIGuideWindow/UIGuideWindow";
    static inline const std::string UI_PMWindow = "Prefabs/UI/PMWindow/UIPMWindow";
    static inline const std::string UI_BuildingPage = "Prefabs/UI/BuildingPage/UIBuildingPage";
    // The spelling "Buidl" is part of the path, in both the folder and the layout name, so it must
    // match the resource letter for letter.
    static inline const std::string UI_BuidlCompleteWindow =
        "Prefabs/UI/UIBuidlCompleteWindow/UIBuidlCompleteWindow";
    static inline const std::string UI_ChangeBuildWindow =
        "Prefabs/UI/UIChangeBuildWindow/UIChangeBuildWindow";
    static inline const std::string UI_ShopPopup = "Prefabs/UI/UIShopPopup/UIShopPopup";
    static inline const std::string UI_ShopPopup_Min = "Prefabs/UI/UIShopPopup/UIShopPopup_Min";
    static inline const std::string UI_WeaponWindow = "Prefabs/UI/UIWeaponWindow/UIWeaponWindow";
    static inline const std::string UI_UnlockWeaponWindow =
        "Prefabs/UI/UIUnlockWeaponWindow/UIUnlockWeaponWindow";
    static inline const std::string UI_TaskWindow = "Prefabs/UI/UITaskWindow/UITaskWindow";
    static inline const std::string UI_RandomBoxWindow = "Prefabs/UI/UIRandomBoxWindow/UIRandomBoxWindow";
    static inline const std::string UI_HandbookWindow = "Prefabs/UI/UIHandbookWindow/UIHandbookWindow";
    static inline const std::string UI_NetworkWindow = "Prefabs/UI/NetworkWindow/UINetworkWindow";
    static inline const std::string UI_CommentWindow = "Prefabs/UI/CommentWindow/UICommentWindow";
};

// The screen centre, as an anchored position, for the animations that start from it.
struct UIVariable {
    // Half the size of the root canvas's rectangle, computed on first use (which may create
    // the controller).
    static engine::Vec2 ScreenCenterPos();
    // Forgets the computed value; for a new run.
    static void Reset();
};

// SCENE_LEVEL is a bare underscore, so it cannot name a scene by itself.
struct SceneName {
    static inline const std::string SCENE_GAME = "game_";
    static inline const std::string SCENE_CHAPTER = "chapter";
    static inline const std::string SCENE_LEVEL = "_";
};

struct MaterialPath {
    static inline const std::string Mat_UIBlueMask = "Game/Materials/greyblue";
};

// Channels are whole numbers from 0 to 255, where engine::Color uses 1 for full strength. The
// order r, g, b, a matters because the constants below are filled by position.
struct Color32 {
    std::uint8_t r, g, b, a;
};

// Alpha is 255 in each of these, so they are fully opaque. Being constexpr, they need no start-up
// initialisation, unlike the strings above.
struct UIColor {
    static constexpr Color32 WHITE{255, 255, 255, 255};
    static constexpr Color32 BLACK{0, 0, 0, 255};
    static constexpr Color32 RED{255, 0, 0, 255};
    static constexpr Color32 GREEN{0, 255, 0, 255};
};

}  // namespace UIFramework
