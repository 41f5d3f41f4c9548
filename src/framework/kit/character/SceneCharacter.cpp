/*
 * Wraps a scene object so that scripts can move, turn, show and animate it through one class. The
 * constructor picks the animation controller and, for the main player, also attaches movement and
 * aims the main camera at the character. Later calls go through handles that are checked each
 * time, so after Release setters do nothing and getters return neutral defaults.
 */
#include "framework/kit/character/SceneCharacter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/CommonHelper.h"
#include "framework/core/MainCameraCtrl.h"
#include "framework/kit/character/SimpleMoveController.h"
#include "framework/ui/GUIHelper.h"

namespace TarnFramework {

SceneCharacter::SceneCharacter(std::string path, engine::GameObject* entity, AnimCtrlEnum kind,
                               bool mainPlayer)
    : animCtrlEnum(kind), isMainPlayer(mainPlayer), gameObject_(entity), prefabPath_(std::move(path)) {
    transform_ = entity ? &entity->transform() : nullptr;
    // Any kind other than CharAnimation gets the animator version.
    if (animCtrlEnum == AnimCtrlEnum::CharAnimation) {
        animCtrl = std::make_shared<CharAnimCtrl>(entity);
    } else {
        animCtrl = std::make_shared<CharAnimatorCtrl>(entity);
    }
    if (!isMainPlayer) return;
    moveController = CommonHelper::AddSingleComponent<SimpleMoveController>(entity);
    // The move controller receives the same shared animation controller, so movement and script
    // calls act on one object.
    if (SimpleMoveController* m = moveController.get()) m->Init(animCtrl);
    // Needs transform_, which is why that is set at the top. Constructing another main player
    // points the camera at the new one.
    if (MainCameraCtrl* camera = GUIHelper::GetMainCamCtrl()) camera->target = transform_.get();
}

// Destruction does not put the pose back or stop the animation; call Release first when that is
// wanted.
SceneCharacter::~SceneCharacter() = default;

SimpleMoveController* SceneCharacter::MoveController() const {
    return moveController.get();
}

engine::Vec3 SceneCharacter::Position() const {
    engine::Transform* t = transform();
    // The origin stands for no transform, so a caller cannot tell it from a character really
    // placed there.
    return t ? t->position() : engine::Vec3(0);
}
void SceneCharacter::SetPosition(engine::Vec3 p) {
    if (engine::Transform* t = transform()) t->setPosition(p);
}
engine::Vec3 SceneCharacter::Rotation() const {
    engine::Transform* t = transform();
    return t ? t->localEulerAngles() : engine::Vec3(0);
}
void SceneCharacter::SetRotation(engine::Vec3 euler) {
    if (engine::Transform* t = transform()) t->setLocalEulerAngles(euler);
}
engine::Vec3 SceneCharacter::Direction() const {
    engine::Transform* t = transform();
    return t ? t->forward() : engine::kForward;
}
void SceneCharacter::SetDirection(engine::Vec3 d) {
    if (engine::Transform* t = transform()) t->setForward(d);
}
bool SceneCharacter::Visible() const {
    engine::GameObject* go = gameObject();
    return go && go->activeSelf();
}
void SceneCharacter::SetVisible(bool v) {
    if (engine::GameObject* go = gameObject()) go->setActive(v);
}

void SceneCharacter::SetPosition2D(float x, float z) {
    engine::Transform* t = transform();
    if (!t) return;
    // Keeps the current height: from (1, 4, 2), the call (7, 9) gives (7, 4, 9).
    t->setPosition(engine::Vec3(x, t->position().y, z));
}

void SceneCharacter::SetRotation2D(float x, float z) {
    engine::Transform* t = transform();
    // A zero vector has no direction to look along, so the old facing stays. The arguments are a
    // direction, not angles: (1, 0) faces along +x.
    if (!t || (x == 0 && z == 0)) return;
    t->setRotation(engine::lookRotation(engine::Vec3(x, 0, z)));
}

void SceneCharacter::Release() {
    // The pose goes back to the origin with no rotation while the handle is still set; after the
    // resets below it could not be reached.
    if (engine::Transform* t = transform())
        t->setPositionAndRotation(engine::Vec3(0), engine::Quat(1, 0, 0, 0));
    // The controller object itself stays, but without a target, so later animation calls reach it
    // and do nothing.
    if (animCtrl) animCtrl->Release();
    transform_.reset();
    gameObject_.reset();
}

// Has an effect only with the CharAnimation kind; the animator controller ignores clip names.
void SceneCharacter::PlayAnimation(const std::string& animName) {
    if (animCtrl) animCtrl->PlayAnimation(animName);
}
void SceneCharacter::PlayAnimation(const std::string& animName, IAnimBehavior::Done callback) {
    if (animCtrl) animCtrl->PlayAnimation(animName, std::move(callback));
}
// The reverse of the name form: only the animator controller reacts to a state number.
void SceneCharacter::PlayAnimation(int animState) {
    if (animCtrl) animCtrl->PlayAnimation(animState);
}
void SceneCharacter::PlayAnimation(int animState, IAnimBehavior::Done callback) {
    if (animCtrl) animCtrl->PlayAnimation(animState, std::move(callback));
}
void SceneCharacter::StopPlay() {
    if (animCtrl) animCtrl->StopPlay();
}

}  // namespace TarnFramework
