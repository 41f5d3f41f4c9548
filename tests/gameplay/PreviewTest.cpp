// The arsenal's preview rig over the real rig template: which demo is current as the window
// switches, the weapon shot's loop, the density bombing's volleys, and the interface effect
// that is taken from its pool again and again.
#include "StageFixture.h"

#include "engine/anim/BoneAnimator.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "foundation/ResourceManager.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/preview/PreviewBullet.h"
#include "gameplay/preview/SkillPreviews.h"
#include "gameplay/preview/UISpineFx.h"
#include "gameplay/preview/WeaponPreviewCtrl.h"
#include "gameplay/stage/ModelCreater.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gameplay_test {
namespace {

using namespace Ruinfield;

class PreviewTest : public ::testing::Test, public StageFixture {
protected:
    PreviewTest() {
        // The skill pictures and effects are interface pieces.
        engine::ui::registerCanvasComponents(rt->registry());
        rig_ = engine::instantiate("Prefabs/Models/WeaponPreviewRig");
        if (WeaponPreviewCtrl* c = WeaponPreviewCtrl::Instance()) c->Init();
    }
    static WeaponPreviewCtrl& rig() { return *WeaponPreviewCtrl::Instance(); }
    static int inUse(const std::string& path) {
        const Pool* p = ResourceManager::Instance()->FindPool(path);
        return p ? p->ObjectsInUse() : 0;
    }
    template <class T>
    T* child(const char* name) {
        engine::Transform* t = rig_->transform().find(name);
        return t ? t->gameObject().getComponent<T>() : nullptr;
    }
    engine::GameObject* rig_ = nullptr;
};

const std::string kRocket = "Prefabs/Models/PreviewBullet_Rocket";
const std::string kSpine = std::string(FxPrefabPath::fx_skillSpinePath) + "spine_tornado";

TEST_F(PreviewTest, TheRigSwitchesBetweenTheWeaponShotAndTheSkillPicture) {
    ASSERT_NE(rig_, nullptr);
    ASSERT_NE(WeaponPreviewCtrl::Instance(), nullptr);
    engine::GameObject* node = world().create("SpineNode");

    rig().ShowWeaponPreview(2);
    EXPECT_EQ(inUse(kRocket), 1);
    EXPECT_EQ(rig().CurrentPreview(), rig().CurrentWeaponPreview());

    // A skill: the shot goes back, the rig stays on, and its picture loops under the node.
    rig().ShowSkillPreview(SkillType::Tornado, kSpine, &node->transform());
    EXPECT_EQ(inUse(kRocket), 0);
    EXPECT_TRUE(rig_->activeSelf());
    ASSERT_NE(rig().CurrentSpine(), nullptr);
    EXPECT_EQ(&rig().CurrentSpine()->transform().parent()->gameObject(), node);
    IPreview* tornado = rig().CurrentPreview();
    EXPECT_NE(tornado, rig().CurrentWeaponPreview());
    EXPECT_FALSE(
        child<SkillPreview_Tornado>("SkillPreview_Tornado")->gameObject().activeSelf());  // never shown

    // The nuclear strike has no demo: nothing changes.
    UIWeapinWindowSkillSpine* spine = rig().CurrentSpine();
    rig().ShowSkillPreview(SkillType::Nuclear, kSpine, &node->transform());
    EXPECT_EQ(rig().CurrentSpine(), spine);
    EXPECT_EQ(rig().CurrentPreview(), tornado);

    rig().HidePreview();
    EXPECT_FALSE(rig_->activeSelf());
    EXPECT_EQ(rig().CurrentSpine(), nullptr);
    EXPECT_EQ(inUse(kSpine), 0);
    rig().ShowWeaponPreview(2);
    EXPECT_TRUE(rig_->activeSelf());
    EXPECT_EQ(inUse(kRocket), 1);
}

TEST_F(PreviewTest, AShotFliesInGameTimeAndWaitsInRealTime) {
    rig().ShowWeaponPreview(1);
    PreviewBullet* bullet = rig().CurrentWeaponPreview()->CurrentBullet();
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->Flying());
    engine::Time::setTimeScale(0);
    const engine::Vec3 at = bullet->transform().position();
    frames(10);
    EXPECT_EQ(bullet->transform().position(), at);  // the flight stands still
    engine::Time::setTimeScale(1);
    ASSERT_TRUE(runUntil([&] { return !bullet->Flying(); }, 3));
    EXPECT_TRUE(bullet->Waiting());
    EXPECT_FALSE(bullet->gameObject().activeSelf());
    engine::Time::setTimeScale(0);
    ASSERT_TRUE(runUntil([&] { return bullet->Flying(); }, 2));  // the pause runs on
    engine::Time::setTimeScale(1);
    rig().HidePreview();
    EXPECT_FALSE(bullet->Flying());
    EXPECT_FALSE(bullet->Waiting());
}

TEST_F(PreviewTest, DensityBombingFiresRowsCentredOnTheCameraAndHideTakesThemBack) {
    auto* bombing = child<SkillPreview_DensityBombing>("SkillPreview_DensityBombing");
    ASSERT_NE(bombing, nullptr);
    const std::string bombs = "Prefabs/Models/PreviewDensityBombingBullet";
    bombing->Show();
    EXPECT_EQ(bombing->AliveCount(), 4u);
    // Offsets of -3, -1, 1 and 3 along the camera's right.
    const engine::Transform* cam = rig_->transform().find("SkillPreview_DensityBombing/Cam");
    std::vector<float> along;
    for (PreviewDensityBombingBullet* bomb : world().findObjectsOfType<PreviewDensityBombingBullet>())
        along.push_back(glm::dot(bomb->transform().position() - cam->position(), cam->right()));
    std::sort(along.begin(), along.end());
    ASSERT_EQ(along.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(along[i], -3.0f + 2.0f * float(i), 1e-3f);
    frames(16);  // the second volley after half a second
    EXPECT_GE(inUse(bombs), 5);
    bombing->Hide();
    EXPECT_EQ(bombing->AliveCount(), 0u);
    EXPECT_EQ(inUse(bombs), 0);
    frames(90);  // no volley or cycle is left running
    EXPECT_EQ(inUse(bombs), 0);
}

TEST_F(PreviewTest, AnEffectTakenFromItsPoolAgainReportsEachEventOnce) {
    int events = 0, ends = 0;
    for (int round = 0; round < 3; ++round) {
        auto* fx = ModelCreater::CreateModel<UISpineFx>(FxPrefabPath::uiFx_WeaponUnlock);
        ASSERT_NE(fx, nullptr);
        fx->Init(engine::Action<>([&events] { ++events; }), engine::Action<>([&ends, fx] {
                     ++ends;
                     EXPECT_TRUE(fx->gameObject().activeSelf());  // before it goes back
                 }),
                 true);
        EXPECT_NE(fx->Renderer(), nullptr);  // the picture that draws it
        ASSERT_TRUE(runUntil([&] { return ends == round + 1; }, 3));
        EXPECT_EQ(events, round + 1);
        EXPECT_FALSE(fx->HasEventListener());
        EXPECT_EQ(inUse(FxPrefabPath::uiFx_WeaponUnlock), 0);
    }
}

}  // namespace
}  // namespace gameplay_test
