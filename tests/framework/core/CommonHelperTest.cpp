// The framework's helpers and facade: texts, versions, files, typing, lookups and backdrops.
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "foundation/FrameworkTimer.h"
#include "framework/core/CommonHelper.h"
#include "framework/core/CommonUtil.h"
#include "framework/ui/SorterTag.h"

#include "../FrameworkFixture.h"

#include <filesystem>
#include <fstream>

namespace frameworktest {

using namespace TarnFramework;

class CommonHelperTest : public FrameworkFixture {};

// Needs no runtime, so it is a plain TEST. It has a suite name of its own because GoogleTest
// doesn't allow TEST and TEST_F to share one.
TEST(CommonHelperTexts, ByteSizesAndVersionsReadAsTheyShould) {
    // The unit is picked before rounding: 1048575 is one byte short of a megabyte, so it stays in
    // KB and is then rounded to 1024.00.
    const std::vector<std::pair<long long, std::string>> bytes = {
        {1023, "1023B"}, {1024, "1.00KB"}, {1048575, "1024.00KB"}, {1048576, "1.00MB"}};
    for (const auto& [n, text] : bytes) EXPECT_EQ(CommonHelper::FormatByte(n), text);
    EXPECT_EQ(CommonHelper::FormatKB(1023.5f), "1023.50KB");
    EXPECT_EQ(CommonHelper::FormatKB(2048), "2.00MB");
    // Parts are compared as numbers, so 10 beats 9. A text comparison would order these the other
    // way.
    EXPECT_EQ(CommonHelper::CompareVersion("1.10", "1.9"), 1);
    // Only the parts both versions have are compared, so the extra .5 doesn't count and the two
    // are equal. In the next case 2 against 3 decides before the extra part matters.
    EXPECT_EQ(CommonHelper::CompareVersion("1.2", "1.2.5"), 0);
    EXPECT_EQ(CommonHelper::CompareVersion("1.2.0", "1.3"), -1);
    const std::vector<std::string> list{"a", "b"};
    const std::string key = "b";
    EXPECT_TRUE(CommonHelper::IsArrayContainString(&key, &list));
    // A null key is a plain "not found".
    EXPECT_FALSE(CommonHelper::IsArrayContainString(nullptr, &list));
}

TEST_F(CommonHelperTest, VersionsLiveInThePreferencesAndTheUpdateFallsBackToThePackage) {
    // Nothing is stored yet, neither an update nor a package version, so the text is empty.
    EXPECT_EQ(CommonHelper::HotUpdateVersion(), "");
    CommonHelper::SetPackageVersion("2.4.1");
    // Only the package version is set, and the update version falls back to it until it gets a
    // value of its own.
    EXPECT_EQ(CommonHelper::HotUpdateVersion(), "2.4.1");
    EXPECT_EQ(CommonHelper::PackageVersionInt(), (std::vector<int>{2, 4, 1}));
    CommonHelper::SetHotUpdateVersion("2.5.0");
    EXPECT_EQ(CommonHelper::HotUpdateVersionInt(), (std::vector<int>{2, 5, 0}));
    // This is the preference key that SetHotUpdateVersion writes, so renaming it would lose
    // versions already stored.
    EXPECT_TRUE(CommonHelper::IsValueEqualPrefs("__CURRENT_VERSION__", "2.5.0"));
    EXPECT_EQ(logged("IsValueEqualPrefs, key:__CURRENT_VERSION__, val:2.5.0, compare val:2.5.0"), 1);
}

TEST_F(CommonHelperTest, AFileInAMissingFolderMakesTheFolderAndIsNotThere) {
    const auto dir = std::filesystem::temp_directory_path() / ("fw-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const auto file = dir / "sub" / "a.txt";
    // The check has a side effect: it creates the missing parent folder, though it still answers
    // false. The write below relies on that, since ofstream makes no folders.
    EXPECT_FALSE(CommonHelper::CheckLocalFileExist(file.string()));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "sub"));
    std::ofstream(file) << "x";
    EXPECT_TRUE(CommonHelper::CheckLocalFileExist(file.string()));
    EXPECT_FALSE(CommonHelper::CheckLocalFileExist(""));
    std::filesystem::remove_all(dir);
}

