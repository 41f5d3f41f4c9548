/*
 * Builds objects and scenes from JSON and checks that references, nested templates, overrides,
 * styles and live copies come out right, and that bad content is logged and skipped. The fixture
 * registers its component types before anything is built and gathers error lines, which the
 * successful template builds must leave empty. The scene tests then step a load frame by frame:
 * reading takes progress to 0.9, and activation swaps the scene and completes it.
 */
#include "../Fixture.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

class Aimer : public Component {
    RF_COMPONENT(Aimer, Component)
public:
    // These names are the keys that templates use to set the fields; a key outside the list, such
    // as "sped", is reported as unknown.
    static void describe(Fields<Aimer>& f) {
        f("target", &Aimer::target)("barrel", &Aimer::barrel)("speed", &Aimer::speed)("label", &Aimer::label);
    }
    ObjectRef target;
    Ref<Transform> barrel;
    float speed = 1;
    std::string label;
    bool sawTargetInAwake = false;

protected:
    // Recorded at this moment because a look after instantiate returns could not tell whether the
    // reference was set before or after awake.
    void awake() override { sawTargetInAwake = static_cast<bool>(target); }
};

class Keeper : public Component {
    RF_COMPONENT(Keeper, Component)
protected:
    // Takes the object out of the scene as soon as it wakes, so the next load leaves it standing.
    void awake() override { World::current()->dontDestroyOnLoad(&gameObject()); }
};

