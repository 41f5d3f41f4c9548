/*
 * Pins down when component hooks run and when destroyed objects disappear, along with pausing,
 * transforms, named messages and work posted from other threads. Probe components write each hook
 * call into one global list, and the tests compare that list with the expected order. Hooks for
 * waking, enabling and disabling run inside the call that causes them, while start, update and
 * teardown wait for a frame. Many tests therefore clear the list just before the step they
 * measure.
 */
#include "../Fixture.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Shared by the probes of all objects, so it shows the order of calls across objects as well as
// within one.
std::vector<std::string> g_log;

class Probe : public Component {
    RF_COMPONENT(Probe, Component)
public:
    Probe() = default;
    explicit Probe(std::string t) : tag(std::move(t)) {}
    std::string tag = "p";

protected:
    void awake() override { g_log.push_back(tag + ".awake"); }
    void onEnable() override { g_log.push_back(tag + ".enable"); }
    void start() override { g_log.push_back(tag + ".start"); }
    void update() override { g_log.push_back(tag + ".update"); }
    void onDisable() override { g_log.push_back(tag + ".disable"); }
    void onDestroy() override { g_log.push_back(tag + ".destroy"); }
};

// Destroys another object from its own destroy hook.
class Chain : public Component {
    RF_COMPONENT(Chain, Component)
public:
    ObjectRef victim;

protected:
    // Runs during the teardown at a frame's end, so this destroy request arrives while the world
    // is already removing objects.
    void onDestroy() override { World::current()->destroy(victim.get()); }
};

class LifecycleTest : public ::testing::Test, public test::RuntimeFixture {
protected:
    // The list is global and outlives a test, so this fixture empties it before each one.
    LifecycleTest() { g_log.clear(); }
    Probe* probe(GameObject* o, std::string tag) { return o->addComponent<Probe>(std::move(tag)); }
};

TEST_F(LifecycleTest, HandlesReadAbsentFromTheEndOfTheDestroyFrame) {
    GameObject* o = world().create("a");
    GameObject* child = world().create("b", &o->transform());
    auto* c = child->addComponent<Probe>();
    ObjectRef ro(o), rc(child);
    Ref<Probe> rp(c);
    world().destroy(o);
    // Destroying the parent only marks it and its child; the handles stay true until the frame
    // ends, so code later in the same frame can still use them.
    EXPECT_TRUE(ro && rc && rp) << "still present within the frame";
    EXPECT_TRUE(o->destroying());
    EXPECT_EQ(world().find("a"), nullptr) << "find skips what is being destroyed";
    frame();
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rp);
    // A new object in the freed slot is not reached through the old handle.
    GameObject* again = world().create("c");
    EXPECT_NE(ObjectRef(again), ro);
    EXPECT_FALSE(ro);
}

