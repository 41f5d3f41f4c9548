// Field injection by object name over a panel tree.
#include "framework/ui/AutoInject.h"

#include "../FrameworkFixture.h"

namespace frameworktest {

using namespace TarnFramework;

// Targets for the injection: a game object, a component by raw pointer, and one by Ref. The count
// starts at 7 so that any write to it would show.
struct Injected {
    GameObject* root = nullptr;
    GameObject* named = nullptr;
    Transform* item = nullptr;
    Ref<Image> itemImage;
    Image* missing = nullptr;
    int count = 7;
    // One inner list for each field, holding that field's attributes. The last entry is of another
    // kind: its name "Item" does exist in the tree, yet count must stay as it is.
    static std::vector<std::vector<AutoInjectAttribute>> InjectFields() {
        return {{AutoInjectAttribute::Field("", &Injected::root)},
                {AutoInjectAttribute::Field("Panel", &Injected::named)},
                {AutoInjectAttribute::Field("Item", &Injected::item)},
                {AutoInjectAttribute::Field("Item", &Injected::itemImage)},
                {AutoInjectAttribute::Field("Nowhere", &Injected::missing)},
                {AutoInjectAttribute::Other("Item", &Injected::count)}};
    }
};

struct Twice {
    GameObject* target = nullptr;
    // Two attributes on a single field, which draws a warning and lets the last one win.
    static std::vector<std::vector<AutoInjectAttribute>> InjectFields() {
        return {{AutoInjectAttribute::Field("A", &Twice::target),
                 AutoInjectAttribute::Field("B", &Twice::target)}};
    }
};

struct Unmarked {
    static std::vector<std::vector<AutoInjectAttribute>> InjectFields() { return {}; }
};

class AutoInjectTest : public FrameworkFixture {};

// The walk finishes First's whole subtree before its sibling: First, Item, Panel, then the second
// Item. That is why the later Item wins; going level by level would end on the deep one.
TEST_F(AutoInjectTest, NamesBindTheLastVisitedObjectAndAnEmptyNameTheRoot) {
    GameObject* panel = rect("Panel", nullptr, Vec2(0), Vec2(100, 100));
    GameObject* first = rect("First", &panel->transform(), Vec2(0), Vec2(10, 10));
    GameObject* deep = rect("Item", &first->transform(), Vec2(0), Vec2(10, 10));
    GameObject* inner = rect("Panel", &first->transform(), Vec2(0), Vec2(10, 10));
    GameObject* later = rect("Item", &panel->transform(), Vec2(0), Vec2(10, 10));
    later->addComponent<Image>();
    (void)deep;
    Injected obj;
    AutoInject::Inject(panel, &obj);
    EXPECT_EQ(obj.root, panel);
    EXPECT_EQ(obj.named, inner);  // the root's own name binds a descendant, never the root
    EXPECT_EQ(obj.item, &later->transform());
    EXPECT_EQ(obj.itemImage.get(), later->getComponent<Image>());
    EXPECT_EQ(obj.missing, nullptr);
    EXPECT_EQ(obj.count, 7);

    Twice twice;
    // No object is called "A", so keeping the first attribute would leave the target null.
    rect("B", &panel->transform(), Vec2(0), Vec2(10, 10));
    AutoInject::Inject(panel, &twice);
    EXPECT_EQ(logged("自动注入只能标记一次，重复的会取最后一次", LogLevel::Warning), 1);
    EXPECT_EQ(twice.target->name(), "B");

    Injected untouched;
    AutoInject::Inject<Injected>(nullptr, &untouched);
    // A bare nullptr gives the compiler no type to deduce, hence the explicit argument.
    AutoInject::Inject<Injected>(panel, nullptr);
    EXPECT_EQ(untouched.root, nullptr);
    int visited = 0;
    Unmarked none;
    AutoInject::Inject(panel, &none);
    AutoInject::ScanAllChild(panel, [&](GameObject&) { ++visited; });
    // Panel, First, Item, the inner Panel, the second Item and B: the scan counts its starting
    // object too.
    EXPECT_EQ(visited, 6);
}

}  // namespace frameworktest
