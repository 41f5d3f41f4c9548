// The completion window of build mode pays its reward exactly once: when the coins land, and
// also when their flight is cut short by the page going, or when the window shows again in its
// all-complete form before they land.
#include "ScreenFixture.h"

#include "engine/canvas/EventSystem.h"
#include "game/config/BuildingMgr.h"
#include "game/config/ShopGoodsMgr.h"
#include "game/player/PlayerMgr.h"
#include "platform/DesktopSdk.h"
#include "screens/build/UIBuidlCompleteWindow.h"
#include "screens/build/UIBuildingPage.h"
#include "screens/build/UIChangeBuildWindow.h"
#include "screens/build/UIChangeBuildWindowItem.h"
#include "ui/LanguageCtrl.h"
#include "ui/MyButton.h"
#include "ui/UIController.h"
#include "ui/UIPrefabPath.h"

namespace screens_test {

using namespace Ruinfield;
using UIFramework::UIController;
using UIFramework::UIPrefabPath;

// Puts the building page in place of the fixture's host page. The configuration of buildings and
// goods is loaded before the page opens and released again in reverse order.
class BuildWindowsTest : public ScreenFixture {
protected:
    BuildWindowsTest() {
        BuildingMgr::Instance().Init();
        ShopGoodsMgr::Instance().Init();
        UIController* ui = UIController::Instance();
        ui->ClosePage<HostPage>();
        page = ui->OpenPage<UIBuildingPage>(UIPrefabPath::UI_BuildingPage);
        wait(0.5);
    }
    ~BuildWindowsTest() override {
        ShopGoodsMgr::Release();
        BuildingMgr::Release();
    }
    // The id travels as an int inside std::any, so the window has to take it out as exactly that
    // type.
    UIBuidlCompleteWindow* open(int buildingId) {
        auto* w = UIController::Instance()->OpenWindow<UIBuidlCompleteWindow>(
            UIPrefabPath::UI_BuidlCompleteWindow, std::any(buildingId), false, true);
        wait(0.5);
        return w;
    }
    // Compares the x part of the balance alone, which is enough for the amounts here: 10000, 20000
    // and 150000.
    double money() const { return PlayerMgr::Instance().Money().x; }

