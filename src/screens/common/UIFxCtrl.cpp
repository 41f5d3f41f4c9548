/*
 * Starts the effects that play over the screens: coin showers, flying pieces and prizes, and text
 * or image effects. Most take an object from the pool, put it under one of the two roots that Init
 * caches, and either hand its values to a model component or drive it with a tween sequence. Init
 * therefore has to run, with a UI controller present, before effects are played. Completion
 * handlers hold the object by handle, since it may be gone by then, and run the caller's callback
 * before they give the object back or destroy it.
 */
#include "screens/common/UIFxCtrl.h"

#include "engine/anim/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/ResourceManager.h"
#include "foundation/ToolsUtil.h"
#include "game/res/GameAudio.h"
#include "game/res/ResourcePaths.h"
#include "screens/lobby/UIMainPage.h"
#include "ui/CollectionEffectSystem.h"
#include "ui/UIController.h"
#include "ui/UIFxModel.h"

#include <algorithm>
#include <cmath>

namespace Ruinfield {

using engine::GameObject;
using engine::Vec3;
using engine::ui::RectTransform;
using TarnFramework::CollectionEffectSystem;
using TarnFramework::UIFxModel;
using UIFramework::UIController;

namespace {

// Both kinds of piece flight share this count and last one second: the pooled one runs an index
// from 0 to 29, the other makes 30 moves of 1/30 second.
constexpr int kPathPoints = 30;
constexpr float kPathSwing = 350;  // units left of the midpoint

RectTransform* asRect(engine::Transform* t) {
    return dynamic_cast<RectTransform*>(t);
}

// Needs a child named "Image" and does nothing without it. The native size is applied after the
// sprite because it comes from the sprite.
void setChildImage(GameObject& go, const UIFxCtrl::SpritePtr& sprite) {
    engine::Transform* child = go.transform().find("Image");
    if (!child) return;
    if (auto* img = child->gameObject().getComponent<engine::ui::Image>()) {
        img->setSprite(sprite);
        img->setNativeSize();
    }
}

// The lobby's counter of a coin kind while the lobby is the current page.
RectTransform* lobbyTarget(EnumCoinType coinType) {
    UIController* ui = UIController::Instance();
    auto* lobby = ui ? dynamic_cast<UIMainPage*>(ui->CurrentPage()) : nullptr;
    if (!lobby) return nullptr;
    // Any kind but Coin gets the diamond counter; the caller asks only for Coin and Diamond.
    return asRect(coinType == EnumCoinType::Coin ? lobby->MoneyTrans() : lobby->DiamondTrans());
}

void returnToPool(const engine::ObjectRef& ref) {
    if (GameObject* go = ref.get()) ResourceManager::Instance()->ReturnObjectToPool(go);
}

void hideBlocker() {
    if (UIController* ui = UIController::Instance()) ui->HideBlocker();
}

}  // namespace

// Without a controller both roots stay as they were, so a later call can still fill them.
void UIFxCtrl::Init() {
    UIController* ui = UIController::Instance();
    if (!ui) return;
    _fxRoot = asRect(ui->FxRoot());
    _sceenRoot = asRect(ui->UISceenRoot());
}

// True means that the effect was started and the callback is left to its end. On false the
// callback has not been handed on, so a caller that pays a reward in it has to deal with that case
// itself.
bool UIFxCtrl::PlayAddCoinEffect(const std::string& key, Vec3 startPos, EnumCoinType coinType,
                                 engine::Action<> callback, RectTransform* endVec, bool isOtherCamera,
                                 SpritePtr coinSprite) {
    std::string gatherAudio;
    const char* defaultSprite = nullptr;
    // Only these two kinds have a default target, picture and sound. Another kind must bring its
    // own endVec, and a target given by the caller wins over the lobby counter.
    if (coinType == EnumCoinType::Coin || coinType == EnumCoinType::Diamond) {
        if (!endVec) endVec = lobbyTarget(coinType);
        defaultSprite = coinType == EnumCoinType::Coin ? "Textures/coins/money" : "Textures/coins/diamond";
        gatherAudio = GameAudio::gatherCoin;
    }
    // Tested before the pool is asked, so that no object is taken out for coins with nowhere to
    // go.
    if (!endVec) return false;
    if (!coinSprite && defaultSprite)
        coinSprite = engine::ui::Sprite::load(engine::Runtime::get().assets(), defaultSprite);

    GameObject* go = CreateUIFx(key);
    if (!go) return false;
    auto* effect = go->getComponent<CollectionEffectSystem>();
    if (!effect) return false;
    if (coinSprite) effect->SetBaseSprite(coinSprite);
    go->transform().setPosition(startPos);
    effect->SetPlayOnAwake(false);
    effect->SetDestination(endVec);
    effect->SetMoveQueuingTime(0.1f);
    effect->SetIsTargetResponse(true);
    effect->SetIsPlayGatherAudio(true);
    effect->SetGatherAudioName(gatherAudio);

    engine::ObjectRef self = go;
    effect->Play(_fxRoot.get(), startPos, engine::Action<>([callback, self] {
                     callback();
                     hideBlocker();
                     if (GameObject* g = self.get()) engine::Runtime::get().world().destroy(g);
                 }),
                 isOtherCamera);
    return true;
}

// Turns a screen point into the local space of the effects root, with z set to 1, and plays the
// coin effect with its default picture. Without a root the start is (0, 0, 1).
void UIFxCtrl::PlayAddCoinEffectOnUICamera(const std::string& key, Vec3 startPos, EnumCoinType coinType,
                                           engine::Action<> callback, RectTransform* endVec) {
    engine::Vec2 local(0);
    if (RectTransform* root = _fxRoot.get())
        local = root->screenToLocal(engine::Vec2(startPos.x, startPos.y));
    PlayAddCoinEffect(key, Vec3(local.x, local.y, 1), coinType, std::move(callback), endVec, true, nullptr);
}

UIFxModel* UIFxCtrl::PlayUIFx(const std::string& key, const std::vector<std::any>& args) {
    GameObject* go = CreateUIFx(key);
    if (!go) return nullptr;
    auto* model = go->getComponent<UIFxModel>();
    if (model) model->Init(args);
    return model;
}

GameObject* UIFxCtrl::CreateUIFx(const std::string& fxPath) {
    return ResourceManager::Instance()->GetObjectFromPool(fxPath, true, 1);
}

// Samples a three-point Bezier curve whose control point lies kPathSwing left of the midpoint.
// From (0, 0) to (600, 400) the control point is (-50, 200), and the curve passes (125, 200)
// halfway. The parameter runs from 1/30 to 1, so the start itself is not among the points.
std::vector<Vec3> UIFxCtrl::BuildPiecePath(Vec3 s, Vec3 endPos) {
    const Vec3 control = (s + endPos) * 0.5f + Vec3(-kPathSwing, 0, 0);
    std::vector<Vec3> path;
    path.reserve(kPathPoints);
    for (int k = 0; k < kPathPoints; ++k)
        path.push_back(ToolsUtil::GetBezierPoint(float(k + 1) / kPathPoints, s, control, endPos));
    // Pins the last point to the exact target, whatever rounding the curve formula leaves.
    path.back() = endPos;
    return path;
}

// Flies a piece along the curve in about 1.3 seconds: 0.1 to scale up, 0.2 of rest and 1 of
// flight. startPos is a world position, but endPos is used as a local position under the effects
// root, because the path is both built and applied in local space. The pooled flag picks how the
// piece is moved and what becomes of it at the end.
void UIFxCtrl::flyAlong(GameObject& go, Vec3 startPos, Vec3 endPos, const SpritePtr& sprite,
                        engine::Action<> callback, float startScale, float endScale, bool pooled) {
    engine::Transform& t = go.transform();
    t.setParent(_fxRoot.get(), true);
    t.setPosition(startPos);
    const Vec3 p = t.localPosition();
    // A random offset of up to 50 units each way in x and y spreads pieces that start from one
    // point.
    const Vec3 s(p.x + float(engine::Random::range(-50, 50)), p.y + float(engine::Random::range(-50, 50)),
                 p.z);
    t.setLocalPosition(s);
    t.setLocalScale(Vec3(1));
    setChildImage(go, sprite);

    const std::vector<Vec3> path = BuildPiecePath(s, endPos);
    engine::ObjectRef ref = &go;
    engine::Sequence seq = engine::Tweens::sequence();
    seq.append(engine::Tweens::scale(t, startScale, 0.1f).setEase(engine::Ease::OutQuad));
    seq.appendInterval(0.2f);
    if (pooled) {
        // One placement per update, at the path point of the value rounded up.
        auto index = std::make_shared<float>(0.0f);
        // The running value lives on the heap because the getter and setter share it long after
        // this method has returned.
        seq.append(engine::Tweens::to(engine::Delegate<float()>([index] { return *index; }),
                                      engine::Action<float>([index, ref, path](float v) {
                                          *index = v;
                                          // A value of 3.2 gives point 4; the clamp keeps the
                                          // index inside the path at either end.
                                          const int i = std::clamp(int(std::ceil(v)), 0, kPathPoints - 1);
                                          if (GameObject* g = ref.get())
                                              g->transform().setLocalPosition(path[std::size_t(i)]);
                                      }),
                                      float(kPathPoints - 1), 1.0f)
                       .setEase(engine::Ease::Linear)
                       .setTarget(go));
    } else {
        // The moves are gathered in a sequence of their own and appended as one item. The scale
        // and turn joined below then start with the first move; appended one by one, the moves
        // would leave them to start with the last.
        engine::Sequence steps = engine::Tweens::sequence();
        for (const Vec3& point : path)
            steps.append(
                engine::Tweens::localMove(t, point, 1.0f / kPathPoints).setEase(engine::Ease::Linear));
        seq.append(steps);
    }
    seq.join(engine::Tweens::scale(t, endScale, 1.0f));
    seq.join(engine::Tweens::localRotate(t, Vec3(0, 0, 360), 1.0f, engine::RotateMode::Full));
    seq.setTarget(go);
    if (pooled) {
        seq.onComplete(engine::Action<>([callback, ref] {
            callback();
            returnToPool(ref);
            hideBlocker();
        }));
        // Covers a flight that is killed on its way: the piece goes back to the pool, and this
        // handler does not run the callback.
        seq.onKill(engine::Action<>([ref] { returnToPool(ref); }));
    } else {
        // A piece that the caller supplied is destroyed, not pooled, and the blocker is left
        // alone.
        seq.onComplete(engine::Action<>([callback, ref] {
            callback();
            if (GameObject* g = ref.get()) engine::Runtime::get().world().destroy(g);
        }));
    }
}

// startback runs before the pool is asked, so it is called even when no piece can be had; callback
// is not called in that case.
void UIFxCtrl::PlayBuildPieceFlimo(const std::string& prefabName, Vec3 startPos, Vec3 endPos,
                                   SpritePtr sprite, engine::Action<> callback, float startScale,
                                   float endScale, engine::Action<> startback) {
    startback();
    GameObject* go = ResourceManager::Instance()->GetObjectFromPool(prefabName, true, 1);
    if (!go) return;
    flyAlong(*go, startPos, endPos, sprite, std::move(callback), startScale, endScale, true);
}

// Takes over prefabGo: the object itself flies, not a copy, and is destroyed at the end, so the
// caller must not count on it afterwards.
void UIFxCtrl::PlayBuildPieceFlimo(GameObject* prefabGo, Vec3 startPos, Vec3 endPos, SpritePtr sprite,
                                   engine::Action<> callback, float startScale, float endScale) {
    if (!prefabGo) return;
    flyAlong(*prefabGo, startPos, endPos, sprite, std::move(callback), startScale, endScale, false);
}

void UIFxCtrl::PlayUnlockPrizeFlimo(const std::string& prefabName, Vec3 startPos, Vec3 endPos,
                                    SpritePtr sprite, engine::Action<> callback, float startScale,
                                    float endScale, engine::Action<> startback) {
    if (UIController* ui = UIController::Instance()) ui->ShowBlocker();
    // Only one prize flight runs at a time: the one still going under this id is ended first, and
    // its kill handler gives its object back to the pool.
    engine::Tweens::kill("TitleFxAnimSeq");
    startback();
    GameObject* go = ResourceManager::Instance()->GetObjectFromPool(prefabName, true, 1);
    if (!go) return;
    engine::Transform& t = go->transform();
    t.setParent(_fxRoot.get(), true);
    t.setPosition(startPos);
    t.setLocalScale(Vec3(1));
    setChildImage(*go, sprite);
    engine::ObjectRef ref = go;
    engine::Sequence seq = engine::Tweens::sequence();
    seq.setId(std::string("TitleFxAnimSeq"));
    // Keeps the flight moving while the game is frozen with a time scale of 0.
    seq.setIgnoreTimeScale(true);
    seq.append(engine::Tweens::scale(t, startScale, 0.1f).setEase(engine::Ease::OutQuad));
    seq.append(engine::Tweens::move(t, endPos, 0.5f));
    // Starts together with the move but lasts longer: the prize arrives after 0.6 seconds, and the
    // sequence completes, with its callback, after 0.9.
    seq.join(engine::Tweens::scale(t, endScale, 0.8f));
    seq.setTarget(*go);
    seq.onComplete(engine::Action<>([callback, ref] {
        callback();
        returnToPool(ref);
        hideBlocker();
    }));
    seq.onKill(engine::Action<>([ref] { returnToPool(ref); }));
}

UIFxModel* UIFxCtrl::PlayNotEnoughDiamondFx(const std::string& key, Vec3 pos, const std::string& str,
                                            SpritePtr iconImg, float) {
    GameObject* go = CreateUIFx(key);
    if (!go) return nullptr;
    // The model is added when the object lacks one, so Init can rely on it. Init takes its values
    // by position: root, place, text and then the icon.
    UIFxModel* model = go->getComponent<TarnFramework::UIMoneyFxModel>();
    if (!model) model = go->addComponent<TarnFramework::UIMoneyFxModel>();
    model->Init({_fxRoot.get(), pos, str, iconImg});
    return model;
}

UIFxModel* UIFxCtrl::PlayUIFxImageAimAt(const std::string& key, Vec3 targetVec, engine::Action<> callback) {
    GameObject* go = CreateUIFx(key);
    if (!go) return nullptr;
    // Goes under the screen root, not the effects root, and keeps its world position; the model
    // gets the same root to work in.
    go->transform().setParent(_sceenRoot.get(), true);
    auto* model = go->getComponent<UIFxModel>();
    if (model) model->Init({targetVec, _sceenRoot.get(), callback});
    return model;
}

UIFxModel* UIFxCtrl::PlayUIFxImageMove(const std::string& key, SpritePtr sprite, engine::Transform* startPos,
                                       engine::Transform* target, engine::Action<> callback) {
    GameObject* go = CreateUIFx(key);
    if (!go) return nullptr;
    go->transform().setParent(_fxRoot.get(), true);
    auto* model = go->getComponent<UIFxModel>();
    // A missing start or target transform is replaced by the zero point. Positions are read once
    // here, so the model is given the places of this moment and does not follow the transforms.
    if (model)
        model->Init({sprite, startPos ? startPos->position() : Vec3(0), target ? target->position() : Vec3(0),
                     _fxRoot.get(), callback});
    return model;
}

UIFxModel* UIFxCtrl::PlayUIMoneyFx(const std::string& key, RectTransform* fxRoot, Vec3 pos,
                                   const std::string& str, float) {
    GameObject* go = CreateUIFx(key);
    if (!go) return nullptr;
    UIFxModel* model = go->getComponent<TarnFramework::UIMoneyFxModel>();
    if (!model) model = go->addComponent<TarnFramework::UIMoneyFxModel>();
    // The object is inactive while Init receives its values, and this method does not turn it on
    // again.
    go->setActive(false);
    model->Init({fxRoot, pos, str});
    return model;
}

TarnFramework::UIFxEffectModel* UIFxCtrl::PlayEffectFx(const std::string& key, Vec3 pos,
                                                       engine::Action<> back, bool loop, float mul) {
    GameObject* go = CreateUIFx(key);
    if (!go) return nullptr;
    auto* model = go->getOrAddComponent<TarnFramework::UIFxEffectModel>();
    model->Init({_fxRoot.get(), back, loop, mul});
    // Place and scale are set after Init, so they override whatever the model's setup did to them.
    go->transform().setPosition(pos);
    go->transform().setLocalScale(Vec3(1));
    return model;
}

}  // namespace Ruinfield