TEST_F(CommonHelperTest, TheTyperShowsOneMoreCharacterEachTickAndEndsOnTheLast) {
    auto* text = rect("Line", nullptr, Vec2(0), Vec2(100, 40))->addComponent<Text>();
    std::vector<std::string> shown;
    int completed = 0;
    // The callback records the full text itself. It runs during the third tick, so completed is
    // already 1 when the loop gets to its own push, and "abc" is listed once.
    CommonHelper::TextTyperEffect(text, "abc", 0.1f, [&] {
        shown.push_back(text->text());
        ++completed;
    });
    auto& timers = TimerManager::Instance();
    // Both clocks must advance: the frame moves game time on and Update then fires the timers that
    // are due.
    auto tick = [&] {
        frame(0.1);  // the framework's timers run on game time
        timers.Update(0.1f);
    };
    for (int i = 0; i < 3; ++i) {
        tick();
        if (completed == 0) shown.push_back(text->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "ab", "abc"}));
    EXPECT_EQ(completed, 1);
    // One tick more shows that the timer stopped and doesn't complete twice.
    tick();
    EXPECT_EQ(completed, 1);
}

TEST_F(CommonHelperTest, ChildrenAreFoundByNameAndPathAndComponentsByTypeName) {
    GameObject* root = rect("Root", nullptr, Vec2(0), Vec2(100, 100));
    GameObject* a = rect("A", &root->transform(), Vec2(0), Vec2(10, 10));
    GameObject* b = rect("B", &a->transform(), Vec2(0), Vec2(10, 10));
    b->setActive(false);
    a->addComponent<Image>();
    // B is inactive, and lookups by path or by name must still find it.
    EXPECT_EQ(CommonUtil::FindChildByPath(root, "A/B"), b);
    EXPECT_EQ(CommonUtil::FindChildByPath(root, "."), root);
    // An element made without a parent sits under the canvas, so ".." from Root leads there. The
    // canvas has no parent, which gives null without a warning.
    EXPECT_EQ(CommonUtil::FindChildByPath(root, ".."), &canvasObject_->transform().gameObject());
    EXPECT_EQ(CommonUtil::FindChildByPath(canvasObject_, ".."), nullptr);
    EXPECT_EQ(logged("FindChildByPath"), 0);
    EXPECT_EQ(CommonUtil::FindChildByPath(nullptr, "A"), nullptr);
    EXPECT_EQ(logged("FindChildByPath方法传入的根节点为空！", LogLevel::Warning), 1);
    EXPECT_EQ(CommonUtil::GetGameObjectByName(root, "B"), b);

    const auto entries = CommonUtil::GetComponentsInChildren(root, "Image", false);
    // One entry for each object, in the order Root, A, B, with null where there is no Image.
    // Callers must check each entry before use.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], nullptr);
    EXPECT_EQ(entries[1], a->getComponent<Image>());
    EXPECT_EQ(entries[2], nullptr);
    // A base type's name matches too: asking for Graphic finds the Image.
    EXPECT_EQ(CommonUtil::GetComponentByPath(root, "A", "Graphic"), a->getComponent<Image>());
    EXPECT_EQ(CommonUtil::GetComponentByPath(root, "A/B", "Image"), nullptr);
    EXPECT_EQ(logged("没有在路径:A/B上找到组件:Image!", LogLevel::Warning), 1);

    EXPECT_EQ(CommonUtil::GetChild(root, 0), a);
    // An index past the end or below zero gives null.
    EXPECT_EQ(CommonUtil::GetChild(root, 5), nullptr);
    EXPECT_EQ(CommonUtil::GetChild(root, -1), nullptr);
    EXPECT_EQ(CommonUtil::ChildCount(nullptr), 0);
    // A has one child, B, but it is inactive and so isn't counted.
    EXPECT_EQ(CommonUtil::ActivedChildCount(&a->transform()), 0);
}