    UIBuildingPage* page = nullptr;
};

TEST_F(BuildWindowsTest, TheRewardIsPaidWhenTheCoinsLandAndOnlyThen) {
    ASSERT_NE(page, nullptr);
    UIBuidlCompleteWindow* w = open(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Money(), Long2(10000));
    w->OnConfirmBtnClick();
    w->OnConfirmBtnClick();  // a second press while it closes
    // Nothing is credited at the press, since the coins are still in the air. Four seconds later
    // it is 10000 and not 20000, so the second press started no second flight.
    EXPECT_EQ(money(), 0);
    wait(4);
    EXPECT_EQ(money(), 10000);
    // Long enough for the parked window to be destroyed, which must not pay out a flight that has
    // already landed.
    wait(12);  // the parked window goes
    EXPECT_EQ(money(), 10000);
}

TEST_F(BuildWindowsTest, AFlightCutShortByLeavingThePageStillPaysOnce) {
    UIBuidlCompleteWindow* w = open(2);
    ASSERT_NE(w, nullptr);
    w->OnConfirmBtnClick();
    // Closes the page in the same frame as the press, before a single coin can land.
    UIController::Instance()->ClosePage<UIBuildingPage>();
    wait(4);
    EXPECT_EQ(money(), 20000);
}

TEST_F(BuildWindowsTest, TheAllCompleteFormShownBeforeTheCoinsLandPaysTheLastRewardOnce) {
    UIBuidlCompleteWindow* w = open(BuildingMgr::Instance().GetLastBuildingId());
    ASSERT_NE(w, nullptr);
    w->OnConfirmBtnClick();
    // One frame is enough for the window to come back in its all-complete form, long before the
    // four seconds in which coins land.
    frame();
    auto* again = dynamic_cast<UIBuidlCompleteWindow*>(UIController::Instance()->ActiveUIPanel());
    ASSERT_NE(again, nullptr);
    // Building 0 marks the all-complete form, which has no reward of its own. The 150000 at the
    // end is therefore the last building's reward, still owed when the window changed.
    EXPECT_EQ(again->BuildingId(), 0);
    EXPECT_EQ(again->Money(), Long2::zero);
    wait(0.5);
    again->OnConfirmBtnClick();
    wait(4);
    EXPECT_EQ(money(), 150000);
    // Leaving the page pays out a flight cut short, so it is done here once more to show that
    // nothing is left to pay.
    UIController::Instance()->ClosePage<UIBuildingPage>();
    wait(1);
    EXPECT_EQ(money(), 150000);
}

// Return, the page's back key, leaves build mode alone with any of its buttons selected (a tap
// leaves it so): it neither opens the choice window nor asks for a video.
TEST_F(BuildWindowsTest, ReturnLeavesAloneWhateverButtonIsSelected) {
    UIController* ui = UIController::Instance();
    const std::size_t count = page->gameObject().getComponentsInChildren<UIFramework::MyButton>().size();
    // Keeps the test from passing with few or no buttons to try.
    ASSERT_GE(count, 3u);
    for (std::size_t i = 0; i < count; ++i) {
        // The first round uses the page opened by the fixture. Return closed it in the round
        // before, so later rounds open it again.
        if (i > 0) {
            page = ui->OpenPage<UIBuildingPage>(UIPrefabPath::UI_BuildingPage);
            wait(0.5);
        }
        ASSERT_EQ(ui->CurrentPage(), page);
        // Looked up anew in each round, because the pointers of the page closed before must not be
        // used. The equal count keeps index i meaning the same button.
        const auto buttons = page->gameObject().getComponentsInChildren<UIFramework::MyButton>();
        ASSERT_EQ(buttons.size(), count);
        // Copied before the key is pressed, as the button may be gone with its page when a failure
        // prints it.
        const std::string name = buttons[i]->gameObject().name();
        engine::ui::EventSystem::current()->setSelectedGameObject(&buttons[i]->gameObject());
        // Throws away the calls made so far, so that a video found below can come only from
        // Return.
        DesktopSdk::takeCalls();
        pressKey("Return");
        wait(1);
        EXPECT_NE(ui->CurrentPage(), page) << name;
        for (const DesktopSdk::Call& c : DesktopSdk::takeCalls())
            EXPECT_NE(c.method, "showKzRewardAd") << name;
        const auto* choice = dynamic_cast<const UIChangeBuildWindow*>(ui->ActiveUIPanel());
        // A choice window that is closed but still the last panel is fine; it must not be active.
        EXPECT_FALSE(choice && choice->IsActive) << name;
    }
}

TEST_F(BuildWindowsTest, TheBuildingNamesStayClearOfTheLockAndTheTick) {
    using UIFramework::Language;
    // The names differ in length and script from language to language, so one that fits in English
    // may still run into an icon elsewhere.
    for (Language l : {Language::English, Language::ChineseSimplified, Language::ChineseTraditional,
                       Language::Japanese, Language::Korean, Language::German, Language::French}) {
        UIFramework::LanguageCtrl::Instance()->setLanguage(l);
        auto* w = UIController::Instance()->OpenWindow<UIChangeBuildWindow>(
            UIPrefabPath::UI_ChangeBuildWindow, {}, false, true);
        ASSERT_NE(w, nullptr);
        wait(1);
        int cards = 0;
        for (auto* card : w->gameObject().getComponentsInChildren<UIChangeBuildWindowItem>()) {
            auto* name = card->transform().find("Item/Name")->gameObject().getComponent<engine::ui::Text>();
            ASSERT_NE(name, nullptr);
            const WorldBox drawn = drawnBoxOf(*name);
            // Both icons are checked on each card whether or not they show at the moment, since a
            // card can change from locked to complete.
            for (const char* icon : {"Item/Lock", "Item/Complete"}) {
                const auto& rt =
                    dynamic_cast<const engine::ui::RectTransform&>(*card->transform().find(icon));
                EXPECT_FALSE(drawn.overlaps(boxOf(rt))) << name->text() << " and " << icon;
            }
            ++cards;
        }
        // Without this, a window that built no cards would pass with nothing compared.
        EXPECT_GE(cards, 4);
        // Closed and given a second to go, so that the next language starts from a new opening.
        UIController::Instance()->CloseWindowByType<UIChangeBuildWindow>();
        wait(1);
    }
    // The language controller is shared by the whole program, so later tests would otherwise run
    // in French.
    UIFramework::LanguageCtrl::Instance()->setLanguage(Language::English);
}

}  // namespace screens_test
