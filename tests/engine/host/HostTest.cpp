/*
 * Pushes made-up SDL events into the process's event queue and checks what one step of the host
 * turns them into: touches, key states, pinches, pausing, frames run and quits. The fixture opens
 * a headless 200 by 300 window and a runtime, and counts each onQuit call. Events wait in the
 * queue until the next step, so a test first pushes, then steps, then reads the runtime's input.
 * SDL's y runs down from the top and the engine's up from the bottom, so the expected positions
 * are 300 minus the y pushed.
 */
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace engine;

// Puts an environment variable back as it was when the scope ends, also when a failed assertion
// leaves the test early. An unset variable and an empty one are told apart by the optional: no
// value means unset again.
class EnvGuard {
public:
    explicit EnvGuard(const char* name) : name_(name) {
        // The value is copied into a string, since the pointer from getenv may no longer hold once
        // the variable is changed.
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvGuard() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, at the end of its own scope.
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; the string literals passed
    // here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Host, WithoutADisplayOpeningFailsWithOneClearLine) {
    // The guards stand before the first unsetenv, or they would save the values already cleared.
    EnvGuard display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Left to itself SDL would fall back to a driver that draws nowhere; named, X11 fails.
    for (const char* name : {static_cast<const char*>(nullptr), "x11"}) {
        // The null entry comes first and stands for the variable being unset, so SDL picks its own
        // driver.
        if (name) {
            setenv("SDL_VIDEODRIVER", name, 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
        // A new host for each pass, so the second open does not start from what the first failure
        // left.
        Host host;
        EXPECT_EQ(host.open({}), "no display: cannot open a window (is DISPLAY set?)")
            << (name ? name : "default");
        EXPECT_FALSE(host.isOpen());
    }
}

// Holds one open host and one runtime for each test, with helpers that build the SDL events. A
// fatal failure in SetUp skips the test body but not TearDown, which then finds rt still null.
class HostEvents : public ::testing::Test {
protected:
    void SetUp() override {
        HostOptions o;
        o.headless = true;
        o.width = 200;
        o.height = 300;
        ASSERT_EQ(host.open(o), "");
        rt = std::make_unique<Runtime>(RuntimeOptions{RUINFIELD_TEST_CONTENT, {}});
        rt->app().onQuit.add([this] { ++quits; });
    }
    void TearDown() override {
        rt.reset();
        // Also runs after a test that has closed the host itself, so closing twice has to be
        // harmless.
        host.close();
    }
    // SDL_PushEvent copies the event and returns 1 when it was queued; 0 means a filter dropped
    // it, and a negative number is an error.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    }
    // One notch of the wheel up, which the engine reads as two fingers spreading.
    static SDL_Event wheelUp() {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = 1;
        e.wheel.y = 1;
        return e;
    }
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    Host host;
    std::unique_ptr<Runtime> rt;
    int quits = 0;
};

TEST_F(HostEvents, MouseKeysWheelAndFocusBecomeEngineInput) {
    EXPECT_EQ(host.drawableWidth(), 200);
    EXPECT_EQ(host.drawableHeight(), 300);
    push(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    push(key(SDL_KEYDOWN, SDLK_a));
    push(wheelUp());
    ASSERT_TRUE(host.step(*rt, false));
    const Input& in = rt->input();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).fingerId, 0);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.touch(0).position, Vec2(10, 280));  // origin bottom left
    EXPECT_TRUE(in.getKeyDown("Escape"));
    EXPECT_TRUE(in.getKeyDown("A"));
    EXPECT_GT(in.pinchDelta(), 0);

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 50;
    move.motion.y = 100;
    push(move);
    push(mouse(SDL_MOUSEBUTTONUP, 50, 100));
    push(key(SDL_KEYUP, SDLK_ESCAPE));
    ASSERT_TRUE(host.step(*rt, false));
    // A lifted touch is still listed for the step in which it ends, at the place of the release:
    // 300 - 100 = 200.
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.touch(0).position, Vec2(50, 200));
    EXPECT_TRUE(in.getKeyUp("Escape"));
    push(window(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_TRUE(host.step(*rt, false));
    EXPECT_TRUE(rt->app().paused());

    push(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    ASSERT_TRUE(host.step(*rt, false));
    EXPECT_FALSE(rt->app().paused());
    EXPECT_EQ(quits, 0);

    // The mouse moving with no button held is where the pointer is, and the wheel turns there.
    move.motion.x = 70;
    move.motion.y = 30;
    push(move);
    push(wheelUp());
    ASSERT_TRUE(host.step(*rt, false));
    // The touch that ended is gone by now, and motion alone starts no new one.
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_EQ(in.pointerPosition(), Vec2(70, 270));
    EXPECT_GT(in.pinchDelta(), 0);
}

// Losing focus is going to the background: no frame runs, nothing is pressed (what is let go
// still is), and closing the window quits as ever.
TEST_F(HostEvents, InTheBackgroundNoFrameRunsNothingIsPressedAndAClosingQuits) {
    push(key(SDL_KEYDOWN, SDLK_a));
    push(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    ASSERT_TRUE(host.step(*rt, false));
    const Input& in = rt->input();
    ASSERT_EQ(in.touchCount(), 1);
    const long frames = Time::frameCount();
    // The order matters: the four events after the focus loss arrive in the background. The key
    // release counts, while the click, Escape and the wheel are to be dropped.
    push(window(SDL_WINDOWEVENT_FOCUS_LOST));
    push(key(SDL_KEYUP, SDLK_a));
    push(mouse(SDL_MOUSEBUTTONDOWN, 30, 40));
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    push(wheelUp());
    ASSERT_TRUE(host.step(*rt, false));
    push(window(SDL_WINDOWEVENT_MINIMIZED));
    ASSERT_TRUE(host.step(*rt, false));
    EXPECT_EQ(Time::frameCount(), frames);

    push(window(SDL_WINDOWEVENT_RESTORED));
    ASSERT_TRUE(host.step(*rt, false));
    // Exactly one more frame: the two steps in the background are not made up for.
    EXPECT_EQ(Time::frameCount(), frames + 1);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended) << "the finger held at the focus loss lifts";
    // This is where the finger went down, 300 - 20 = 280, not the place of the click made in the
    // background.
    EXPECT_EQ(in.touch(0).position, Vec2(10, 280));
    EXPECT_TRUE(in.getKeyUp("A"));
    EXPECT_FALSE(in.getKeyDown("Escape"));
    EXPECT_EQ(in.pinchDelta(), 0);

    push(window(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_TRUE(host.step(*rt, false));
    push(window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_FALSE(host.step(*rt, false));
    EXPECT_EQ(quits, 1);
}

// In a window wider than the frame may be, a touch counts from the frame's left edge.
TEST_F(HostEvents, TouchesCountFromTheFrameBetweenTheBars) {
    Renderer& r = host.attach(*rt);
    // At 300 high, 9/16 allows a width of 168.75, rounded to 169. The 31 columns left over make a
    // left bar of 15, so a click at x = 100 becomes 100 - 15 = 85.
    r.setWidestAspect(9.0f / 16);
    ASSERT_EQ(r.screenWidth(), 169);
    ASSERT_EQ(r.screenLeft(), 15);
    push(mouse(SDL_MOUSEBUTTONDOWN, 100, 20));
    ASSERT_TRUE(host.step(*rt, false));
    ASSERT_EQ(rt->input().touchCount(), 1);
    EXPECT_EQ(rt->input().touch(0).position, Vec2(85, 280));
}

TEST_F(HostEvents, CloseSignalsAndQuitRequestsEndTheLoopOnce) {
    push(window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_FALSE(host.step(*rt));
    // The second step finds no new event and still returns false, without calling onQuit again.
    EXPECT_FALSE(host.step(*rt));
    EXPECT_EQ(quits, 1);
}

TEST_F(HostEvents, SignalEndsTheRun) {
    // Raised before the loop starts: the signal has to be remembered until run looks at it.
    // Without a handler in place SIGTERM would end the test process here.
    std::raise(SIGTERM);
    host.run(*rt);  // returns at once
    EXPECT_TRUE(Host::signalled());
    EXPECT_EQ(quits, 1);
}

TEST_F(HostEvents, QuitFromTheGameEndsTheRun) {
    rt->app().targetFrameRate = 0;
    int frames = 0;
    // Asks to quit during its third update; a count of 3 at the end shows that no further frame
    // began.
    struct Counter : System {
        int* n;
        Runtime* rt;
        void update() override {
            if (++*n == 3) rt->app().quit();
        }
    };
    auto& c = rt->addSystem<Counter>();
    // Both pointers are set after addSystem has built the system and before run, whose first
    // update follows them.
    c.n = &frames;
    c.rt = rt.get();
    host.run(*rt);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(quits, 1);
}

}  // namespace

namespace {

TEST_F(HostEvents, RuntimeOutlivingTheWindowStopsDrawing) {
    engine::Renderer& r = host.attach(*rt);
    EXPECT_EQ(&host.attach(*rt), &r);  // once only
    ASSERT_TRUE(host.step(*rt));
    EXPECT_EQ(r.readPixels().width, 200);
    host.close();
    EXPECT_FALSE(host.step(*rt));
    // The runtime can still run a drawn frame with the window gone; the renderer stays valid but
    // reads back an empty picture.
    rt->frame(true);
    EXPECT_EQ(r.readPixels().width, 0);
}

}  // namespace
