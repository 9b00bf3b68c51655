#pragma once

#include <string>

#include "app/global_state.h"
#include "engine/core/component.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Label;
}
namespace presentation {
class MedalDisplay;
}

namespace menus {

class MenuBlocker;

// The main menu and the level-group menus (isMainMenu tells them apart): when the screen
// starts it shows the coin, star and token totals and the next level to play, remembers which
// kind of menu the player came through and, on the main menu, shows the medals; its
// operations are bound to the screen's buttons. A main menu whose save file cannot be written
// shows only the corrupt-save notice and stays silent.
//
// Every field refers to an object of the same screen and may be absent (null); each step then
// skips it.
class MainMenu : public engine::Component, public app::IThemeManagerDestroyedListener {
public:
    static constexpr const char* ONE_CUP_PREFIX = app::SceneCatalogue::ONE_CUP_PREFIX;
    static constexpr const char* TWO_CUPS_PREFIX = app::SceneCatalogue::TWO_CUPS_PREFIX;
    static constexpr const char* JEWEL_COLLECT_PREFIX = app::SceneCatalogue::JEWEL_COLLECT_PREFIX;
    static constexpr const char* SUPPORT_TEXT = "For technical assistance, please contact:";

    bool isMainMenu = false;
    engine::ui::Label* numCoins = nullptr;
    engine::ui::Label* numStars = nullptr;
    engine::ui::Label* numTokens = nullptr;
    engine::ui::Label* upNext = nullptr;
    engine::Object* twoCupsLock = nullptr;
    engine::Object* jewelPickupLock = nullptr;
    MenuBlocker* menuBlocker = nullptr;
    engine::Object* corruptFileNotice = nullptr;
    presentation::MedalDisplay* oneCupMedal = nullptr;
    presentation::MedalDisplay* twoCupsMedal = nullptr;
    presentation::MedalDisplay* jewelCollectMedal = nullptr;
    presentation::MedalDisplay* allMinigamesMedal = nullptr;

    int maxCompletedLevel = 0;
    int nextLevel = 1;

    // Bound to buttons; each plays the click.
    void LoadNextLevel();
    // A level button: every level is open to play.
    void LoadScene(const std::string& sceneName);
    void LoadTwoCups();
    void LoadJewelPickup();
    void SelectMinigames();
    void OpenDailyPuzzleMenu();
    void OpenFeedbackURL();
    void ShowThemeManager();
    // The theme manager closed: coins may have been spent on a theme.
    void OnThemeManagerDestroyed() override { RefreshCoins(); }

    // "x " and the number with thousands separators.
    static std::string CountText(std::int64_t value);
    // The next level to play after an unbroken run of completed levels from level 1.
    static int NextLevelAfter(int maxCompletedLevel);
    // "One Cup: 7", "Two Cups: 1", "Jewel Collect: 30" for level 1..90.
    static std::string UpNextText(int level);
    // The support notice for a support address (the menus offer it only when one is set).
    static std::string SupportNotice(const std::string& supportEmail);
    // Whether the support notice has an address to give.
    static bool HasSupportAddress();

    // The coin total again (after a theme was bought, or the welcome bonus arrived).
    void RefreshCoins();

protected:
    void Start() override;
};

}  // namespace menus
