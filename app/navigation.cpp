/*
 * Decides which scene or showcase comes next from flags held in one object and player facts passed
 * in with each call. CanShowShowcase only asks; ChooseShowcase stores the destination and raises
 * the count that holds back later theme showcases. TakeSceneAfterShowcase then hands that
 * destination over once.
 */
#include "app/navigation.h"

#include "app/scene_catalogue.h"

namespace app {

bool Navigation::ShouldRefreshDailyPuzzlesOnMenuLoad() {
    bool value = refreshDailyPuzzlesOnMenuLoad_;
    refreshDailyPuzzlesOnMenuLoad_ = false;
    return value;
}

void Navigation::ActivateMinigameTokenWorkflow(const std::string& nextSceneName) {
    nextSceneAfterTokenWorkflow_ = nextSceneName;
    tokenWorkflowActive_ = true;
}

void Navigation::ClearMinigameTokenWorkflow() {
    nextSceneAfterTokenWorkflow_.clear();
    tokenWorkflowActive_ = false;
}

void Navigation::RunStashedSceneRestore() {
    if (!stashedSceneRestore) return;
    // Running the copy keeps the callable and its captures alive even when the step empties the
    // member.
    auto step = stashedSceneRestore;  // it may clear itself
    step();
}

bool Navigation::CanShowcaseRating(const ShowcaseFacts& facts) const {
    return !facts.ratingAlreadyAsked && facts.installedFromStore && facts.oneCupLevelsCompleted == 30;
}

// With five themes of which 2 and 4 are locked, a last theme of 2 starts at 3 and gives 4; a last
// theme of 4 finds nothing from 5 on, so the second loop gives 2.
std::uint8_t Navigation::GetNextThemeToShowcase(const ShowcaseFacts& facts) const {
    const std::size_t count = facts.themeUnlocked.size();
    auto locked = [&](std::size_t t) { return !facts.themeUnlocked[t]; };
    // Theme numbers are bytes: after 255 the search starts again at 0, which is never chosen.
    std::uint8_t start = static_cast<std::uint8_t>(facts.lastShowcasedTheme + 1);
    if (start != 0) {
        for (std::size_t t = start; t < count; ++t) {
            if (locked(t)) return static_cast<std::uint8_t>(t);
        }
    }
    for (std::size_t t = 1; t < count; ++t) {
        if (locked(t)) return static_cast<std::uint8_t>(t);
    }
    return 0;
}

// A number past the end of the list counts as locked; 0 is refused because it stands for no theme.
bool Navigation::CanShowcaseTheme(const ShowcaseFacts& facts, std::uint8_t themeNumber) const {
    bool unlocked = themeNumber < facts.themeUnlocked.size() && facts.themeUnlocked[themeNumber];
    return themeNumber != 0 && !unlocked;
}

bool Navigation::CanShowShowcase(const ShowcaseFacts& facts) const {
    if (CanShowcaseRating(facts)) return true;
    return facts.timeSinceStartup >= 300.0f && showcasesShown_ == 0 &&
           CanShowcaseTheme(facts, GetNextThemeToShowcase(facts));
}

Navigation::Showcase Navigation::ChooseShowcase(const ShowcaseFacts& facts,
                                                const std::string& sceneAfterShowcase) {
    sceneAfterShowcase_ = sceneAfterShowcase;
    std::uint8_t theme = GetNextThemeToShowcase(facts);
    ++showcasesShown_;
    // The rating goes before any theme, and music is left when neither may be shown.
    // themeToShowcase_ changes only when a theme is chosen.
    if (CanShowcaseRating(facts)) return Showcase::Rating;
    if (CanShowcaseTheme(facts, theme)) {
        themeToShowcase_ = theme;
        return Showcase::Theme;
    }
    return Showcase::Music;
}

std::string Navigation::TakeSceneAfterShowcase() {
    std::string destination = sceneAfterShowcase_.empty() ? scenes::MAIN_MENU : sceneAfterShowcase_;
    sceneAfterShowcase_.clear();
    return destination;
}

}  // namespace app