TEST_F(CommonHelperTest, CustomComponentsAreAlwaysNewAndSingleOnesAreReused) {
    GameObject* go = rect("Go", nullptr, Vec2(0), Vec2(10, 10));
    auto* first = CommonUtil::AddCustomComponent(go, "SorterTag");
    auto* second = CommonUtil::AddCustomComponent(go, "SorterTag");
    EXPECT_NE(first, second);
    // With two tags on the object, the single form returns the first and adds nothing.
    EXPECT_EQ(CommonUtil::AddSingleComponent(go, "SorterTag"), first);
    EXPECT_EQ(go->getComponents<SorterTag>().size(), 2u);
    // A type name this helper doesn't handle adds nothing and logs a warning.
    EXPECT_EQ(CommonUtil::AddCustomComponent(go, "Rigidbody"), nullptr);
    EXPECT_EQ(logged("期望添加的类型Rigidbody未做处理!", LogLevel::Warning), 1);
    EXPECT_EQ(CommonUtil::AddSingleComponent(nullptr, "Image"), nullptr);
    EXPECT_EQ(logged("要添加组件的物体为空！", LogLevel::Warning), 1);
}

TEST_F(CommonHelperTest, UsableAssetsAreLiveOnesAndOtherKindsOfValueAreRefused) {
    GameObject* go = world().create("Live");
    const ObjectRef ref(go);
    // True means usable here: a live object or a non-empty pointer. An empty value or a destroyed
    // object gives false, so read the result with care at call sites.
    EXPECT_TRUE(CommonUtil::IsNull(std::any(ref)));
    EXPECT_FALSE(CommonUtil::IsNull(std::any()));
    EXPECT_TRUE(CommonUtil::IsNull(std::any(std::shared_ptr<void>(std::make_shared<int>(1)))));
    world().destroy(go);
    frame();
    EXPECT_FALSE(CommonUtil::IsNull(std::any(ref)));
    // A value of some other kind throws and is not answered with false.
    EXPECT_THROW(CommonUtil::IsNull(std::any(std::string("text"))), std::invalid_argument);
}

TEST_F(CommonHelperTest, AMaskIsMadeOnceAndShownAgainAndBackdropsStretchBehindThePanel) {
    GameObject* panel = rect("Panel", nullptr, Vec2(0), Vec2(300, 300));
    rect("Content", &panel->transform(), Vec2(0), Vec2(10, 10));
    CommonUtil::ShowUIMask(panel, "Panel");
    GameObject* mask = CommonUtil::FindChildByPath(panel, "mask_Panel");
    ASSERT_NE(mask, nullptr);
    // The mask must be the first child, because siblings are drawn in order and it belongs behind
    // the panel's content.
    EXPECT_EQ(panel->transform().child(0), &mask->transform());
    EXPECT_FLOAT_EQ(mask->getComponent<Image>()->color().w, 125.0f / 255);
    EXPECT_EQ(rectOf(mask)->anchorMax(), Vec2(1));
    mask->setActive(false);
    // The second call finds the hidden mask by its name and shows it again. The panel keeps two
    // children, Content and one mask.
    CommonUtil::ShowUIMask(panel, "Panel");
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_EQ(panel->transform().childCount(), 2u);
}

TEST_F(CommonHelperTest, TextResourcesComeAsBytesAndMissingOnesAsNothing) {
    auto bytes = CommonUtil::LoadTextWithBytes("Framework/UIResources");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_NE(std::string(bytes->begin(), bytes->end()).find("\"100\": \"Framework/UI/UILogin\""),
              std::string::npos);
    // A missing resource gives no value, so it can't be mistaken for an empty text.
    EXPECT_FALSE(CommonUtil::LoadTextWithBytes("Framework/Nowhere").has_value());
}

TEST_F(CommonHelperTest, AButtonMessageReplacesTheCodeListenersAndReportsWhatIsMissing) {
    Button* b = button("Ok", nullptr, Vec2(0));
    int old = 0;
    GameObject* seen = nullptr;
    b->onClick.add([&] { ++old; });
    // Listeners added in code earlier are removed, which is why old stays 0 after the press.
    CommonHelper::AddBtnMsg(&b->gameObject(), CommonHelper::ButtonCallback([&](GameObject* g) { seen = g; }));
    b->press();
    EXPECT_EQ(old, 0);
    EXPECT_EQ(seen, &b->gameObject());
    // A null object and an object without a Button each get their own warning, and neither call
    // throws.
    CommonHelper::AddBtnMsg(nullptr, {});
    CommonHelper::AddBtnMsg(world().create("Plain"), {});
    EXPECT_EQ(logged("ButtonObj为空！", LogLevel::Warning), 1);
    EXPECT_EQ(logged("该按钮没有挂载button组件！", LogLevel::Warning), 1);
}

}  // namespace frameworktest
