// The one way game code plays effects on the UI canvas: flying coins that carry a reward to a
// counter before it is credited, pooled UI effect models, and an icon's curved flight in build
// mode. Every effect object comes from the pools keyed by resource path and flies over one of
// two layers of the root canvas.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/scene/Handles.h"
#include "foundation/Singleton.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace TarnFramework {
class UIFxModel;
class UIFxEffectModel;
}  // namespace TarnFramework

namespace Ruinfield {

// Selects the default target and sprite of a coin flight.
enum class EnumCoinType { Coin = 1, Diamond = 2 };

// The data of one flight of an unlocked ball icon.
struct UnlockBallAnimData {
    std::string prefabName;
    engine::Vec3 startPos{0};
    engine::Vec3 endPos{0};
    std::shared_ptr<engine::ui::Sprite> sprite;
    engine::Action<> callback;
    float startScale = 1;
    float endScale = 1;
    engine::Action<> startback;
};

class UIFxCtrl : public MonoSingleton<UIFxCtrl> {
    RF_COMPONENT(UIFxCtrl, MonoSingleton<UIFxCtrl>)
public:
    using SpritePtr = std::shared_ptr<engine::ui::Sprite>;

    // Keeps the effects layer and the screen layer of the root canvas.
    void Init();

    // Coins from `startPos` (a local point of the effects layer when `isOtherCamera`, else a world
    // point) to `endVec`; `callback` runs when the first coin has arrived. With no target (and no
    // lobby to default to), or without the effect's template, nothing is shown, the callback never
    // runs and the answer is false.
    bool PlayAddCoinEffect(const std::string& key, engine::Vec3 startPos, EnumCoinType coinType,
                           engine::Action<> callback, engine::ui::RectTransform* endVec = nullptr,
                           bool isOtherCamera = false, SpritePtr coinSprite = nullptr);
    // The same from a screen point.
    void PlayAddCoinEffectOnUICamera(const std::string& key, engine::Vec3 startPos, EnumCoinType coinType,
                                     engine::Action<> callback, engine::ui::RectTransform* endVec = nullptr);

    // A pooled effect model, initialised with `args`; null when the template has none.
    TarnFramework::UIFxModel* PlayUIFx(const std::string& key, const std::vector<std::any>& args);
    engine::GameObject* CreateUIFx(const std::string& fxPath);

    // An icon flying along a curve that swings left, from world `startPos` to the local point `endPos`.
    void PlayBuildPieceFlimo(const std::string& prefabName, engine::Vec3 startPos, engine::Vec3 endPos,
                             SpritePtr sprite, engine::Action<> callback, float startScale, float endScale,
                             engine::Action<> startback = {});
    // The same flight for a given object, destroyed at the end.
    void PlayBuildPieceFlimo(engine::GameObject* prefabGo, engine::Vec3 startPos, engine::Vec3 endPos,
                             SpritePtr sprite, engine::Action<> callback, float startScale, float endScale);
    void PlayUnlockPrizeFlimo(const std::string& prefabName, engine::Vec3 startPos, engine::Vec3 endPos,
                              SpritePtr sprite, engine::Action<> callback, float startScale, float endScale,
                              engine::Action<> startback = {});
    void PlayUnlockPrizeFlimo(const UnlockBallAnimData& data) {
        PlayUnlockPrizeFlimo(data.prefabName, data.startPos, data.endPos, data.sprite, data.callback,
                             data.startScale, data.endScale, data.startback);
    }

    TarnFramework::UIFxModel* PlayNotEnoughDiamondFx(const std::string& key, engine::Vec3 pos,
                                                     const std::string& str, SpritePtr iconImg,
                                                     float mul = 1);
    TarnFramework::UIFxModel* PlayUIFxImageAimAt(const std::string& key, engine::Vec3 targetVec,
                                                 engine::Action<> callback);
    TarnFramework::UIFxModel* PlayUIFxImageMove(const std::string& key, SpritePtr sprite,
                                                engine::Transform* startPos, engine::Transform* target,
                                                engine::Action<> callback);
    TarnFramework::UIFxModel* PlayUIMoneyFx(const std::string& key, engine::ui::RectTransform* fxRoot,
                                            engine::Vec3 pos, const std::string& str, float mul = 1);
    TarnFramework::UIFxEffectModel* PlayEffectFx(const std::string& key, engine::Vec3 pos,
                                                 engine::Action<> back, bool loop, float mul = -1);

    engine::ui::RectTransform* FxRoot() const { return _fxRoot.get(); }
    engine::ui::RectTransform* SceenRoot() const { return _sceenRoot.get(); }

    // The local points of the build-piece path: 30 points of the curve from `s` to `endPos`.
    static std::vector<engine::Vec3> BuildPiecePath(engine::Vec3 s, engine::Vec3 endPos);

private:
    void flyAlong(engine::GameObject& go, engine::Vec3 startPos, engine::Vec3 endPos, const SpritePtr& sprite,
                  engine::Action<> callback, float startScale, float endScale, bool pooled);

    engine::Ref<engine::ui::RectTransform> _fxRoot;
    engine::Ref<engine::ui::RectTransform> _sceenRoot;
};

}  // namespace Ruinfield
