// Bone animations inside the interface. `UISpineFx` plays a pooled one-shot effect, reports one
// named event and the end to its caller, and by default goes back to its pool at the end;
// `UIWeapinWindowSkillSpine` loops the arsenal's skill preview until it is given back.
#pragma once

#include "engine/anim/BoneAnimator.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"

#include <memory>
#include <string>

namespace Ruinfield {

class UISpineFx : public engine::Component {
    RF_COMPONENT(UISpineFx, engine::Component)
public:
    static void describe(engine::Fields<UISpineFx>& f);

    // Plays `_animName` once; `eventCallback` runs at the event `_eventName`, `endCallback` at
    // the end, after which the effect goes back to its pool when `isNeedDestory`.
    void Init(engine::Action<> eventCallback, engine::Action<> endCallback, bool isNeedDestory);
    void HandleAttackAnimationEvent(const std::string& eventName);
    void OnAnimComplete(const std::string& animName);
    // Detaches the listeners, drops the callbacks and gives the effect back to its pool.
    void DestroyModel();

    bool HasEventListener() const { return _hasSetAttackEvent; }
    // The picture that draws the effect, taken at Init; the effect itself does not use it.
    engine::ui::Graphic* Renderer() const { return _renderer.get(); }

private:
    std::string _animName = "start";
    std::string _eventName;
    engine::Ref<engine::BoneAnimator> _skeletonGraphic;
    engine::BoneAnimator* _animationState = nullptr;
    std::shared_ptr<engine::Skeleton> _skeloton;
    std::string _eventData;  // the event's name when the skeleton defines it, else empty
    engine::Ref<engine::ui::Graphic> _renderer;
    engine::Action<> _endCallback;
    bool _hasSetAttackEvent = false;
    engine::Action<> _eventCallback;
    bool _isNeedDestory = true;
};

class UIWeapinWindowSkillSpine : public engine::Component {
    RF_COMPONENT(UIWeapinWindowSkillSpine, engine::Component)
public:
    static void describe(engine::Fields<UIWeapinWindowSkillSpine>& f);

    // Starts `_startAnim` looping.
    void Init();
    void DestroyModel();

private:
    std::string _startAnim = "loop";
    engine::Ref<engine::BoneAnimator> _skeletonGraphic;
    engine::BoneAnimator* _animationState = nullptr;
};

}  // namespace Ruinfield
