/*
 * Checks that an exception thrown in a component's lifecycle method, in a routine or in a tween
 * callback ends only that one call: it is logged with its owner's name and the rest of the frame
 * goes on. One component throws in the method whose name it was given, and another counts its
 * updates to show that later work still runs. The fixture collects error lines through the log
 * listener, and the tests search them by substring after running frames.
 */
#include "../Fixture.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Fails in whichever of its calls is named in `failIn`.
class Faulty : public Component {
    RF_COMPONENT(Faulty, Component)
public:
    Faulty() = default;
    explicit Faulty(std::string where) : failIn(std::move(where)) {}
    std::string failIn;
    int updates = 0;

    Routine failing() {
        // Suspends first, so the exception leaves the routine when it is resumed and not inside
        // the startRoutine call.
        co_await NextFrame{};
        throw std::runtime_error("the routine broke");
    }

protected:
    void fail(const char* where) {
        if (failIn == where) throw std::runtime_error(std::string("broke in ") + where);
    }
    void awake() override { fail("awake"); }
    void start() override { fail("start"); }
    void update() override {
        // Counted before the throw, so the number also rises in a frame where the call fails.
        ++updates;
        fail("update");
    }
    void onDestroy() override { fail("onDestroy"); }
};

class Counter : public Component {
    RF_COMPONENT(Counter, Component)
public:
    int updates = 0;

protected:
    void update() override { ++updates; }
};

class GuardTest : public ::testing::Test, public test::RuntimeFixture {
protected:
    GuardTest() {
        Log::setListener([this](LogLevel level, std::string_view line) {
            // The line arrives as a view, so it is copied into a string that outlives the call.
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    // The listener captures this fixture, so it is removed before the errors list is destroyed.
    ~GuardTest() override { Log::setListener({}); }
    Faulty* faulty(const std::string& name, const std::string& failIn) {
        return world().create(name)->addComponent<Faulty>(failIn);
    }
    bool logged(const std::string& part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> errors;
};

TEST_F(GuardTest, AFailingComponentCallIsLoggedByNameAndSkippedAndTheFrameGoesOn) {
    Faulty* f = faulty("Shop", "update");
    Counter* after = world().create("After")->addComponent<Counter>();
    // This awake throws while addComponent is running, yet the helper returns normally; the start
    // below throws only in the first frame.
    faulty("Waking", "awake");
    faulty("Starting", "start");
    frames(3);
    EXPECT_EQ(f->updates, 3) << "it is called again the next frame";
    EXPECT_EQ(after->updates, 3) << "the components after it still update";
    EXPECT_TRUE(
        logged("update failed in object 'Shop', component Faulty: std::runtime_error: broke in update"));
    EXPECT_TRUE(logged("awake failed in object 'Waking', component Faulty"));
    EXPECT_TRUE(logged("start failed in object 'Starting', component Faulty"));
    Faulty* doomed = faulty("Doomed", "onDestroy");
    // Only marks the object: onDestroy runs, and throws, during the teardown at the end of the
    // next frame.
    world().destroy(&doomed->gameObject());
    frame();
    EXPECT_TRUE(logged("onDestroy failed in object 'Doomed'"));
    EXPECT_EQ(world().find("Doomed"), nullptr) << "its teardown finished";
}

TEST_F(GuardTest, RoutinesTweensAndMessagesFailAloneNamingTheirOwner) {
    Faulty* f = faulty("Window", "");
    f->startRoutine(f->failing(), "Reveal");
    int later = 0;
    // Both calls fall due after 0.01 s, well inside one frame of 1/30 s, so the throwing one and
    // the counting one run in the same frame.
    Tweens::delayedCall(0.01f, Action<>(*f, [] { throw std::logic_error("the tween broke"); }));
    Tweens::delayedCall(0.01f, Action<>(*f, [&] { ++later; }));
    frames(3);
    EXPECT_TRUE(
        logged("routine 'Reveal' failed in object 'Window', component Faulty: std::runtime_error: the "
               "routine broke"));
    EXPECT_TRUE(logged("a tween's callback failed in object 'Window', component Faulty: std::logic_error"));
    EXPECT_EQ(later, 1) << "the next tween still runs";
    EXPECT_EQ(rt->routines().size(), 0u) << "the failed routine ended";
    // One line for the routine and one for the tween; neither failure is logged twice.
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace engine
