/*
 * Drives a character's model either by clip name or through state machine parameters. Both
 * controllers hold a handle to a component on the entity and look it up on each call, so an empty
 * handle turns the call into a no-op. Release stops playback and then drops that handle.
 */
#include "framework/kit/character/CharAnimCtrl.h"

#include "framework/util/Constants.h"

#include "engine/extra/Animation.h"
#include "engine/extra/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "framework/core/CommonHelper.h"
#include "platform/AssetLoader.h"

namespace TarnFramework {

CharAnimCtrl::CharAnimCtrl(engine::GameObject* entity) {
    if (entity) animation_ = entity->getComponent<engine::Animation>();
}

void CharAnimCtrl::PlayAnimation(const std::string& animName) {
    if (engine::Animation* a = animation_.get()) a->play(animName);
}

void CharAnimCtrl::StopPlay() {
    if (engine::Animation* a = animation_.get()) a->stop();
}

void CharAnimCtrl::Release() {
    if (engine::Animation* a = animation_.get(); a && a->isPlaying()) a->stop();
    animation_.reset();
}

CharAnimatorCtrl::CharAnimatorCtrl(engine::GameObject* entity) {
    engine::Animator* a = CommonHelper::AddSingleComponent<engine::Animator>(entity);
    // Leaves the handle empty, and returns before entity is dereferenced for its name.
    if (!a) return;
    animator_ = a;
    engine::registerAnimatorAssets(engine::Runtime::get().assets());
    // The resource is chosen by the object's name: one named Hero loads Hero.controller from the
    // animator folder, so the name must be right before construction.
    a->setController(AssetLoader::Load<engine::AnimatorController>(
        std::string(TarnFramework::Constants::ModelAnimatorPath) + entity->name() + ".controller"));
    a->updateMode = engine::Animator::UpdateMode::Normal;
    a->cullingMode = engine::Animator::CullingMode::AlwaysAnimate;
}

void CharAnimatorCtrl::PlayAnimation(int animState) {
    if (engine::Animator* a = animator_.get()) a->setInteger(AnimCurveNames::IAnimName, animState);
}

void CharAnimatorCtrl::StopPlay() {
    // Stopping raises the Idle flag and leaves AnimEnum at its last value.
    if (engine::Animator* a = animator_.get()) a->setBool(AnimCurveNames::Idle, true);
}

void CharAnimatorCtrl::Release() {
    // Must come before the reset, since StopPlay needs the handle.
    StopPlay();
    animator_.reset();
}

}  // namespace TarnFramework
