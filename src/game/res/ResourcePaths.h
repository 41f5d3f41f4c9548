// Resource paths of the game's models, effects and pictures, the physics layer and tag
// names, and the reference screen size. Paths carry no file extension.
#pragma once

namespace Ruinfield {

// Model and widget templates, taken from the object pool by path.
struct PrefabName {
    static constexpr const char* gun = "Prefabs/Models/Gun";
    static constexpr const char* bullet = "Prefabs/Models/Bullet";
    static constexpr const char* meteorite = "Prefabs/Models/Meteorite";
    static constexpr const char* nuclear = "Prefabs/Models/Nuclear";
    static constexpr const char* pendulumBob = "Prefabs/Models/PendulumBob";
    static constexpr const char* tornado = "Prefabs/Models/Tornado";
    static constexpr const char* impulseSource = "Prefabs/Models/ImpulseSource";
    static constexpr const char* rewardFlyer = "Prefabs/Models/RewardFlyer";
    static constexpr const char* lightning = "Prefabs/Models/Lightning";
    static constexpr const char* ufo = "Prefabs/Models/UFO";
    static constexpr const char* previewLightning = "Prefabs/Models/PreviewLightning";
    static constexpr const char* UITips = "Prefabs/UI/Tips/UITips";
    static constexpr const char* UIDescTips = "Prefabs/UI/Tips/UIDescTips";
    static constexpr const char* densityBombingBullet = "Prefabs/Models/DensityBombingBullet";
    static constexpr const char* previewDensityBombingBullet = "Prefabs/Models/PreviewDensityBombingBullet";
};

struct PrefabPath {
    static constexpr const char* modelPath = "Prefabs/Models/";  // plus a weapon row's bullet name
    static constexpr const char* fxPath = "Prefabs/Effect/";
    static constexpr const char* rewardItemPath = "Prefabs/Models/RewardItem/";  // reward crates
};

// Effects. The two under "Prefabs/Effects/" lie in a folder of their own.
struct FxPrefabPath {
    static constexpr const char* fx_path = "Prefabs/Effect/";
    static constexpr const char* fx_skillSpinePath = "Prefabs/Effect/SkillSpine/";
    static constexpr const char* fx_rewardEffect = "Prefabs/Effect/fx_rewardEffect";
    static constexpr const char* fxUI_TouchAim = "Prefabs/Effect/FxUI_TouchAim";
    static constexpr const char* fx_Coins = "Prefabs/Effect/FX_Coins";
    static constexpr const char* fx_normalBulletHit = "Prefabs/Effect/Fx_normalBulletHit";
    static constexpr const char* fx_fire = "Prefabs/Effect/Fx_fire";
    static constexpr const char* fx_nuclearHit = "Prefabs/Effect/Fx_nuclearHit";
    static constexpr const char* fx_spine_upBattery_xia = "Prefabs/Effect/fx_spine_upBattery_xia";
    static constexpr const char* fx_spine_brickFly = "Prefabs/Effect/fx_spine_brickFly";
    static constexpr const char* ConfettiCannon = "Prefabs/Effects/Confetti_02P";
    static constexpr const char* Fire_Embers_02 = "Prefabs/Effects/Fire_Embers_02";
    static constexpr const char* fx_feiTitleUnlockPrize = "Prefabs/Effect/fx_feiTitleUnlockPrize";
    static constexpr const char* fx_explosiveHit = "Prefabs/Effect/Fx_ExplosiveHit";
    static constexpr const char* fx_AnimMoney = "Prefabs/Effect/Fx_AnimMoney";
    static constexpr const char* uiFx_WeaponUnlock = "Prefabs/Effect/UIFx_WeaponUnlock";
    static constexpr const char* fx_spine_openBox = "Prefabs/Effect/fx_spine_openBox";
    static constexpr const char* fx_spine_rewardLevel = "Prefabs/Effect/fx_spine_rewardLevel";
};

struct TexturePath {
    static constexpr const char* characterSpritePath = "Textures/Character/";
    static constexpr const char* uiSpritePath = "Textures/UISprite/";
    static constexpr const char* allSkillIcon = "skill_all";  // icon of the offer that unlocks every skill
};

// Physics layer names; a layer's number is looked up by name at run time.
struct Layers {
    static constexpr const char* Player = "Player";
    static constexpr const char* Building = "Building";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* Bullet = "Bullet";
    static constexpr const char* Hit = "Hit";  // objects that pay out when a blast reaches them
    static constexpr const char* Reward = "Reward";
};

struct Tags {
    static constexpr const char* Deck = "Deck";
};

// The reference screen size of the game's screens, in pixels.
struct FixScreen {
    static constexpr int width = 1080;
    static constexpr int height = 1920;
};

}  // namespace Ruinfield
