/*
 * Checks the prefab pools behind ResourceManager and two small object pools, mainly through their
 * counts of idle and used objects after each step. A request that names a prefab makes the pool
 * when allowed to and hands out an active copy. The copy's PoolObject holds the pool's name, and
 * ReturnObjectToPool uses it to find the way back. The last tests check which marks a copy carries
 * and that copies wake only when handed out.
 */
#include "foundation/FoundationComponents.h"
#include "foundation/ObjectPools.h"
#include "foundation/ResourceManager.h"

#include "Fixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioComponents.h"

#include <gtest/gtest.h>

using foundation::test::Fixture;
using foundation::test::LogCatcher;

namespace {
class Pools : public ::testing::Test, public Fixture {};
constexpr const char* kSpark = "Prefabs/Effect/Spark";
}  // namespace

TEST_F(Pools, FirstRequestMakesTwoCopiesAndHandsOneOut) {
    ResourceManager* rm = ResourceManager::Instance();
    EXPECT_EQ(rm->gameObject().transform().position(), engine::Vec3(10000, 10000, 10000));
    engine::GameObject* a = rm->GetObjectFromPool(kSpark, true, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_NE(a->transform().find("Glow"), nullptr) << "a copy of the whole template";
    const Pool* pool = rm->FindPool(kSpark);
    ASSERT_NE(pool, nullptr);
    // One idle and one in use: the first request made two copies.
    EXPECT_EQ(pool->IdleCount(), 1u);
    EXPECT_EQ(pool->ObjectsInUse(), 1);
    EXPECT_EQ(pool->Root()->name(), std::string(kSpark) + "Pool");

    engine::GameObject* b = rm->GetObjectFromPool(kSpark, true, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // With a single idle copy left, the pool grows before it hands one out: 1 + 1 - 1 = 1.
    EXPECT_EQ(pool->IdleCount(), 1u) << "grew by one before handing out";

    rm->ReturnObjectToPool(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->name(), kSpark);
    EXPECT_EQ(a->transform().parent(), &pool->Root()->transform());
    EXPECT_EQ(pool->ObjectsInUse(), 1);
    // Two copies are idle now, so the pool has no need to grow, and the one returned last goes out
    // first.
    EXPECT_EQ(rm->GetObjectFromPool(kSpark, true, 1), a) << "the last returned is the next handed out";
}

TEST_F(Pools, BadPathsAndStrangersAreHandled) {
    LogCatcher log;
    ResourceManager* rm = ResourceManager::Instance();
    // Asked for twice to show that a failed path is not remembered: the second request fails and
    // logs like the first.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(rm->GetObjectFromPool("Prefabs/Effect/Missing", true, 1), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2) << "logged every time";
    EXPECT_TRUE(log.contains("[ResourceManager] Invalide prefab name for pooling :Prefabs/Effect/Missing"));
    EXPECT_TRUE(log.contains("poolName===Prefabs/Effect/missing"));
    EXPECT_EQ(rm->GetObjectFromPool(kSpark, true, 0), nullptr) << "no pool and none made";

    engine::GameObject* stranger = world().create("Stranger");
    rm->ReturnObjectToPool(stranger);  // no PoolObject: ignored
    rm->ReturnTransformToPool(nullptr);
    engine::GameObject* a = rm->GetObjectFromPool(kSpark, true, 1);
    // The return looks the pool up by this name. With one that matches no pool, the copy is left
    // as it was, still active.
    a->getComponent<PoolObject>()->poolName = "Elsewhere";
    rm->ReturnObjectToPool(a);  // no such pool: ignored
    EXPECT_TRUE(a->activeSelf());
    rm->InitPool("Prefabs/Effect/Spark2", 1);
    EXPECT_EQ(rm->FindPool("Prefabs/Effect/Spark2"), nullptr);
}

TEST_F(Pools, ReturningTwiceKeepsOneCopy) {
    ResourceManager* rm = ResourceManager::Instance();
    engine::GameObject* a = rm->GetObjectFromPool(kSpark, true, 1);
    rm->ReturnObjectToPool(a);
    const std::size_t idle = rm->FindPool(kSpark)->IdleCount();
    rm->ReturnObjectToPool(a);
    EXPECT_EQ(rm->FindPool(kSpark)->IdleCount(), idle);
    // The counter goes from 1 to 0 with the first return and to -1 with the second, although the
    // copy is kept among the idle ones once.
    EXPECT_EQ(rm->FindPool(kSpark)->ObjectsInUse(), -1);
}

TEST_F(Pools, ACopyDestroyedWhileOutIsNoLongerInUse) {
    ResourceManager* rm = ResourceManager::Instance();
    engine::GameObject* a = rm->GetObjectFromPool(kSpark, true, 1);
    engine::GameObject* b = rm->GetObjectFromPool(kSpark, true, 1);
    rm->ReturnObjectToPool(b);
    // Two copies were out and the return of b left one. Destroying a brings the count to 0, and
    // destroying b, already idle, must not lower it again.
    world().destroy(a);  // as a stage's scene takes its effects with it
    world().destroy(b);  // an idle copy was not in use
    frame();
    EXPECT_EQ(rm->FindPool(kSpark)->ObjectsInUse(), 0);
    // The pool held b as idle when it was destroyed, so this request has to cope with a copy that
    // is gone.
    EXPECT_NE(rm->GetObjectFromPool(kSpark, true, 1), nullptr);
    EXPECT_EQ(rm->FindPool(kSpark)->ObjectsInUse(), 1);
}

TEST_F(Pools, DoublingGrowsByWhatIsInUse) {
    ResourceManager* rm = ResourceManager::Instance();
    rm->InitPool(kSpark, 1, PoolInflationType::DOUBLE);
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < 5; ++i) out.push_back(rm->GetObjectFromPool(kSpark));
    for (auto* o : out) EXPECT_NE(o, nullptr);
    // Just a lower bound, as the number left over depends on how many copies were out at each
    // growth.
    EXPECT_GE(rm->FindPool(kSpark)->IdleCount(), 1u);
}

TEST(SmallPools, MiniAndQuickPools) {
    TarnFramework::MiniObjectPool<int> mini(2);
    EXPECT_EQ(mini.Count(), 2u);
    auto x = mini.Get();
    mini.Get();
    // The two objects made up front are out by now. The extra one does not push Count() below
    // zero.
    mini.Get();  // made anew
    EXPECT_EQ(mini.Count(), 0u);
    mini.Release(x);
    EXPECT_EQ(mini.Get(), x);

    LogCatcher log;
    int gets = 0, releases = 0;
    struct Owner : engine::Trackable {
    } owner;
    // The callbacks refer to the counters and the owner, which are declared first and so outlive
    // the pool.
    TarnFramework::QuickObjectPool<int> quick(engine::Action<int&>(owner, [&](int&) { ++gets; }),
                                              engine::Action<int&>(owner, [&](int&) { ++releases; }));
    auto a = quick.Get();
    auto b = quick.Get();
    EXPECT_EQ(quick.countAll(), 2);
    EXPECT_EQ(quick.countActive(), 2);
    quick.Release(a);
    // The second release logs an error, keeps the object once and skips the release callback, so
    // releases stays at 1.
    quick.Release(a);
    EXPECT_TRUE(log.contains("release error. Trying to destroy object that is already released to pool."));
    EXPECT_EQ(quick.countInactive(), 1) << "a double release is kept once";
    EXPECT_EQ(gets, 2);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(quick.Get(), a);
}

TEST_F(Pools, PooledCopiesReadFromContentKeepTheirMarks) {
    Foundation::RegisterComponents(rt->registry());
    EXPECT_NE(rt->registry().find("PoolObject"), nullptr);
    EXPECT_NE(rt->registry().find("Timer"), nullptr);
    engine::GameObject* a = ResourceManager::Instance()->GetObjectFromPool(kSpark, true, 1);
    auto* po = a->getComponent<PoolObject>();
    ASSERT_NE(po, nullptr);
    EXPECT_EQ(po->poolName, kSpark);
    // The mark is off while a copy is out.
    EXPECT_FALSE(po->isPooled);
}

// The template a pool copies never wakes: its sound plays on waking once per copy handed out, and
// a part it lacks is reported once, however many copies ask for it.
TEST_F(Pools, OnlyTheCopiesHandedOutWake) {
    // Both registrations come before the first request, so that the prefab's components are known
    // when it is read.
    Foundation::RegisterComponents(rt->registry());
    engine::registerAudioComponents(rt->registry());
    std::vector<std::string> started;
    struct Owner : engine::Trackable {
    } owner;
    engine::Audio::get().clipStarted.add(
        engine::Action<const std::string&>(owner, [&](const std::string& name) { started.push_back(name); }));
    // Empties the list of missing assets, so that the check below sees just what this prefab adds.
    rt->assets().takeMissing();
    LogCatcher log;
    ResourceManager* rm = ResourceManager::Instance();
    for (int i = 0; i < 3; ++i) ASSERT_NE(rm->GetObjectFromPool("Prefabs/Effect/Hum", true, 1), nullptr);
    frame();
    // Three requests make four copies (two, then one, then one), yet the sound starts three times:
    // the idle copy and the template stay silent.
    EXPECT_EQ(started, (std::vector<std::string>{"beep", "beep", "beep"}));
    EXPECT_EQ(rt->assets().takeMissing(), std::vector<std::string>{"Audio/rattle"});
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}
