/*
 * Checks three kinds of singleton: a plain object, a component that gets its own game object, and
 * components that share one game object. The component tests build a Fixture for the world they
 * need, and its lifetime marks one run of the application.
 */
#include "foundation/Singleton.h"

#include "Fixture.h"

#include <gtest/gtest.h>

namespace Ruinfield {
class ProbeMgr : public Singleton<ProbeMgr> {
public:
    // Counts calls so that the test can show that fetching the plain singleton does not initialise
    // it.
    void Init() override { ++inits; }
    int inits = 0;
};
}  // namespace Ruinfield

namespace {
using foundation::test::Fixture;

class Watch : public MonoSingleton<Watch> {
    RF_COMPONENT(Watch, MonoSingleton<Watch>)
};

class Shared1 : public DDOLSingleton<Shared1> {
    RF_COMPONENT(Shared1, DDOLSingleton<Shared1>)
public:
    void Init() override { ++inits; }
    int inits = 0;
};
class Shared2 : public DDOLSingleton<Shared2> {
    RF_COMPONENT(Shared2, DDOLSingleton<Shared2>)
public:
    void Init() override { ++inits; }
    int inits = 0;
};
}  // namespace

TEST(Singleton, OneInstanceWithoutInitAndASecondConstructionFails) {
    using Ruinfield::ProbeMgr;
    ProbeMgr& a = ProbeMgr::Instance();
    EXPECT_EQ(&a, &ProbeMgr::Instance());
    EXPECT_EQ(a.inits, 0);
    try {
        // The constructor itself must throw while an instance exists; if it returned, the next
        // line would fail the test.
        ProbeMgr second;
        FAIL() << "a second instance was made";
    } catch (const SingletonException& e) {
        EXPECT_STREQ(e.what(), "This Ruinfield.ProbeMgr Singleton Instance is not null !!!");
    }
    // Release ends the object that `a` refers to, so `a` is not used from here on.
    ProbeMgr::Release();
    EXPECT_NE(&ProbeMgr::Instance(), nullptr);
    ProbeMgr::Release();
}

// Fetching the instance creates a game object named after the class, in scene 0. Adding a second
// component moves that component's object to scene 0 too, while Instance() still gives the first.
TEST(MonoSingleton, MadeOnItsOwnObjectAndGoneForTheRunOnceACopyDies) {
    Fixture f;
    Watch* w = Watch::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->gameObject().name(), "Watch");
    EXPECT_EQ(w->gameObject().scene(), 0) << "survives scene loads";
    EXPECT_EQ(Watch::Instance(), w);

    // A second copy placed later neither replaces the first nor stays in the scene.
    engine::GameObject* other = f.world().create("Other");
    Watch* copy = other->addComponent<Watch>();
    EXPECT_EQ(Watch::Instance(), w);
    EXPECT_EQ(other->scene(), 0);

    f.world().destroy(copy);
    f.frame();
    // The first component was not destroyed here, yet Instance() no longer returns it.
    EXPECT_EQ(Watch::Instance(), nullptr) << "destroying any copy ends the instance for the run";
    EXPECT_TRUE(Watch::ApplicationIsQuit());
}

TEST(MonoSingleton, APlacedCopyBecomesTheInstanceAndQuitEndsIt) {
    {
        Fixture f;
        engine::GameObject* placed = f.world().create("Placed");
        // The component is added before the first call of Instance(), which must then adopt it
        // instead of making another object.
        Watch* w = placed->addComponent<Watch>();
        EXPECT_EQ(Watch::Instance(), w);
        f.rt->app().notifyQuit();
        f.frame();
        EXPECT_EQ(Watch::Instance(), nullptr);
    }
    // The first fixture has been destroyed with its scope, so this one begins a new run and the
    // quit state no longer holds.
    Fixture next;
    EXPECT_NE(Watch::Instance(), nullptr) << "a new run starts afresh";
}

TEST(DDOLSingleton, ClassesShareOneObjectAndInitOnce) {
    Fixture f;
    Shared1* a = Shared1::Instance();
    Shared2* b = Shared2::Instance();
    EXPECT_EQ(&a->gameObject(), &b->gameObject());
    EXPECT_EQ(a->gameObject().name(), "DDOLGameObject");
    EXPECT_EQ(Shared1::Instance(), a);
    // The repeated fetch just above must not initialise the component again.
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(b->inits, 1);
}