class TemplateTest : public ::testing::Test, public test::RuntimeFixture {
protected:
    TemplateTest() {
        // Has to happen before a template naming these types is built, since an unregistered type
        // is reported as an unknown component.
        rt->registry().add<Aimer>();
        rt->registry().add<Keeper>();
        // The former listener is kept and put back by the destructor, because this one captures
        // the fixture and must not outlive it.
        previous_ = Log::setListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~TemplateTest() override { Log::setListener(previous_); }
    std::vector<std::string> errors;

private:
    Log::Listener previous_;
};

TEST_F(TemplateTest, InnerReferencesAreSetBeforeAwake) {
    GameObject* t = instantiate("scene/Turret");
    ASSERT_NE(t, nullptr);
    auto* aimer = t->getComponent<Aimer>();
    ASSERT_NE(aimer, nullptr);
    EXPECT_TRUE(aimer->sawTargetInAwake);
    EXPECT_EQ(aimer->target.get(), &t->transform().find("Barrel/Muzzle")->gameObject());
    EXPECT_EQ(aimer->barrel.get(), t->transform().find("Barrel"));
    EXPECT_FLOAT_EQ(aimer->target->transform().position().z, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TemplateTest, NestedTemplatesTakeOverridesPatchesStylesAndScopedIds) {
    GameObject* b = instantiate("scene/Battery");
    ASSERT_NE(b, nullptr);
    Transform* left = b->transform().find("Left");
    Transform* right = b->transform().find("Right");
    ASSERT_TRUE(left && right);
    EXPECT_FLOAT_EQ(left->position().x, -3);
    EXPECT_FLOAT_EQ(left->gameObject().getComponent<Aimer>()->speed, 5)
        << "override changes the existing component";
    EXPECT_EQ(left->gameObject().getComponents<Aimer>().size(), 1u);
    EXPECT_FLOAT_EQ(left->find("Barrel/Muzzle")->localPosition().z, 4) << "patched";
    EXPECT_FLOAT_EQ(right->find("Barrel/Muzzle")->localPosition().z, 2) << "the other copy is untouched";
    auto* watcher = b->transform().find("Watcher")->gameObject().getComponent<Aimer>();
    EXPECT_EQ(watcher->target.get(), &left->find("Barrel/Muzzle")->gameObject())
        << "id inside a nested template";
    EXPECT_EQ(watcher->barrel.get(), right->find("Barrel")) << "path below a nested template";
    EXPECT_FLOAT_EQ(watcher->speed, 9) << "from the style of a style";
    EXPECT_EQ(watcher->label, "base") << "a style is laid under the one that names it";
    // The first error is read only when the check fails, and in that case the list has one.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TemplateTest, CopyPointsInsideItselfAndOutsideStaysOutside) {
    GameObject* outside = world().create("Outside");
    GameObject* t = instantiate("scene/Turret");
    // Points one reference outside the turret while target still points inside it, so a single
    // copy exercises both rules.
    t->getComponent<Aimer>()->barrel = Ref<Transform>(&outside->transform());
    t->transform().setPosition({5, 0, 0});
    GameObject* copy = instantiate(*t);
    ASSERT_NE(copy, nullptr);
    auto* a = copy->getComponent<Aimer>();
    EXPECT_EQ(a->target.get(), &copy->transform().find("Barrel/Muzzle")->gameObject());
    EXPECT_NE(a->target.get(), t->getComponent<Aimer>()->target.get());
    EXPECT_EQ(a->barrel.get(), &outside->transform());
    // The position was set after the turret was built, so a 5 here shows that the live object is
    // copied and its template is not read again. A speed of 2 also differs from the class default
    // of 1.
    EXPECT_FLOAT_EQ(copy->transform().position().x, 5);
    EXPECT_FLOAT_EQ(a->speed, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TemplateTest, BadContentIsReportedWithFileAndPlaceAndSkipped) {
    // Pairs a faulty template with text that the error must contain.
    struct Case {
        const char* json;
        const char* expect;
    };
    const Case cases[] = {
        {R"({"name":"a","components":[{"type":"Nope"}]})", "/components/0: unknown component 'Nope'"},
        {R"({"name":"a","components":[{"type":"Aimer","sped":3}]})",
         "/components/0/sped: unknown field 'sped'"},
        {R"({"name":"a","components":[{"type":"Aimer","speed":"fast"}]})",
         "/components/0/speed: expected a number"},
        {R"({"name":"a","components":[{"type":"Aimer","target":"@ghost"}]})",
         "reference '@ghost' names no object"},
        {R"({"name":"a","id":"me","components":[{"type":"Aimer","barrel":"@me/None"}]})", "names no object"},
        {R"({"name":"a","children":[{"template":"scene/Missing"}]})",
         "/children/0/template: template 'scene/Missing'"},
        {R"({"name":"a","layer":"NoSuchLayer"})", "/layer: unknown layer"},
        {R"({"name":"a","colour":1})", "/colour: unknown key 'colour'"},
    };
    for (const auto& c : cases) {
        // Without this an error left by an earlier case could satisfy the search.
        errors.clear();
        GameObject* o = TemplateBuilder(rt->assets(), rt->registry())
                            .instantiate(nlohmann::json::parse(c.json), "bad.json");
        // The faulty part is dropped but the object is still made; only a template that cannot be
        // found at all gives null, as checked at the end.
        ASSERT_NE(o, nullptr) << c.json;
        // One and the same line must hold both the file name and the expected text; further errors
        // do not matter.
        const bool reported = std::any_of(errors.begin(), errors.end(), [&c](const std::string& e) {
            return e.find("bad.json") != std::string::npos && e.find(c.expect) != std::string::npos;
        });
        EXPECT_TRUE(reported) << c.json << " gave " << (errors.empty() ? "nothing" : errors.front());
    }
    errors.clear();
    EXPECT_EQ(instantiate("scene/NotThere"), nullptr);
    ASSERT_FALSE(errors.empty());
}

TEST_F(TemplateTest, AsyncSceneLoadReportsProgressAndKeepsSurvivors) {
    ASSERT_TRUE(rt->scenes().load("Scenes/First"));
    ASSERT_NE(world().find("Ground"), nullptr);
    auto op = rt->scenes().loadAsync("Scenes/Second");
    // Set before any frame runs, so the load cannot activate before the test has seen it waiting.
    op->allowSceneActivation = false;
    float last = 0;
    // The limit of 500 rounds ends the wait if the load gets stuck, and the check for 0.9 after
    // the loop then fails instead of the test hanging.
    for (int i = 0; i < 500 && op->progress() < 0.9f; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the file is read on a worker
        frame();
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    frames(3);
    EXPECT_FALSE(op->isDone()) << "held at 0.9 until activation is allowed";
    EXPECT_NE(world().find("Ground"), nullptr);
    bool completed = false;
    Trackable owner;
    op->completed.add(Action<>(owner, [&] { completed = true; }));
    op->allowSceneActivation = true;
    // The read is already done, so one frame is enough to activate the scene, finish the operation
    // and call the listener.
    frame();
    EXPECT_TRUE(op->isDone() && completed);
    EXPECT_FLOAT_EQ(op->progress(), 1);
    EXPECT_EQ(world().find("Ground"), nullptr);
    EXPECT_NE(world().find("Hill"), nullptr);
    EXPECT_NE(world().find("Keeper"), nullptr) << "kept across loads";
    EXPECT_EQ(rt->scenes().activeSceneName(), "Scenes/Second");
    // A scene that does not exist fails at once, without a frame, and leaves the current scene and
    // its objects in place.
    auto missing = rt->scenes().loadAsync("Scenes/Nowhere");
    EXPECT_TRUE(missing->isDone() && missing->failed());
    EXPECT_NE(world().find("Hill"), nullptr);
}

TEST_F(TemplateTest, WaitingForReadsLoadsInAFixedNumberOfFrames) {
    // From here the frame itself waits for the worker, so no sleeping is needed and each load
    // takes two frames: the first ends at 0.9 and the second activates the scene.
    rt->scenes().setWaitForReads(true);
    for (const char* path : {"Scenes/Second", "Scenes/First"}) {
        auto op = rt->scenes().loadAsync(path);
        frame();
        EXPECT_FLOAT_EQ(op->progress(), 0.9f) << "read in the first frame, however slow the worker";
        EXPECT_FALSE(op->isDone());
        frame();
        EXPECT_TRUE(op->isDone() && !op->failed());
        EXPECT_EQ(rt->scenes().activeSceneName(), path);
    }
}

}  // namespace
}  // namespace engine
