// A character's scene object for framework scripts: place, turn, facing and visibility,
// animation through one of the two animation controllers, and, for the main player, keyboard
// movement relative to the camera with the orbit camera following it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Handles.h"
#include "framework/kit/character/CharAnimCtrl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TarnFramework {

class SimpleMoveController;

// Chooses the controller once, at construction. It also decides which PlayAnimation overloads
// work: state numbers for CharAnimator, clip names for CharAnimation.
enum class AnimCtrlEnum : std::uint8_t { CharAnimator = 1, CharAnimation = 2 };

// The placement and lifetime side of a character. Animation is not part of it, so code that plays
// animations needs a SceneCharacter.
class ISceneCharacter {
public:
    virtual ~ISceneCharacter() = default;
    // Can be null, as can transform(), so callers check both before use.
    virtual engine::GameObject* gameObject() const = 0;
    virtual void setGameObject(engine::GameObject* go) = 0;
    virtual engine::Transform* transform() const = 0;
    virtual void setTransform(engine::Transform* t) = 0;
    virtual engine::Vec3 Position() const = 0;
    virtual void SetPosition(engine::Vec3 p) = 0;
    virtual engine::Vec3 Rotation() const = 0;
    virtual void SetRotation(engine::Vec3 euler) = 0;
    virtual engine::Vec3 Direction() const = 0;
    virtual void SetDirection(engine::Vec3 d) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool v) = 0;
    virtual bool IsValid() const = 0;
    virtual void SetIsValid(bool v) = 0;
    virtual void SetPosition2D(float x, float z) = 0;
    // Takes a direction on the ground plane, unlike SetRotation, which takes Euler angles.
    virtual void SetRotation2D(float x, float z) = 0;
    virtual void Release() = 0;
};

// Combines the handles to the scene object with an animation controller it shares with the move
// controller. The scene object is not destroyed by this class: Release resets its pose and lets go
// of it.
class SceneCharacter : public ISceneCharacter {
public:
    SceneCharacter(std::string path, engine::GameObject* entity, AnimCtrlEnum animCtrlEnum,
                   bool isMainPlayer);
    ~SceneCharacter() override;

    engine::GameObject* gameObject() const override { return gameObject_.get(); }
    // Changes only this handle. The transform is stored separately and the animation controller
    // keeps the component it found at construction, so a new object also needs setTransform.
    void setGameObject(engine::GameObject* go) override { gameObject_ = go; }
    engine::Transform* transform() const override { return transform_.get(); }
    void setTransform(engine::Transform* t) override { transform_ = t; }
    engine::Vec3 Position() const override;
    void SetPosition(engine::Vec3 p) override;
    engine::Vec3 Rotation() const override;
    void SetRotation(engine::Vec3 euler) override;
    engine::Vec3 Direction() const override;
    void SetDirection(engine::Vec3 d) override;
    bool Visible() const override;
    void SetVisible(bool v) override;
    // A plain flag for the caller: it starts false, and neither the constructor nor Release
    // changes it, so it does not tell whether the handles are set.
    bool IsValid() const override { return isValid_; }
    void SetIsValid(bool v) override { isValid_ = v; }
    void SetPosition2D(float x, float z) override;
    void SetRotation2D(float x, float z) override;
    void Release() override;

    virtual void PlayAnimation(const std::string& animName);
    virtual void PlayAnimation(const std::string& animName, IAnimBehavior::Done callback);
    virtual void PlayAnimation(int animState);
    virtual void PlayAnimation(int animState, IAnimBehavior::Done callback);
    virtual void StopPlay();

    // Stored for the caller to read back; nothing in this class loads from it.
    const std::string& PrefabPath() const { return prefabPath_; }
    // The pointer stays owned by the character and its move controller, so do not delete it.
    IAnimCtrl* AnimCtrl() const { return animCtrl.get(); }
    SimpleMoveController* MoveController() const;

private:
    // Shared because the main player's move controller is given it too.
    std::shared_ptr<IAnimCtrl> animCtrl;
    // Set only for the main player; for other characters MoveController returns null.
    engine::Ref<SimpleMoveController> moveController;
    AnimCtrlEnum animCtrlEnum;
    bool isMainPlayer;
    engine::ObjectRef gameObject_;
    // Held apart from gameObject_, so either can be replaced alone; the position and rotation
    // methods use this one, visibility uses the object.
    engine::Ref<engine::Transform> transform_;
    std::string prefabPath_;
    bool isValid_ = false;
};

}  // namespace TarnFramework