TEST_F(LifecycleTest, OrderOfCallsThroughALife) {
    GameObject* o = world().create("a");
    probe(o, "x");
    probe(o, "y");
    // No frame has run yet: awake and enable are called inside addComponent, so x has finished
    // both before y is added.
    EXPECT_EQ(g_log, (std::vector<std::string>{"x.awake", "x.enable", "y.awake", "y.enable"}));
    g_log.clear();
    frame();
    // Every start comes before the first update, so y has started by the time x updates.
    EXPECT_EQ(g_log, (std::vector<std::string>{"x.start", "y.start", "x.update", "y.update"}));
    g_log.clear();
    o->setActive(false);
    frame();
    o->setActive(true);
    // setActive calls the hooks at once, the frame run while inactive adds no update, and awake is
    // not repeated on the way back.
    EXPECT_EQ(g_log, (std::vector<std::string>{"x.disable", "y.disable", "x.enable", "y.enable"}));
    g_log.clear();
    world().destroy(o);
    EXPECT_TRUE(g_log.empty());
    frame();
    // Updates run in the destroy frame; teardown at its end, last added first.
    EXPECT_EQ(g_log, (std::vector<std::string>{"x.update", "y.update", "y.disable", "y.destroy", "x.disable",
                                               "x.destroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* parent = world().create("p");
    // The child itself is never switched off; its parent's state alone keeps the probe asleep,
    // even through a frame.
    parent->setActive(false);
    GameObject* child = world().create("c", &parent->transform());
    probe(child, "c");
    frame();
    EXPECT_TRUE(g_log.empty());
    parent->setActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.awake", "c.enable"}));
    // Destroying something never woken calls no destroy hook.
    g_log.clear();
    GameObject* sleeper = world().create("s");
    sleeper->setActive(false);
    probe(sleeper, "s");
    world().destroy(sleeper);
    frame();
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "s.destroy"), 0);
}

TEST_F(LifecycleTest, ChildrenAreTornDownBeforeParentsAndDestroyInTeardownFinishes) {
    GameObject* root = world().create("root");
    GameObject* kid = world().create("kid", &root->transform());
    probe(root, "root");
    probe(kid, "kid");
    GameObject* other = world().create("other");
    probe(other, "other");
    // Added after root's probe, so with the last added torn down first this hook asks for the
    // destruction of "other" before root.destroy is logged.
    root->addComponent<Chain>()->victim = other;
    g_log.clear();
    world().destroy(root);
    frame();
    // Gives an entry's index, or the size of the log when the entry is absent; that is why the
    // check on other.destroy compares with the size.
    auto at = [](const std::string& s) { return std::find(g_log.begin(), g_log.end(), s) - g_log.begin(); };
    EXPECT_LT(at("kid.destroy"), at("root.destroy"));
    EXPECT_NE(at("other.destroy"), static_cast<long>(g_log.size()))
        << "destroyed from a destroy hook, same frame end";
    // Zero after a single frame shows that the destruction asked for during teardown did not wait
    // for another frame.
    EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(LifecycleTest, ComponentsUpdateInCreationOrderAcrossObjects) {
    GameObject* a = world().create("a");
    GameObject* b = world().create("b");
    probe(b, "b1");
    probe(a, "a1");
    probe(b, "b2");
    // Lets the start calls happen, so that after the clear the next frame logs updates alone. The
    // expected order b1, a1, b2 follows when each component was added and does not group the two
    // on b.
    frame();
    g_log.clear();
    frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"b1.update", "a1.update", "b2.update"}));
}

// As on a phone: in the background no frame runs, and the first frame back does not make up
// for the time away, which only the real clock saw pass.
TEST_F(LifecycleTest, NoFrameRunsInTheBackgroundAndTheFirstBackHoldsNoTimeAway) {
    probe(world().create("a"), "x");
    frames(3);
    const float time = Time::time(), unscaled = Time::unscaledTime();
    const long count = Time::frameCount();
    const double real = Time::realtimeSeconds();
    g_log.clear();
    int posted = 0;
    rt->postToMainThread([&posted] { ++posted; });
    rt->app().setPaused(true);
    frames(30);
    frame(20.0);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(posted, 0) << "main-thread work waits for the return";
    EXPECT_EQ(Time::frameCount(), count);
    EXPECT_EQ(Time::time(), time);
    EXPECT_EQ(Time::unscaledTime(), unscaled);
    // 30 frames of 1/30 s make 1 s, and the single frame of 20 s brings the real clock to 21 s
    // ahead.
    EXPECT_NEAR(Time::realtimeSeconds(), real + 21, 1e-6);
    rt->app().setPaused(false);
    frame();
    // Only the update appears, because start already ran in the first of the three frames before
    // the pause.
    EXPECT_EQ(g_log, std::vector<std::string>{"x.update"});
    EXPECT_EQ(posted, 1);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 30, 1e-6);
    EXPECT_NEAR(Time::time(), time + 1.0 / 30, 1e-5);
}

