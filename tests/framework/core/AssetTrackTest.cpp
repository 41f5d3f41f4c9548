// Asset tracking: pooled copies of templates, firm and weak holds, groups and the checker.
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "framework/core/AssetTrackMgr.h"
#include "framework/core/CommonHelper.h"
#include "framework/core/ObjectPool.h"
#include "ui/UIController.h"

#include "../FrameworkFixture.h"

#include <nlohmann/json.hpp>

namespace frameworktest {

using namespace TarnFramework;
using TarnFramework::Foundation::AssetTrackMgr;

// Puts one template, a crate at (1, 2, 3), into the runtime's assets and gives the tracker a maker
// that counts its calls, so a test can tell a fresh copy from a pooled one.
class AssetTrackTest : public FrameworkFixture {
protected:
    // The base must run first, since the template goes into the runtime it sets up.
    void SetUp() override {
        FrameworkFixture::SetUp();
        auto node = std::make_shared<const nlohmann::json>(
            nlohmann::json::parse(R"({"name": "Crate", "position": [1, 2, 3]})"));
        layout =
            std::make_shared<UIFramework::PanelTemplate>(UIFramework::PanelTemplate{"Models/Crate", node});
        rt_->assets().put<UIFramework::PanelTemplate>("Models/Crate", layout);
        tracker = std::make_unique<AssetTrackMgr>(nullptr,
                                                  [this](const UIFramework::PanelTemplate& t) -> GameObject* {
                                                      ++copies;
                                                      return CommonHelper::InstantiateGoByPrefab(&t, nullptr);
                                                  });
    }
    // The tracker goes before the base tears down the runtime its pooled objects belong to.
    void TearDown() override {
        tracker.reset();
        FrameworkFixture::TearDown();
    }
    std::shared_ptr<UIFramework::PanelTemplate> layout;
    std::unique_ptr<AssetTrackMgr> tracker;
    // How often the tracker had to make a new copy instead of reusing one.
    int copies = 0;
};

TEST_F(AssetTrackTest, CopiesComeFromTheBackOfThePoolAndReturnsBeyondCapacityAreDestroyed) {
    GameObject* a = tracker->GetGameObject("Models/Crate", nullptr);
    GameObject* b = tracker->GetGameObject("Models/Crate", nullptr);
    ASSERT_TRUE(a && b && a != b);
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(a->name(), "Crate");
    EXPECT_EQ(a->transform().localPosition(), Vec3(1, 2, 3));
    tracker->ReleaseGameObject("Models/Crate", a);
    tracker->ReleaseGameObject("Models/Crate", b);
    // A returned copy is switched off and moved under the tracker's own root. Taking it out again
    // switches it on.
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(&a->transform().parent()->gameObject(), &tracker->rootTF()->gameObject());
    // a was returned before b and comes out first, so reuse runs from the oldest return to the
    // newest.
    EXPECT_EQ(tracker->GetGameObject("Models/Crate", nullptr), a);
    EXPECT_TRUE(a->activeSelf());

    // The pool holds only b now, so c is b and d is a new copy. Returning a, c and d against a
    // capacity of 2 leaves no room for d.
    tracker->SetCapcitySize("Models/", 2);
    GameObject* c = tracker->GetGameObject("Models/Crate", nullptr);
    GameObject* d = tracker->GetGameObject("Models/Crate", nullptr);
    // A raw pointer would dangle once the object is destroyed, while the reference turns false.
    const ObjectRef third(d);
    for (GameObject* o : {a, c, d}) tracker->ReleaseGameObject("Models/Crate", o);
    // Destruction shows only after a frame has run, so the references are tested after it.
    frame();
    EXPECT_EQ(tracker->FindGameObjectContainer("Models/Crate")->PooledCount(), 2u);
    EXPECT_FALSE(third);  // the third return is destroyed

    tracker->GetGameObject("", nullptr);
    EXPECT_EQ(logged("AssetTrackMgr GetGameObject param path is null or empty!", LogLevel::Error), 1);
    EXPECT_EQ(tracker->GetGameObject("Models/Nowhere", nullptr), nullptr);
    EXPECT_EQ(logged("load prefab failed!The path is:Models/Nowhere", LogLevel::Error), 1);
    GameObject* stray = world().create("Stray");
    const ObjectRef strayRef(stray);
    // The tracker never handed out anything for this path, so the object is destroyed and not
    // pooled.
    tracker->ReleaseGameObject("Models/Other", stray);
    frame();
    EXPECT_FALSE(strayRef);
}

// Groups are tried in the order they were set, not by the longest match. A narrow prefix must
// therefore be set before the wider one that contains it: 30 in the first tracker, 10 in the
// second, for the same path.
TEST_F(AssetTrackTest, TheFirstGroupThatBeginsThePathGivesItsValueElseTheGlobalOneElseFifteen) {
    tracker->SetDisposeInterval("Models/UI/", 30);
    tracker->SetDisposeInterval("Models/", 10);
    EXPECT_EQ(tracker->CalcDisposeTime("Models/UI/Main"), 30);
    AssetTrackMgr other(nullptr, nullptr);
    other.SetDisposeInterval("Models/", 10);
    other.SetDisposeInterval("Models/UI/", 30);
    EXPECT_EQ(other.CalcDisposeTime("Models/UI/Main"), 10);
    // An empty prefix sets the global value, used when no group begins the path.
    other.SetDisposeInterval("", 20);
    EXPECT_EQ(other.CalcDisposeTime("Sounds/Boom"), 20);
    other.SetDisposeInterval("", 0);
    EXPECT_EQ(other.CalcDisposeTime("Sounds/Boom"), 15);
    // Zero does not mean "at once". With both the group and the global value at 0, the answer is
    // the built-in 15.
    other.SetDisposeInterval("Models/", 0);
    EXPECT_EQ(other.CalcDisposeTime("Models/Crate"), 15);
}

TEST_F(AssetTrackTest, ATypedLookUpGivesNothingForAnAssetOfAnotherType) {
    auto text = tracker->GetAsset<engine::TextAsset>("JsonData/LanguageData");
    ASSERT_NE(text, nullptr);
    // The failed cast must not disturb the entry, so the next line expects the same object as
    // before.
    EXPECT_EQ(tracker->GetAsset<engine::AudioClip>("JsonData/LanguageData"), nullptr);
    EXPECT_EQ(tracker->GetAsset<engine::TextAsset>("JsonData/LanguageData"), text);
}

TEST_F(AssetTrackTest, AnAssetIsHeldFirmlyForItsDisposeTimeThenWeaklyThenRetired) {
    tracker->SetDisposeInterval("JsonData/", 2);
    auto a = tracker->GetAsset<engine::TextAsset>("JsonData/LanguageData");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(tracker->GetAsset<engine::TextAsset>("JsonData/LanguageData"), a);
    auto* container = tracker->FindAssetContainer("JsonData/LanguageData");
    // 1.5 s is still within the 2 s interval, so the hold is firm. Two more checks bring the total
    // to 4.5 s, and it is weak by then.
    tracker->CheckContainers(1.5f);
    EXPECT_TRUE(container->HoldsFirmly());
    tracker->CheckContainers(1.5f);
    tracker->CheckContainers(1.5f);
    EXPECT_FALSE(container->HoldsFirmly());
    // The asset survives the weak phase only because the test still owns it through a.
    EXPECT_EQ(tracker->GetAsset<engine::TextAsset>("JsonData/LanguageData"), a);  // still there: firm again
    EXPECT_TRUE(container->HoldsFirmly());

    // While this reference lives, the weak hold can't expire and the container would not be
    // retired.
    a.reset();
    for (int i = 0; i < 3; ++i) tracker->CheckContainers(1.5f);
    rt_->assets().releaseUnused();  // the engine lets go of what only the weak hold names
    tracker->CheckContainers(1.5f);
    EXPECT_EQ(tracker->FindAssetContainer("JsonData/LanguageData"), nullptr);
}

TEST_F(AssetTrackTest, APooledTemplateIsShedOneCopyAtATimeAndThenForgotten) {
    tracker->SetDisposeInterval("Models/", 3);
    GameObject* a = tracker->GetGameObject("Models/Crate", nullptr);
    GameObject* b = tracker->GetGameObject("Models/Crate", nullptr);
    tracker->ReleaseGameObject("Models/Crate", a);
    tracker->ReleaseGameObject("Models/Crate", b);
    auto* c = tracker->FindGameObjectContainer("Models/Crate");
    for (int i = 0; i < 4; ++i) tracker->CheckContainers(1);  // asleep for 3 s, then 5 s a copy
    // In total seconds: both copies are there at 4, one at 10 and none at 16. The container is
    // still known at 20 and gone by 23.
    EXPECT_EQ(c->PooledCount(), 2u);
    for (int i = 0; i < 6; ++i) tracker->CheckContainers(1);
    EXPECT_EQ(c->PooledCount(), 1u);
    for (int i = 0; i < 6; ++i) tracker->CheckContainers(1);
    EXPECT_EQ(c->PooledCount(), 0u);
    for (int i = 0; i < 4; ++i) tracker->CheckContainers(1);
    // Looked up by path again instead of through c, which must not be used once the container is
    // gone.
    EXPECT_NE(tracker->FindGameObjectContainer("Models/Crate"), nullptr);
    for (int i = 0; i < 3; ++i) tracker->CheckContainers(1);
    EXPECT_EQ(tracker->FindGameObjectContainer("Models/Crate"), nullptr);
}

TEST(ObjectPoolTest, KeepsNoMoreThanItsCapacityAndWarnsWithoutAMaker) {
    int made = 0, released = 0;
    ObjectPool<int> pool([&] { return std::make_unique<int>(++made); }, nullptr, [&](int&) { ++released; });
    // The constructor fills the pool with four objects and passes each one through the release
    // callback.
    EXPECT_EQ(made, 4);
    EXPECT_EQ(released, 4);
    // Four are already pooled and the capacity is 16, so only 100 to 111 fit and the last eight
    // are dropped. Unlike the tracker's pool, this one hands out the newest first.
    for (int i = 0; i < 20; ++i) pool.Release(std::make_unique<int>(100 + i));
    EXPECT_EQ(pool.Count(), 16u);
    EXPECT_EQ(*pool.Get(), 111);  // the last kept, handed out first

    ObjectPool<int> bare(nullptr, nullptr, nullptr);
    EXPECT_EQ(bare.Get(), nullptr);
    // Returning null is ignored and doesn't take up a place.
    bare.Release(nullptr);
    EXPECT_EQ(bare.Count(), 0u);
}

}  // namespace frameworktest
