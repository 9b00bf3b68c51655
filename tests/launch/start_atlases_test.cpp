// Which theme's atlases a start prepares ahead: the one asked for, else the one the last start
// loaded, else the first; always the main menu's three, never the planks.
#include "launch/start_atlases.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/platform/temp_folder.h"

namespace launch {
namespace {

const std::filesystem::path THEMES = std::filesystem::path(GIZMO_TEST_SOURCE_DIR) / "tests" / "testdata" / "themes";

TEST(StartAtlases, GuessesTheThemeAskedForElseTheRememberedElseTheFirst) {
    struct Case {
        const char* what;
        int asked;
        const char* remembered;  // written by Remember from an atlas folder of that theme; null: none
        const char* theme;
    };
    const Case cases[] = {
        {"nothing known", -1, nullptr, "Alpha"},
        {"the last start's theme", -1, "Gamma", "Gamma"},
        {"asked for wins", 1, "Gamma", "Beta"},
        {"asked for beyond the installed ones", 7, "Gamma", "Gamma"},
        {"a remembered theme since removed", -1, "Omega", "Alpha"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::test::TempFolder cache;
        if (c.remembered) StartAtlases::Remember(cache.path(), THEMES / c.remembered / "Atlases" / "UI");
        const auto folders = StartAtlases::Guess(THEMES, c.asked, cache.path());
        const std::filesystem::path atlases = THEMES / c.theme / "Atlases";
        EXPECT_EQ(folders, (std::vector<std::filesystem::path>{atlases / "UI", atlases / "Track.Components",
                                                               atlases / "Track.Other"}));
    }
}

TEST(StartAtlases, NoThemesNoGuess) {
    engine::test::TempFolder cache;
    EXPECT_TRUE(StartAtlases::Guess(cache.path() / "no themes", -1, cache.path()).empty());
}

}  // namespace
}  // namespace launch
