/*
 * These tests follow player input from raw pointers to a moving character, then check the maths
 * helpers beside it. PlayerTouch reads the engine's pointers each frame and raises begin, move,
 * position and end through the InputManager's handler points, where PlayerMove listens to steer a
 * CharacterController. Pointer changes are queued on the input and take effect in the next frame,
 * so each step is followed by one. Screen settings and the stick hooks are static, and tests that
 * change them put them back.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "foundation/CharacterController.h"
#include "foundation/CustomMathfTool.h"
#include "foundation/InputManager.h"
#include "foundation/PlayerInputHandler.h"
#include "foundation/PlayerMove.h"
#include "foundation/PlayerTouch.h"

#include "Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace ViredoVodededod;
using engine::Vec2;
using engine::Vec3;

// Writes down which method ran and the whole part of x, so a single list shows both the order of
// calls and their argument.
struct Recorder : engine::Trackable {
    std::vector<std::string> calls;
    void a(Vec2 v) { calls.push_back("a" + std::to_string(int(v.x))); }
    void b(Vec2 v) { calls.push_back("b" + std::to_string(int(v.x))); }
};

TEST(PlayerInputHandler, RunsInOrderAndRemovesByReceiverAndMethod) {
    PlayerInputHandler point;
    Recorder r, other;
    point.Trigger({1, 0});  // empty: nothing
    point.AddListener({&r, &Recorder::a});
    point.AddListener({&r, &Recorder::b});
    // The same receiver and method may be added twice and then run twice.
    point.AddListener({&r, &Recorder::a});
    point.AddListener({&other, &Recorder::a});
    point.Trigger({1, 0});
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a1", "b1", "a1"}));
    EXPECT_EQ(other.calls.size(), 1u);

    // A newly made handler naming the same receiver and method removes the latest equal one.
    point.RemoveLisener(OnPlayerInputEventHandle(&r, &Recorder::a));
    // Removing a pair that was never added changes nothing, even though the receiver itself is
    // registered with another method.
    point.RemoveLisener(OnPlayerInputEventHandle(&other, &Recorder::b));  // never added
    r.calls.clear();
    point.Trigger({2, 0});
    // The order shows which duplicate went: from a, b, a the last one was removed. Had the first
    // gone, the list would read b2, a2.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a2", "b2"}));
    point.Clear();
    r.calls.clear();
    point.Trigger({3, 0});
    EXPECT_TRUE(r.calls.empty());
}

TEST(PlayerInputHandler, AHandlerThatChangesThePointTakesEffectNextTime) {
    PlayerInputHandler point;
    int first = 0, second = 0;
    OnPlayerInputEventHandle late([&second](Vec2) { ++second; });
    // Declared before it is assigned, so that the lambda can refer to the handler that holds it
    // and remove it by that name.
    OnPlayerInputEventHandle self;
    self = OnPlayerInputEventHandle([&](Vec2) {
        ++first;
        point.AddListener(late);
        point.RemoveLisener(self);
    });
    point.AddListener(self);
    // The first raise runs over the list as it stood, so late, added during it, has to wait. By
    // the second raise self is gone and only late runs.
    point.Trigger({});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    point.Trigger({});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// A touch reader in a scene with a canvas whose one image covers the top half of the screen.
class TouchTest : public ::testing::Test {
protected:
    TouchTest() {
        // Screen settings outlive a test, so they are reset here as well as in the destructor.
        engine::ui::Screen::reset();
        engine::ui::Screen::setPixelSize(1080, 1920);
        engine::GameObject* canvas =
            fx.world().create("Canvas", nullptr, std::make_unique<engine::ui::RectTransform>());
        canvas->addComponent<engine::ui::Canvas>();
        canvas->addComponent<engine::ui::GraphicRaycaster>();
        engine::GameObject* panel =
            fx.world().create("Panel", &canvas->transform(), std::make_unique<engine::ui::RectTransform>());
        auto* rt = dynamic_cast<engine::ui::RectTransform*>(&panel->transform());
        // Anchored from half height to the top with no size offset, the panel covers y = 960 to
        // 1920 of the 1920 pixel screen. Touches below 960 are off the UI.
        rt->setAnchors({0, 0.5f}, {1, 1});
        rt->setSizeDelta({0, 0});
        panel->addComponent<engine::ui::Image>();

        input = InputManager::Instance();
        input->OnPlayerTouchBegin().AddListener(
            OnPlayerInputEventHandle([this](Vec2 p) { log.push_back("begin " + text(p)); }));
        input->OnPlayerTouchMove().AddListener(
            OnPlayerInputEventHandle([this](Vec2 p) { log.push_back("move " + text(p)); }));
        input->OnPlayerTouchMovePos().AddListener(
            OnPlayerInputEventHandle([this](Vec2 p) { log.push_back("pos " + text(p)); }));
        input->OnPlayerTouchEnd().AddListener(
            OnPlayerInputEventHandle([this](Vec2 p) { log.push_back("end " + text(p)); }));
        touch = fx.world().create("Touch")->addComponent<PlayerTouch>();
        // Lets the touch reader start before a test sends its first pointer.
        fx.frame();
    }
    ~TouchTest() override { engine::ui::Screen::reset(); }
    // Coordinates are cut to whole numbers, which keeps the expected strings free of decimals.
    static std::string text(Vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }
    engine::Input& in() { return fx.rt->input(); }

    foundation::test::Fixture fx;
    InputManager* input = nullptr;
    PlayerTouch* touch = nullptr;
    std::vector<std::string> log;
};

TEST_F(TouchTest, ADragOffTheUiReportsBeginMovesAndEnd) {
    in().pointerDown(0, {100, 200});
    fx.frame();
    // One movement gives two reports: the offset from the start, 130 - 100 = 30 and 250 - 200 =
    // 50, and then the position itself.
    in().pointerMove(0, {130, 250});
    fx.frame();
    fx.frame();  // stationary: nothing
    in().pointerUp(0, {130, 250});
    fx.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"begin 100,200", "move 30,50", "pos 130,250", "end 130,250"}));
}

TEST_F(TouchTest, ATouchBeginningOnTheUiSendsNothing) {
    // At y = 1500 the touch lies on the panel. Where a touch begins decides its fate, so dragging
    // it to y = 300 later does not bring it back.
    in().pointerDown(0, {500, 1500});
    fx.frame();
    in().pointerMove(0, {500, 300});  // dragged off the UI: still nothing
    fx.frame();
    in().pointerUp(0, {500, 300});
    fx.frame();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(touch->tracking());
}

TEST_F(TouchTest, ASecondFingerSuspendsReports) {
    in().pointerDown(0, {100, 200});
    fx.frame();
    in().pointerDown(1, {400, 400});
    fx.frame();
    // With two fingers down, movement of the first is not reported either.
    in().pointerMove(0, {150, 250});
    fx.frame();
    in().pointerUp(0, {150, 250});
    fx.frame();  // the first finger ends while another is down: no end
    EXPECT_EQ(log, (std::vector<std::string>{"begin 100,200"}));
    // The reader still counts as tracking because the end of the first finger was never reported,
    // and so the remaining finger can carry on.
    EXPECT_TRUE(touch->tracking());
    in().pointerMove(1, {420, 420});
    fx.frame();  // one finger again, and it moves: reported against the first touch's start
    // Only the last entry is checked, the position of the finger that is left.
    EXPECT_EQ(log.back(), "pos 420,420");
}

TEST_F(TouchTest, DisposeClearsThePointsAndTheStickHooksAreCalled) {
    int inits = 0, disposes = 0;
    // The hooks are stored statically and refer to this test's local counters, so they have to be
    // replaced before the test returns.
    InputManager::SetVirtualRocker({[&inits] { ++inits; }, [&disposes] { ++disposes; }});
    // The stick's init hook runs only when Init is asked for the stick.
    input->Init(false);
    EXPECT_EQ(inits, 0);
    input->Init(true);
    EXPECT_EQ(inits, 1);
    input->Dispose();
    EXPECT_EQ(disposes, 1);
    InputManager::SetVirtualRocker({});
    // The touch reader still works after Dispose, but the points have no listeners left, the
    // test's own included.
    in().pointerDown(0, {100, 200});
    fx.frame();
    EXPECT_TRUE(log.empty());
}

// The stick-free path: touches steer a character through the input manager.
TEST_F(TouchTest, PlayerMoveFollowsTheDragAndStopsAtAWall) {
    fx.rt->addSystem<engine::Physics>();
    engine::GameObject* wall = fx.world().create("Wall");
    wall->transform().setPosition({5, 1, 0});
    // Centred at x = 5 and 1 wide, the wall has its near face at x = 4.5.
    wall->addComponent<engine::BoxCollider>()->setSize({1, 4, 10});
    engine::GameObject* hero = fx.world().create("Hero");
    auto* controller = hero->addComponent<CharacterController>();
    fx.frame();

    PlayerMove move;
    // The controller is set before Init, as moving acts on it.
    move.SetCharacterController(controller);
    int started = 0, stopped = 0;
    move.Init(engine::Action<>([&started] { ++started; }), engine::Action<>([&stopped] { ++stopped; }));
    EXPECT_FALSE(move.IsMove());

    in().pointerDown(0, {300, 300});
    fx.frame();
    EXPECT_TRUE(move.IsMove());
    EXPECT_EQ(started, 1);
    in().pointerMove(0, {400, 300});  // right on the screen: world +x
    fx.frame();
    // Sixty frames of 1/30 second give two seconds, enough to reach the wall. The listeners only
    // record the direction; each step is made by the call to Move.
    for (int i = 0; i < 60; ++i) {
        move.Move(false);
        fx.frame();
    }
    const Vec3 p = hero->transform().position();
    EXPECT_NEAR(hero->transform().forward().x, 1, 1e-3);
    // The lower bound proves that the character really travelled up to the wall; the upper one
    // that it stopped at 4.5 - 0.5 = 4, with 0.01 to spare.
    EXPECT_GT(p.x, 3.5f);
    EXPECT_LT(p.x, 4.5f - 0.5f + 0.01f);  // the wall's face minus the radius

    in().pointerUp(0, {400, 300});
    fx.frame();
    EXPECT_FALSE(move.IsMove());
    EXPECT_EQ(stopped, 1);
    // Dispose takes the mover's handlers off the shared points, which would otherwise keep them
    // beyond this local object.
    move.Dispose();
    EXPECT_TRUE(input->OnPlayerTouchBegin().listeners().size() == 1);  // only the test's own
}

TEST_F(TouchTest, AMoverThatNeedNotStopMovesFromInit) {
    engine::GameObject* hero = fx.world().create("Hero");
    PlayerMove move;
    move.SetCharacterController(hero->addComponent<CharacterController>());
    // Set before Init, since Init is where such a mover starts moving.
    move.SetNeedStop(false);
    move.Init({}, {});
    EXPECT_TRUE(move.IsMove());
    in().pointerDown(0, {300, 300});
    fx.frame();
    // Lifting the finger ends the touch but not the movement.
    in().pointerUp(0, {300, 300});
    fx.frame();
    EXPECT_TRUE(move.IsMove());
    move.Move(false);
    // No drag gave a direction, so the step goes along the character's starting forward, +z.
    EXPECT_GT(hero->transform().position().z, 0);
    move.Dispose();
}

TEST(CustomMathfTool, GetRandomIndex) {
    struct Case {
        std::vector<int> weights;
        // Both ends are inclusive, and an end of -1 stands for the last index. A start of 1 with
        // an end of 0 is therefore an empty range and gives 0.
        int start, end;
        std::vector<int> allowed;
    } cases[] = {
        {{0, 3}, 0, -1, {1}},        // the only positive weight, whatever the draw
        {{0, 0, 0}, 0, -1, {0}},     // nothing qualifies
        {{}, 0, -1, {0}},            // empty array
        {{5, 5}, 1, 0, {0}},         // empty range
        {{1, 0, 2}, 0, -1, {0, 2}},  // a zero weight is never picked
        {{4, 4, 4}, 1, 2, {1, 2}},   // inside the range only
        {{4, 4}, 0, 9, {0, 1}},      // an end past the array is its last index
        {{0, 0, 7}, -3, -1, {2}},    // a negative start is the first index
    };
    // A fixed seed makes the draws the same on every run.
    engine::Random::seed(7);
    for (const Case& c : cases) {
        // The result is random, so each case is drawn many times to give a forbidden index the
        // chance to appear.
        for (int i = 0; i < 200; ++i) {
            const int got = CustomMathfTool::GetRandomIndex(c.weights, c.start, c.end);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), got), c.allowed.end())
                << "weights of size " << c.weights.size() << " gave " << got;
        }
    }
}

TEST(CustomMathfTool, ExtremesAndCircles) {
    int same = -1;
    // An empty list gives 0 and also writes 0 to the count, replacing the -1 put there beforehand.
    EXPECT_EQ(CustomMathfTool::GetMax({}, same), 0);
    EXPECT_EQ(same, 0);
    const std::vector<int> list{3, 9, 1, 9, 1, 1};
    // The second argument receives how often the extreme occurs: 9 appears twice in the list and 1
    // three times.
    EXPECT_EQ(CustomMathfTool::GetMax(list, same), 9);
    EXPECT_EQ(same, 2);
    EXPECT_EQ(CustomMathfTool::GetMin(list, same), 1);
    EXPECT_EQ(same, 3);

    // Forward (0, 0, 1) turned by 90 degrees is (1, 0, 0); times the radius 2 and added to the
    // centre (1, 2, 3) this gives (3, 2, 3).
    const Vec3 p = CustomMathfTool::GetOnCirclePos({1, 2, 3}, 90, 2, {0, 0, 1});
    EXPECT_NEAR(p.x, 3, 1e-5);  // forward turned right about up
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
    for (int i = 0; i < 50; ++i) {
        const Vec3 q = CustomMathfTool::RandomInsideCirclePos({0, 5, 0}, 2);
        EXPECT_FLOAT_EQ(q.y, 5);
        // Compares squared distances in the horizontal plane: the radius 2 squared is 4, plus a
        // little for rounding.
        EXPECT_LE(q.x * q.x + q.z * q.z, 4.0001f);
        const Vec3 r = CustomMathfTool::RandomOnCirclePos({0, 0, 0}, 3);
        // Points on the circle must lie at the full radius, where those inside it may be nearer.
        EXPECT_NEAR(glm::length(r), 3, 1e-4);
    }
}

}  // namespace

namespace {

// A world camera at z = -10 looking along +z over a 540 x 960 target, and a full-screen canvas.
TEST(CustomMathfTool, WorldAndUiPointsMeetOnTheScreen) {
    foundation::test::Fixture fx;
    engine::ui::Screen::reset();
    engine::ui::Screen::setPixelSize(540, 960);
    engine::GameObject* camObject = fx.world().create("Camera");
    camObject->transform().setPosition({0, 0, -10});
    auto* cam = camObject->addComponent<engine::Camera>();
    engine::GameObject* canvasObject =
        fx.world().create("Canvas", nullptr, std::make_unique<engine::ui::RectTransform>());
    canvasObject->addComponent<engine::ui::Canvas>();
    // The canvas rectangle gets its size from layout, which the conversions below depend on.
    engine::ui::CanvasRenderer::layoutAll(fx.world());
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&canvasObject->transform());

    // The world origin is the middle of the screen, the canvas's centre.
    const Vec2 centre = CustomMathfTool::WorldToAnchorPosition(*cam, nullptr, {0, 0, 0}, *rect);
    EXPECT_NEAR(centre.x, 0, 1e-2);
    EXPECT_NEAR(centre.y, 0, 1e-2);

    // A world point to the UI and back lands where it started, at its own depth.
    const Vec3 world{1.5f, -2, 0};
    const Vec2 ui = CustomMathfTool::WorldToAnchorPosition(*cam, nullptr, world, *rect);
    // The point lies right of and below the camera's axis, so its signs must carry over to the
    // canvas, where the origin is the centre.
    EXPECT_GT(ui.x, 0);
    EXPECT_LT(ui.y, 0);
    // The last argument is 0 to match world.z; a screen point alone does not fix how far away the
    // world point lies.
    const Vec3 back = CustomMathfTool::UIToWorldPoint(nullptr, *cam, Vec3(ui, 0), 0);
    EXPECT_NEAR(back.x, world.x, 1e-3);
    EXPECT_NEAR(back.y, world.y, 1e-3);
    EXPECT_NEAR(back.z, world.z, 1e-3);

    // A rectangle seen edge-on takes no point.
    canvasObject->transform().setEulerAngles({0, 90, 0});
    EXPECT_EQ(CustomMathfTool::WorldToAnchorPosition(*cam, nullptr, world, *rect), Vec2(0));
    engine::ui::Screen::reset();
}

}  // namespace
