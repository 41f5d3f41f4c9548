// The small scene components of the kits, and the UI root and cameras.
#include "engine/canvas/ScrollRect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "framework/core/ImageEffectUIBlur.h"
#include "framework/core/MainCameraCtrl.h"
#include "framework/ui/EffectClip.h"
#include "framework/ui/GUIHelper.h"
#include "framework/ui/LoadingBlocker.h"
#include "framework/ui/SetActiveEx.h"

#include "../FrameworkFixture.h"

namespace frameworktest {

using namespace TarnFramework;

class KitComponentsTest : public FrameworkFixture {};

// Each Show adds one to a shared count and each plain Hide takes one away; the overlay goes only
// when the count reaches zero. After two Shows the first Hide leaves 1, which is the number in the
// log line.
TEST_F(KitComponentsTest, BlockerRequestsNestAndAForcedHideEndsThemAll) {
    GameObject* overlay = rect("Overlay", nullptr, Vec2(0), Vec2(10, 10));
    GameObject* host = world().create("Blocker");
    host->setActive(false);  // wakes with its overlay set, as a template makes it
    auto* blocker = host->addComponent<ZUP::LoadingBlocker>();
    blocker->_blocker = overlay;
    host->setActive(true);
    EXPECT_EQ(ZUP::LoadingBlocker::Instance(), blocker);
    // The overlay began active, so it is the blocker's waking that hid it.
    EXPECT_FALSE(overlay->activeSelf());
    blocker->Show();
    blocker->Show();
    blocker->Hide(false);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(logged("HideBlocker:1"), 1);
    blocker->Hide(false);
    EXPECT_FALSE(overlay->activeSelf());
    // One Hide too many must leave the count at 0. At -1, the next Show would only bring it back
    // to 0.
    blocker->Hide(false);
    EXPECT_EQ(ZUP::LoadingBlocker::Flag(), 0);
    // A forced hide drops all three requests at once instead of one.
    for (int i = 0; i < 3; ++i) blocker->Show();
    blocker->Hide(true);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(ZUP::LoadingBlocker::Flag(), 0);
}

// Hiding here means moving far away while the object stays active, so its components are not
// disabled. The return depends on the remembered start; three different coordinates would show a
// lost or swapped axis.
TEST_F(KitComponentsTest, HidingByMovingReturnsTheObjectToWhereItStarted) {
    GameObject* go = world().create("Card");
    go->transform().setLocalPosition({3, 4, 5});
    auto* hider = go->addComponent<Plovnik::SetActiveEx>();
    hider->SetActive(false);
    EXPECT_EQ(go->transform().localPosition(), Vec3(10000, 10000, 0));
    EXPECT_TRUE(go->activeSelf());
    hider->SetActive(true);
    EXPECT_EQ(go->transform().localPosition(), Vec3(3, 4, 5));
}

TEST_F(KitComponentsTest, AnEffectClipTellsItsMaterialTheScrollViewsAreaOnlyWhenItHasOne) {
    GameObject* scroll = rect("Scroll", nullptr, Vec2(0), Vec2(400, 200));
    scroll->addComponent<ScrollRect>();
    // This image gets a clip but no material is set on it, and the frame below has to get by with
    // that.
    Image* plain = image("Plain", &scroll->transform(), Vec2(0), Vec2(10, 10));
    plain->gameObject().addComponent<UI::EffectClip>();
    Image* clipped = image("Clipped", &scroll->transform(), Vec2(0), Vec2(10, 10));
    auto material = UiMaterial::create("UI/Default");
    ASSERT_NE(material, nullptr);
    clipped->setMaterial(material);
    auto* clip = clipped->gameObject().addComponent<UI::EffectClip>();
    frame();
    EXPECT_TRUE(material->vectors.count("_Area"));
    const Vec3 centre = rectOf(scroll)->position();
    EXPECT_EQ(material->getVector("_Area"), clip->CalculateArea(centre));
    const Vec4 area = material->getVector("_Area");
    // The vector holds the low corner in x and y and the high corner in z and w, so the
    // differences give the scroll view's 400 by 200, not the image's 10 by 10.
    EXPECT_FLOAT_EQ(area.z - area.x, 400);
    EXPECT_FLOAT_EQ(area.w - area.y, 200);
}

TEST_F(KitComponentsTest, TheRootIsFoundOrMadeOnceAndTheCamerasAreMadeOnce) {
    GameObject* own = world().create("OwnRoot");
    own->setTag("UIRoot");
    GameObject* canvas = world().create("Canvas", &own->transform(), std::make_unique<RectTransform>());
    canvas->addComponent<Canvas>();
    // The tag marks the outer object, but what comes back is the canvas below it.
    EXPECT_EQ(GUIHelper::GetUIRootObj(), canvas);
    EXPECT_EQ(GUIHelper::GetUICamera(), nullptr);  // the root has none
    // A tagged root was found, so the template must not have been made as well.
    EXPECT_EQ(world().find("VuxiRoot"), nullptr);

    Camera* main = GUIHelper::GetMainCamera();
    ASSERT_NE(main, nullptr);
    // The first call makes the camera and the second has to find the same one; the root count
    // below would show a duplicate.
    EXPECT_EQ(GUIHelper::GetMainCamera(), main);
    EXPECT_EQ(main->gameObject().tag(), "MainCamera");
    EXPECT_EQ(main->cullingMask(), GUIHelper::DefaultSceneCullMask());
    EXPECT_NE(main->getComponent<MainCameraCtrl>(), nullptr);
    int roots = 0;
    for (GameObject* r : world().roots()) roots += r->name() == "Main Camera Root";
    EXPECT_EQ(roots, 1);

    // Moved before the effect camera is asked for, so one left at a default place would not match.
    main->transform().setPosition({4, 5, 6});
    EXPECT_EQ(GUIHelper::GetEffectCamera()->transform().position(), Vec3(4, 5, 6));
    EXPECT_FALSE(GUIHelper::GetEffectCamera()->enabled());
    EXPECT_NE(GUIHelper::GetEffectCameraObj()->getComponent<ImageEffectUIBlur>(), nullptr);

    // The project has no "Terrain", "SmallBuilding", "Sky" or "Grass" layer: they add nothing.
    EXPECT_EQ(GUIHelper::DefaultSceneCullMask(), Layers::mask({"Default", "Water", "Building", "Ground"}));
}

TEST_F(KitComponentsTest, WithoutATaggedRootTheTemplateIsMadeWithItsCanvasAndCamera) {
    ASSERT_NE(GUIHelper::GetUIRoot(), nullptr);
    ASSERT_NE(GUIHelper::GetUICamera(), nullptr);
    EXPECT_EQ(GUIHelper::GetUIRootObj()->name(), "Canvas");
    // Called again just for its side effect: a second template would raise the count below to 2.
    GUIHelper::GetUIRootObj();
    int made = 0;
    for (GameObject* r : world().roots()) made += r->name() == "VuxiRoot";
    EXPECT_EQ(made, 1);
}

// FinalTexture() is a getter with consequences: it opens the blur, and the main camera then goes
// off. Whoever reads it must later write null, or the main camera stays off.
TEST_F(KitComponentsTest, ReadingTheBlurOpensItAndSwitchesTheMainCameraOffUntilItIsWrittenNull) {
    Camera* main = GUIHelper::GetMainCamera();
    auto* blur = GUIHelper::GetEffectCameraObj()->getComponent<ImageEffectUIBlur>();
    blur->FinalTexture();
    EXPECT_TRUE(blur->IsOpen());
    EXPECT_TRUE(main->enabled());
    // The camera is still on right after the read and goes off somewhere within these five frames
    // of 0.05 each, so a check straight after the read would fail.
    for (int i = 0; i < 5; ++i) frame(0.05);
    EXPECT_FALSE(main->enabled());
    blur->SetFinalTexture(nullptr);
    // Writing null takes effect at once, with no frame in between.
    EXPECT_TRUE(main->enabled());
    EXPECT_FALSE(blur->IsOpen());
}

}  // namespace frameworktest
