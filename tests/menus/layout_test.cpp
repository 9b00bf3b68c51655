// Every menu laid out on the real text metrics of both themes' fonts, at two screen sizes,
// with totals as large as a long-time player's: texts fit their boxes, buttons stay on the
// screen and clear of each other, and every level of a group is in view without scrolling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/main_menu.h"
#include "menus/menu_blocker.h"
#include "tests/menus/layout_problems.h"
#include "tests/menus/menu_fixture.h"

namespace menus::test {
namespace {

using MenuLayout = MenuFixture;

void LongTimePlayer(app::GlobalState& g) {
    auto& store = g.GetPersistentState();
    g.AddToRuns(1234567);
    for (int level = 1; level <= 90; ++level) {
        store.SetLevelComplete(level);
        for (std::uint8_t star = 1; star <= 3; ++star) store.SetStarCollected(level, star);
    }
    for (int i = 0; i < 120; ++i) store.IncrementMinigameTokens();
}

TEST_F(MenuLayout, EveryMenuFitsInBothThemesAndAtTwoSizes) {
    const Screen screens[] = {{720, 1280}, {1080, 1920}};
    const char* menus[] = {app::scenes::MAIN_MENU, app::scenes::TWO_CUP_MENU,
                           app::scenes::JEWEL_COLLECT_MENU, app::scenes::SETTINGS_MENU};
    for (int theme : {0, 1}) {
        for (Screen screen : screens) {
            for (bool veteran : {false, true}) {
                UseSaveFileOfTestGroup(24);  // every start from a fresh save
                Boot(screen.width, screen.height, theme);
                ASSERT_EQ(global->GetCurrentTheme()->themeNumber,
                          static_cast<std::uint32_t>(theme));
                if (veteran) LongTimePlayer(*global);
                for (const char* menu : menus) {
                    SCOPED_TRACE(std::string(menu) + " theme " + std::to_string(theme) + " at " +
                                 std::to_string(screen.width) +
                                 (veteran ? " with every level done" : ""));
                    Open(menu);
                    EXPECT_EQ(LayoutProblems(runtime->world(), screen), std::vector<std::string>{});
                }
                // The support notice over the main menu.
                Open(app::scenes::MAIN_MENU);
                FindComponent<MainMenu>()->OpenFeedbackURL();
                Step();
                EXPECT_EQ(LayoutProblems(runtime->world(), screen), std::vector<std::string>{})
                    << "support notice";
            }
        }
    }
}

TEST_F(MenuLayout, CorruptSaveNoticeFits) {
    for (int theme : {0, 1}) {
        UseUnreadableSaveFile();
        Boot(720, 1280, theme);
        Open(app::scenes::MAIN_MENU);
        EXPECT_EQ(LayoutProblems(runtime->world(), {720, 1280}), std::vector<std::string>{})
            << theme;
    }
}

}  // namespace
}  // namespace menus::test
