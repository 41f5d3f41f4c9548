// The framework booted and run as a host runs it: ticked each frame, its sample views opened
// through its own messages, a character and a navigation agent walked on a field scene loaded
// beside the first one.
#include "engine/canvas/Text.h"
#include "engine/extra/InputField.h"
#include "engine/render/Camera.h"
#include "foundation/FrameworkTimer.h"
#include "foundation/GameEventMgr.h"
#include "framework/core/CommonUtil.h"
#include "framework/core/MainCameraCtrl.h"
#include "framework/core/ModuleBase.h"
#include "framework/kit/nav/DynamicNavMeshBuilder.h"
#include "framework/kit/nav/NavMeshAgentMove.h"
#include "framework/ui/GUIHelper.h"
#include "framework/ui/UILoading.h"
#include "framework/ui/UILogin.h"

#include "FrameworkHost.h"

namespace frameworktest {

using namespace TarnFramework;

TEST_F(FrameworkHostTest, BootsTicksOpensTheSampleViewsAndWalksACharacterToAWall) {
    rt_->registry().add<FrameworkDriver>();
    bootFramework();
    ASSERT_TRUE(GameManager::Instance().IsInit());

    // The framework's timers advance only through the bootstrap's tick.
    int ticks = 0;
    const auto counting = Timer::RunBySeconds(0.5f, Timer::Callback([&ticks] { ++ticks; }), nullptr);
    tickSeconds(2.05);
    Timer::Cancel(counting);  // it counts into this test's frame, which later tests must not reach
    EXPECT_EQ(ticks, 4);

    // The login view opens through the module's message; a name typed into it is logged.
    TarnAbandoned::Modules modules;
    for (auto& m : modules.AllModules) m->Init();
    static_cast<TarnAbandoned::LoginModule&>(*modules.AllModules.front()).Login();
    auto* login = dynamic_cast<UILogin*>(ui_->GetViewByType("UILogin"));
    ASSERT_TRUE(login && login->IsShow());
    frame();
    GameObject* name = CommonUtil::FindChildByPath(login->Panel(), "center/usernameInput");
    tap(name);
    rt_->input().typeText("mira");
    frame();
    rt_->input().keyDown("Return");
    frame();
    rt_->input().keyUp("Return");
    EXPECT_EQ(logged("输入用户名：mira"), 1);
    EXPECT_EQ(name->transform().find("Text")->gameObject().getComponent<Text>()->text(), "mira");
    tap(&login->okBtn->gameObject());
    EXPECT_EQ(logged("点击了OK按钮！"), 1);
    GameEventMgr::GetInstance().DispatchEvent("CloseUI", EventType::UIMsg,
                                              {std::any(std::string("UILogin"))});
    EXPECT_FALSE(login->IsShow());

    ASSERT_TRUE(ui_->Open("UILoading"));
    auto* loading = dynamic_cast<UILoading*>(ui_->GetViewByType("UILoading"));
    ASSERT_TRUE(loading->progressText);
    loading->progressText->setText("40%");
    ui_->Close("UILoading");

    // A field scene beside the first; the player walks right until the wall stops it.
    ASSERT_TRUE(loadField());
    ASSERT_NE(field(), nullptr);
    auto player = spawnPlayer({0, 0.05f, 0});
    GameObject* hero = player->gameObject();
    tickSeconds(0.5);
    const Vec3 start = hero->transform().position();
    GUIHelper::GetMainCamCtrl()->HandleCameraEvent({0, 0});
    rt_->input().keyDown("Right");
    tickSeconds(3);
    rt_->input().keyUp("Right");
    tickSeconds(0.2);
    const Vec3 end = hero->transform().position();
    // The camera looks along +z from behind the player, so "Right" is the world's +x; the wall's
    // face is at x = 5.5 and the capsule's radius 0.5.
    EXPECT_GT(end.x, 4.4f);
    EXPECT_LT(end.x, 5.01f);
    EXPECT_NEAR(end.z, start.z, 0.05f);
    EXPECT_EQ(hero->getComponent<engine::Animator>()->getInteger("AnimEnum"), 0);
    // The orbit camera followed the player.
    const Vec3 toHero = hero->transform().position() - GUIHelper::GetMainCamera()->transform().position();
    EXPECT_NEAR(glm::length(Vec3(toHero.x, 0, toHero.z)), 10.46f, 0.2f);
}

TEST_F(FrameworkHostTest, ANavigationAgentWalksTheFieldToItsTarget) {
    rt_->registry().add<FrameworkDriver>();
    bootFramework();
    ASSERT_TRUE(loadField());
    tickSeconds(0.2);  // the field's tagged ground is baked into a navigation mesh
    ASSERT_NE(ViredoVodededod::DynamicNavMeshBuilder::Instance()->Data(), nullptr);

    GameObject* walker = world().create("Agent");
    walker->transform().setPosition({-10, 0, -10});
    auto* agent = walker->addComponent<engine::NavMeshAgent>();
    agent->speed = 4;
    ViredoVodededod::NavMeshAgentMove move;
    move.Init(agent);
    move.SetTarget({-10, 0, 10});
    for (int i = 0; i < 300 && !move.Arrive(); ++i) tickSeconds(0.05);
    EXPECT_TRUE(move.Arrive());
    EXPECT_NEAR(walker->transform().position().z, 10, 0.2f);
}

}  // namespace frameworktest