TEST_F(LifecycleTest, TransformsComposeAndReparentKeepsWorldPlace) {
    GameObject* p = world().create("p");
    GameObject* c = world().create("c", &p->transform());
    p->transform().setPosition({10, 0, 0});
    p->transform().setEulerAngles({0, 90, 0});
    c->transform().setLocalPosition({0, 0, 1});  // forward of a parent turned right is +x
    // The parent's turn of 90 degrees takes the local (0, 0, 1) to (1, 0, 0), and adding the
    // parent's (10, 0, 0) gives x = 11 and z = 0.
    EXPECT_NEAR(c->transform().position().x, 11, 1e-4);
    EXPECT_NEAR(c->transform().position().z, 0, 1e-4);
    // With true the world position and rotation are kept and the local ones have to change; the
    // child then counts as the second root.
    c->transform().setParent(nullptr, true);
    EXPECT_NEAR(c->transform().position().x, 11, 1e-4);
    EXPECT_NEAR(c->transform().eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(world().roots().size(), 2u);
}

TEST(EulerTest, RoundTripsAndAppliesZThenXThenY) {
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(80, 300, 5), Vec3(0, 180, 0), Vec3(350, 45, 270)}) {
        const Quat q = quatFromEuler(e);
        const Quat back = quatFromEuler(eulerFromQuat(q));
        // Rotations are compared and not angles, since different Euler triples can describe the
        // same turn. The absolute value is needed because q and -q are the same rotation, so a dot
        // product near -1 is a match too.
        EXPECT_GT(std::abs(glm::dot(q, back)), 0.9999f) << e.x << "," << e.y << "," << e.z;
    }
    // Positive x tilts forward down.
    EXPECT_NEAR((quatFromEuler({90, 0, 0}) * kForward).y, -1, 1e-5);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class Answering : public Component {
    RF_COMPONENT(Answering, Component)
public:
    // Ties the names that sendMessage looks up to private methods; the member pointers can be
    // taken here because this is inside the class.
    static void describe(Fields<Answering>& f) {
        f.message("Ping", &Answering::ping).message("Say", &Answering::say);
    }
    int pings = 0;
    std::string said;

private:
    void ping() { ++pings; }
    void say(const std::string& s) { said = s; }
};

// Adds no operations of its own, so whatever it answers comes from its base.
class AnsweringMore : public Answering {
    RF_COMPONENT(AnsweringMore, Answering)
};

class MessageTest : public ::testing::Test, public test::RuntimeFixture {};

TEST_F(MessageTest, OperationsAreCalledByNameOnLiveComponentsOnly) {
    GameObject* o = world().create("o");
    auto* a = o->addComponent<Answering>();
    auto* b = o->addComponent<AnsweringMore>();
    // One send reaches both components on the object, so each of them counts one ping.
    EXPECT_TRUE(o->sendMessage("Ping"));
    // The argument is built as a std::string, the type that say takes, and not passed as a bare
    // literal.
    EXPECT_TRUE(o->sendMessage("Say", std::string("ünïcode")));
    EXPECT_EQ(a->pings, 1);
    EXPECT_EQ(b->pings, 1) << "a derived type answers its base's operations";
    EXPECT_EQ(b->said, "ünïcode");
    b->setEnabled(false);
    o->sendMessage("Ping");
    EXPECT_EQ(b->pings, 1);
    EXPECT_FALSE(o->sendMessage("Nothing"));
}

TEST_F(MessageTest, WorkPostedFromAnotherThreadRunsOnTheNextFrame) {
    int ran = 0;
    std::thread t([this, &ran] { rt->postToMainThread([&ran] { ++ran; }); });
    // Joining first makes certain that the work has been posted, so the zero below means it is
    // waiting and not merely late. It also keeps the two threads from touching the counter at
    // once.
    t.join();
    EXPECT_EQ(ran, 0);
    frame();
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace engine
