// Every menu laid out on the real text metrics of both themes' fonts, at two screen sizes,
// with totals as large as a long-time player's: texts fit their boxes, buttons stay on the
// screen and clear of each other, and every level of a group is in view without scrolling.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "menus/main_menu.h"
#include "menus/menu_blocker.h"
#include "tests/menus/menu_fixture.h"

namespace menus::test {
namespace {

using MenuLayout = MenuFixture;

struct Screen {
    int width, height;
};

std::string Describe(const engine::Object& o) {
    std::string path = o.name();
    for (const engine::Object* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b, float tolerance) {
    return a.x + tolerance < b.xMax() && b.x + tolerance < a.xMax() && a.y + tolerance < b.yMax() &&
           b.y + tolerance < a.yMax();
}

// What is wrong with the screen as it stands: one line per fault.
std::vector<std::string> LayoutProblems(engine::World& world, Screen screen) {
    std::vector<std::string> problems;
    const float px = static_cast<float>(screen.width) / 1440.0f;  // screen pixels per canvas unit
    for (engine::ui::Label* label : world.FindObjectsOfType<engine::ui::Label>()) {
        if (!label->isActiveAndEnabled() || label->text().empty()) continue;
        engine::Rect box = label->rectTransform().rect();
        engine::Vec2 needed =
            label->wrapping() ? label->PreferredSize(box.width) : label->PreferredSize();
        // Text may overhang by a pixel of rounding, not by a letter.
        if (needed.x > box.width + 2.0f / px || needed.y > box.height + 2.0f / px) {
            std::ostringstream line;
            line << Describe(label->object()) << " '" << label->text() << "' needs " << needed.x
                 << " x " << needed.y << ", has " << box.width << " x " << box.height;
            problems.push_back(line.str());
        }
    }
    std::vector<engine::ui::Button*> buttons;
    for (engine::ui::Button* button : world.FindObjectsOfType<engine::ui::Button>()) {
        if (button->isActiveAndEnabled()) buttons.push_back(button);
    }
    const engine::Rect area{0, 0, static_cast<float>(screen.width),
                            static_cast<float>(screen.height)};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const engine::Object& a = buttons[i]->object();
        engine::Rect ra = a.GetComponent<engine::ui::RectTransform>()->ScreenRect();
        if (ra.x < area.x - 1 || ra.y < area.y - 1 || ra.xMax() > area.xMax() + 1 ||
            ra.yMax() > area.yMax() + 1) {
            problems.push_back(Describe(a) + " leaves the screen");
        }
        // A button in a list should be in view without scrolling.
        if (auto* list = a.GetComponentInParent<engine::ui::ScrollView>()) {
            engine::Rect view = list->viewport()->ScreenRect();
            if (ra.y < view.y - 1 || ra.yMax() > view.yMax() + 1)
                problems.push_back(Describe(a) + " is scrolled away");
        }
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const engine::Object& b = buttons[j]->object();
            if (a.IsChildOf(&b) || b.IsChildOf(&a)) continue;
            // Modal windows lie over the screen by design; compare within one canvas.
            if (a.GetComponentInParent<engine::ui::Canvas>() !=
                b.GetComponentInParent<engine::ui::Canvas>())
                continue;
            engine::Rect rb = b.GetComponent<engine::ui::RectTransform>()->ScreenRect();
            if (Overlap(ra, rb, 1.0f)) problems.push_back(Describe(a) + " overlaps " + Describe(b));
        }
    }
    return problems;
}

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
