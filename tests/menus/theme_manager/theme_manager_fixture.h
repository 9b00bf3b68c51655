#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/global_state.h"
#include "tests/engine/platform/temp_folder.h"
#include "tests/menus/menu_fixture.h"

namespace menus {
class ThemeManager;
class ThemeUIHandler;
}  // namespace menus

namespace menus::test {

// What the window reports to the analytics client.
struct AnalyticsRecorder : app::AnalyticsEvents {
    int accessed = 0;
    std::vector<std::uint32_t> unlocked;  // theme numbers unlocked with coins
    void Migration(int) override {}
    void FirstSceneLoad(const std::string&) override {}
    void ThemeManagerAccessed() override { ++accessed; }
    void ThemeUnlocked(std::uint32_t themeNumber, bool usedCoins) override {
        if (usedCoins) unlocked.push_back(themeNumber);
    }
};

// The game on the main menu with three themes: the two shipped ones (both always unlocked)
// and "Copper", theme 2, a copy of Midnight's record and art that costs COPPER_PRICE coins, so
// there is a theme to unlock.
class ThemeManagerFixture : public menus::test::MenuFixture {
protected:
    static constexpr std::uint32_t COPPER = 2;
    static constexpr std::uint32_t COPPER_PRICE = 500;

    void SetUp() override;

    // Starts the game again, as a player coming back (keeping the save file).
    void Restart();
    // Opens the main menu and taps its Themes button; waits for the window to slide in.
    void OpenFromMainMenu();
    // The window on screen (the one ThemeManager), or null.
    ThemeManager* Window() const;
    std::size_t WindowCount() const;
    // The row of a theme, and an object of that row by its path ("Switch", "Unlock/UnlockButton").
    ThemeUIHandler* Row(std::uint32_t themeNumber) const;
    engine::Object* InRow(std::uint32_t themeNumber, const std::string& path) const;
    void TapInRow(std::uint32_t themeNumber, const std::string& path);
    // Taps an object of the window's shared windows or bar, by its path below the window.
    void TapInWindow(const std::string& path);
    // Whether the refusal sound is playing.
    bool RefusalPlays() const;

    AnalyticsRecorder analytics;
    engine::test::TempFolder content;
};

}  // namespace menus::test
