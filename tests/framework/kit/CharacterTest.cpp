// The scene character, its animation controllers and the simple mover.
#include "engine/assets/Assets.h"
#include "engine/extra/Animation.h"
#include "engine/extra/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/CharacterController.h"
#include "framework/core/CommonHelper.h"
#include "framework/core/MainCameraCtrl.h"
#include "framework/kit/character/SceneCharacter.h"
#include "framework/kit/character/SimpleMoveController.h"
#include "framework/ui/GUIHelper.h"

#include "../FrameworkFixture.h"

namespace frameworktest {

using namespace TarnFramework;

class CharacterTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        auto controller = std::make_shared<AnimatorController>();
        // The Run entry answers to AnimEnum 1 and the first Idle entry to the Idle flag that is
        // set after StopPlay(). The last entry carries no condition.
        controller->states = {
            {"Idle", "Idle", {{"Idle", true}}}, {"Run", "Run", {{"AnimEnum", 1}}}, {"Idle", "Idle", {}}};
        // The key must equal the path the character builds for its controller, otherwise the Hero
        // characters in these tests would get none.
        rt_->assets().put<AnimatorController>("Arts/Animator/Hero.controller", controller);
    }
};

TEST_F(CharacterTest, TheKindPicksTheControllerAndEachControllerAnswersOnlyItsOwnForm) {
    GameObject* hero = world().create("Hero");
    SceneCharacter byStates("Models/Hero", hero, AnimCtrlEnum::CharAnimator, false);
    auto* animator = hero->getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->controller(), nullptr);  // "Arts/Animator/" + the name + ".controller"
    byStates.PlayAnimation(1);
    EXPECT_EQ(animator->getInteger("AnimEnum"), 1);
    // An Animator-driven character takes the integer form only. The string form is ignored, so
    // AnimEnum keeps the 1 set before.
    byStates.PlayAnimation(std::string("Idle"));
    EXPECT_EQ(animator->getInteger("AnimEnum"), 1);
    EXPECT_EQ(animator->cullingMode, Animator::CullingMode::AlwaysAnimate);
    // Parameters change at once, but the animator picks its state during the frame, so
    // currentState() is read only after one.
    frame();
    EXPECT_EQ(animator->currentState(), "Run");
    byStates.StopPlay();
    frame();
    EXPECT_TRUE(animator->getBool("Idle"));
    EXPECT_EQ(animator->currentState(), "Idle");
    // The last constructor argument was false: the character gets no mover and the main camera is
    // not told to follow it.
    EXPECT_EQ(hero->getComponent<SimpleMoveController>(), nullptr);
    EXPECT_EQ(GUIHelper::GetMainCamCtrl()->target.get(), nullptr);

    GameObject* dummy = world().create("Dummy");
    auto* clips = dummy->addComponent<Animation>();
    clips->clips = {{"Run", "Timelines/Framework/DummyRun"}};
    SceneCharacter byClips("Models/Dummy", dummy, AnimCtrlEnum::CharAnimation, false);
    EXPECT_EQ(dummy->getComponent<Animator>(), nullptr);
    // Here the roles are reversed: the integer form does nothing and the clip name stays empty
    // until a clip is asked for by name.
    byClips.PlayAnimation(1);
    EXPECT_EQ(clips->currentClip(), "");
    byClips.PlayAnimation(std::string("Run"));
    EXPECT_EQ(clips->currentClip(), "Run");
    EXPECT_TRUE(clips->isPlaying());
    byClips.Release();
    EXPECT_FALSE(clips->isPlaying());
}

TEST_F(CharacterTest, PlaceAndFacingOnTheGroundPlane) {
    GameObject* go = world().create("Walker");
    go->transform().setPosition({0, 2, 0});
    SceneCharacter c("Models/Walker", go, AnimCtrlEnum::CharAnimation, false);
    // The two numbers are x and z; the height of 2 is kept.
    c.SetPosition2D(3, 4);
    EXPECT_EQ(c.Position(), Vec3(3, 2, 4));
    c.SetRotation2D(1, 0);
    // The second call sets the facing outright instead of adding to the first, so the result is
    // plain forward, not a sum of both turns.
    c.SetRotation2D(0, 1);
    EXPECT_NEAR(glm::dot(c.Direction(), kForward), 1, 1e-5);
    c.SetVisible(false);
    EXPECT_FALSE(c.Visible());
    c.SetIsValid(true);
    EXPECT_TRUE(CommonHelper::isNotNull(&c));
    // Release() moves the object back to the origin and lets go of it without destroying it, so
    // `go` can still be read. The valid flag is not cleared by it.
    c.Release();
    EXPECT_EQ(go->transform().position(), Vec3(0));
    EXPECT_EQ(c.gameObject(), nullptr);
    EXPECT_TRUE(c.IsValid());
}

TEST_F(CharacterTest, TheMainPlayerWalksAwayFromTheCameraAndIdlesWithoutInput) {
    rt_->addSystem<Physics>();
    GameObject* hero = world().create("Hero");
    hero->addComponent<CharacterController>();
    SceneCharacter player("Models/Hero", hero, AnimCtrlEnum::CharAnimator, true);
    ASSERT_NE(player.MoveController(), nullptr);
    EXPECT_EQ(GUIHelper::GetMainCamCtrl()->target.get(), &hero->transform());
    frames(5);
    EXPECT_EQ(hero->transform().position(), Vec3(0));
    EXPECT_EQ(hero->getComponent<Animator>()->getInteger("AnimEnum"), 0);

    // A rig with a target places and turns the camera itself as frames pass, which would overwrite
    // the angle set on the next line.
    GUIHelper::GetMainCamCtrl()->target.reset();  // the camera stays turned a quarter
    GUIHelper::GetMainCamera()->transform().setEulerAngles({0, 90, 0});
    rt_->input().keyDown("Up");
    frames(30);
    rt_->input().keyUp("Up");
    const Vec3 p = hero->transform().position();
    // Up means away from the camera, which is +x after the quarter turn. Thirty frames amount to
    // one second, so five units a second end near x = 5.
    EXPECT_NEAR(p.x, 5, 0.3f);  // five units a second, along the world's x
    EXPECT_NEAR(p.z, 0, 1e-3);
    EXPECT_NEAR(hero->transform().forward().x, 1, 1e-3);
    EXPECT_EQ(hero->getComponent<Animator>()->getInteger("AnimEnum"), 1);
}

}  // namespace frameworktest
