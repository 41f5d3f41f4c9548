/*
 * Plays bone animations on pooled interface objects. `UISpineFx::Init` hooks two listeners to the
 * animator and starts the clip; from there the animator drives the rest, first the named event,
 * then the completion, which may give the object back. Pooled objects are used again, so `Init`
 * guards against listeners left from an earlier run. `UIWeapinWindowSkillSpine` only starts a loop
 * and needs no listeners.
 */
#include "gameplay/preview/UISpineFx.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "foundation/ResourceManager.h"

namespace Ruinfield {

namespace {

void returnToPool(engine::GameObject& go) {
    // Without a pool manager nothing happens and the object stays where it is.
    if (ResourceManager* pools = ResourceManager::Instance()) pools->ReturnObjectToPool(&go);
}

}  // namespace

void UISpineFx::describe(engine::Fields<UISpineFx>& f) {
    f("_animName", &UISpineFx::_animName)("_eventName", &UISpineFx::_eventName)("_skeletonGraphic",
                                                                                &UISpineFx::_skeletonGraphic);
}

void UISpineFx::Init(engine::Action<> eventCallback, engine::Action<> endCallback, bool isNeedDestory) {
    _isNeedDestory = isNeedDestory;
    _renderer = gameObject().getComponentInChildren<engine::ui::Graphic>();
    _animationState = _skeletonGraphic.get();
    if (!_animationState) _animationState = gameObject().getComponent<engine::BoneAnimator>();
    // Without an animator neither callback is stored, so the caller must not wait for the end
    // callback.
    if (!_animationState) return;
    _skeloton = _animationState->skeleton();
    _eventData = _skeloton && _skeloton->hasEvent(_eventName) ? _eventName : std::string{};
    // A second `Init` with no `DestroyModel` between would otherwise add the handler twice and run
    // the callback twice per event.
    if (!_hasSetAttackEvent) {
        _animationState->onEvent.add(
            engine::Action<const std::string&>(this, &UISpineFx::HandleAttackAnimationEvent));
        _hasSetAttackEvent = true;
    }
    _animationState->play(_animName, false);
    // Removing first keeps a single listener when the effect is started again before its end.
    _animationState->onComplete.remove(engine::Action<const std::string&>(this, &UISpineFx::OnAnimComplete));
    _animationState->onComplete.add(engine::Action<const std::string&>(this, &UISpineFx::OnAnimComplete));
    _endCallback = std::move(endCallback);
    _eventCallback = std::move(eventCallback);
}

void UISpineFx::HandleAttackAnimationEvent(const std::string& eventName) {
    if (_eventData.empty() || eventName != _eventData || !_eventCallback) return;
    // Runs a copy, because the callback may call `DestroyModel` or `Init`, which replace the
    // member while it is running.
    engine::Action<> callback = _eventCallback;
    callback();
}

void UISpineFx::OnAnimComplete(const std::string&) {
    if (_endCallback) {
        engine::Action<> callback = _endCallback;
        callback();
    }
    if (_animationState)
        _animationState->onComplete.remove(
            engine::Action<const std::string&>(this, &UISpineFx::OnAnimComplete));
    // When this is false the effect keeps its event listener, and the caller has to call
    // `DestroyModel`.
    if (_isNeedDestory) DestroyModel();
}

void UISpineFx::DestroyModel() {
    _endCallback = {};
    returnToPool(gameObject());
    if (_animationState)
        _animationState->onEvent.remove(
            engine::Action<const std::string&>(this, &UISpineFx::HandleAttackAnimationEvent));
    _hasSetAttackEvent = false;
    _eventCallback = {};
}

void UIWeapinWindowSkillSpine::describe(engine::Fields<UIWeapinWindowSkillSpine>& f) {
    f("_startAnim", &UIWeapinWindowSkillSpine::_startAnim)("_skeletonGraphic",
                                                           &UIWeapinWindowSkillSpine::_skeletonGraphic);
}

void UIWeapinWindowSkillSpine::Init() {
    _animationState = _skeletonGraphic.get();
    // An animator set in the field wins; the one on the object itself is the fallback.
    if (!_animationState) _animationState = gameObject().getComponent<engine::BoneAnimator>();
    if (_animationState) _animationState->play(_startAnim, true);
}

void UIWeapinWindowSkillSpine::DestroyModel() {
    returnToPool(gameObject());
}

}  // namespace Ruinfield
