// A character plays its animations through one interface, whatever drives the model:
// CharAnimCtrl plays named clips, CharAnimatorCtrl drives a state machine through the integer
// parameter "AnimEnum" (0 idle, 1 run) and the flag "Idle".
#pragma once

#include "engine/extra/Animation.h"
#include "engine/extra/Animator.h"
#include "engine/scene/Handles.h"

#include <functional>
#include <string>

namespace TarnFramework {

struct AnimCurveNames {
    static constexpr const char* IAnimName = "AnimEnum";
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Run = "Run";
};
struct AnimCurveEnum {
    static constexpr int Idle = 0;
    static constexpr int Run = 1;
};

class IAnimBehavior {
public:
    using Done = std::function<void(bool)>;
    virtual ~IAnimBehavior() = default;
    virtual void PlayAnimation(const std::string& animName) = 0;
    virtual void PlayAnimation(const std::string& animName, Done callback) = 0;
    virtual void PlayAnimation(int animState) = 0;
    virtual void PlayAnimation(int animState, Done callback) = 0;
    virtual void StopPlay() = 0;
};

class IAnimCtrl : public IAnimBehavior {
public:
    virtual void Release() = 0;
};

// The callbacks of the two-argument forms are never called. After Release there is no
// target, and every call does nothing.
class CharAnimCtrl : public IAnimCtrl {
public:
    explicit CharAnimCtrl(engine::GameObject* entity);
    void Release() override;
    void PlayAnimation(const std::string& animName) override;
    void PlayAnimation(const std::string& animName, Done) override { PlayAnimation(animName); }
    void PlayAnimation(int) override {}
    void PlayAnimation(int, Done) override {}
    void StopPlay() override;

    engine::Animation* animation() const { return animation_.get(); }

private:
    engine::Ref<engine::Animation> animation_;
};

class CharAnimatorCtrl : public IAnimCtrl {
public:
    // The controller resource of a character: this folder, its object's name, ".controller".

    explicit CharAnimatorCtrl(engine::GameObject* entity);
    void Release() override;
    void PlayAnimation(const std::string&) override {}
    void PlayAnimation(const std::string&, Done) override {}
    void PlayAnimation(int animState) override;
    void PlayAnimation(int animState, Done) override { PlayAnimation(animState); }
    void StopPlay() override;

    engine::Animator* animator() const { return animator_.get(); }

private:
    engine::Ref<engine::Animator> animator_;
};

}  // namespace TarnFramework
