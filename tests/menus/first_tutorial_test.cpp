// The first-start slides over the main menu: one slide at a time, nothing past the last,
// the agreement given by its button (once), the welcome bonus for its trial group, and links
// that follow the settings' web address.
#include <gtest/gtest.h>

#include "app/global_state.h"
#include "engine/ui/button.h"
#include "level/screen/coin_bonus_animation.h"
#include "engine/ui/label.h"
#include "menus/first_tutorial.h"
#include "menus/main_menu.h"
#include "save/persistent_state_saver_v1.h"
#include "tests/menus/menu_fixture.h"

namespace menus::test {
namespace {

// Counts agreement reports and swallows the other events, so a test can tell one report from two.
struct AgreementCounter : app::AnalyticsEvents {
    int agreed = 0;
    void Migration(int) override {}
    void FirstSceneLoad(const std::string&) override {}
    void AgreedToTOS() override { ++agreed; }
};

class FirstStart : public MenuFixture {
protected:
    // Left empty so that nothing boots before the test calls Start, which has to choose the kind
    // of start and the save file first.
    void SetUp() override {}
    // Boots a first start and finds the slides. The first-start flag and the save file are set
    // before Boot, and the counter is attached before the menu opens. A testGroup of 0 leaves the
    // save file alone.
    void Start(std::uint32_t testGroup = 0, app::Settings settings = DefaultSettings()) {
        firstStart = true;
        if (testGroup) UseSaveFileOfTestGroup(testGroup);
        Boot(720, 1280, 0, std::move(settings));
        global->analyticsManager = &analytics;
        Open("Menu.Main");
        slides = FindComponent<FirstTutorial>();
        ASSERT_NE(slides, nullptr);
    }
    // Index of the single active slide. Any other number of active slides gives a negative value
    // that cannot pass for an index: none gives -1, two give -3.
    int Shown() const {
        int shown = -1, count = 0;
        for (std::size_t i = 0; i < slides->objectsToShow.size(); ++i) {
            if (slides->objectsToShow[i]->activeSelf()) {
                shown = static_cast<int>(i);
                ++count;
            }
        }
        return count == 1 ? shown : -count - 1;
    }
    save::PersistentStateSaverV1& Store() { return global->GetPersistentState(); }
    AgreementCounter analytics;
    FirstTutorial* slides = nullptr;
};

TEST_F(FirstStart, SlidesOneAtATimeAndNextOnTheLastDoesNothing) {
    Start();
    ASSERT_TRUE(slides->object().activeInHierarchy());
    const int last = static_cast<int>(slides->objectsToShow.size()) - 1;
    // At least three slides are required, so the loop below checks a middle slide as well as the
    // first.
    ASSERT_GE(last, 2);
    for (int i = 0; i < last; ++i) {
        EXPECT_EQ(Shown(), i);
        slides->ShowNextObject();
    }
    EXPECT_EQ(Shown(), last);
    // Reaching the agreement is not agreeing to it.
    EXPECT_FALSE(Store().FirstTutorialCompleted());
    EXPECT_EQ(analytics.agreed, 0);
    // Clears the clicks of the advances above, so the count below belongs to the refused call
    // alone.
    ResetClicks();
    slides->ShowNextObject();
    EXPECT_EQ(Shown(), last);
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(FirstStart, AgreeingCompletesTheSlidesAndReportsOnce) {
    Start();
    // Starts at 1 because the first slide is already showing: three slides take two advances to
    // reach the agreement.
    for (std::size_t i = 1; i < slides->objectsToShow.size(); ++i) slides->ShowNextObject();
    slides->AgreeToTerms();
    // A repeated press must change nothing: the count below stays at 1.
    slides->AgreeToTerms();
    EXPECT_EQ(analytics.agreed, 1);
    EXPECT_TRUE(Store().FirstTutorialCompleted());
    EXPECT_TRUE(Store().HasAnsweredFirstStartAgreement());
    EXPECT_EQ(Shown(), -1);  // none left over the menu
    EXPECT_FALSE(Store().HasBeenAwardedFirstOpenBonus());  // not this player's trial group
    EXPECT_EQ(global->GetRuns(), 0u);
    // The next start goes straight to the menu.
    Open("Menu.Main");
    // Looked up again because slides still holds the component found before this Open.
    EXPECT_FALSE(FindComponent<FirstTutorial>()->object().activeInHierarchy());
}

TEST_F(FirstStart, TheWelcomeGroupGetsItsBonusOnceWithThanks) {
    Start(23);
    // Checks the premise first: if group 23 were not due the bonus, the test would stop here
    // instead of failing on the amounts below.
    ASSERT_TRUE(global->GiveFirstOpenBonus());
    for (std::size_t i = 1; i < slides->objectsToShow.size(); ++i) slides->ShowNextObject();
    slides->AgreeToTerms();
    // The coins are credited at once, while the animation is still running; only the thanks wait
    // for its end.
    EXPECT_EQ(global->GetRuns(), FirstTutorial::FIRST_OPEN_BONUS);
    EXPECT_TRUE(Store().HasBeenAwardedFirstOpenBonus());
    EXPECT_TRUE(global->IsFirstOpenBonusInProgress());
    EXPECT_TRUE(slides->coinBonusAnimation->activeSelf());
    EXPECT_FALSE(slides->thanksForInstalling->activeSelf());
    // Seconds become steps at 60 a second, with 30 to spare: a two-second animation would get 150
    // steps.
    Step(static_cast<int>(level::COIN_BONUS_SECONDS * 60.0f) + 30);
    EXPECT_FALSE(global->IsFirstOpenBonusInProgress());
    EXPECT_FALSE(slides->coinBonusAnimation->activeSelf());
    EXPECT_TRUE(slides->thanksForInstalling->activeSelf());
    EXPECT_EQ(slides->mainMenu->numCoins->text(), "x 100");
    slides->CloseThanks();
    EXPECT_FALSE(slides->thanksForInstalling->activeSelf());
}

TEST_F(FirstStart, TheLinksFollowTheWebAddressAndGreyOutWithoutOne) {
    for (bool withAddress : {true, false}) {
        SCOPED_TRACE(withAddress);
        app::Settings settings = DefaultSettings();
        if (!withAddress) settings.webBaseAddress.clear();
        // Emptied on each pass, or the links opened with an address would still be listed when the
        // pass without one expects none.
        opened.clear();
        Start(0, settings);
        for (std::size_t i = 1; i < slides->objectsToShow.size(); ++i) slides->ShowNextObject();
        for (const char* name : {"TermsOfService", "PrivacyPolicy"}) {
            engine::Object* link = Find(name);
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->GetComponent<engine::ui::Button>()->interactable(), withAddress);
        }
        // Called directly, not through the buttons, so without an address the methods themselves
        // must refuse and return false.
        EXPECT_EQ(slides->OpenTermsOfServiceURL(), withAddress);
        EXPECT_EQ(slides->OpenPrivacyPolicyURL(), withAddress);
        if (withAddress) {
            // Comparing whole vectors also fixes the order, terms before privacy, and rules out a
            // link opened twice.
            EXPECT_EQ(opened, (std::vector<std::string>{
                                  "https://gizmodrome.test/links/gizmodrome-terms/",
                                  "https://gizmodrome.test/links/gizmodrome-privacy/"}));
        } else {
            EXPECT_TRUE(opened.empty());
        }
    }
}

}  // namespace
}  // namespace menus::test
