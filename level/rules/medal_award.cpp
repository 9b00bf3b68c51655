/*
 * Turns a change of medal into the texts and flags the award modal shows, and supplies the line
 * naming the next goal. Both functions depend only on their arguments and change no state.
 */
#include "level/rules/medal_award.h"


namespace level {

MedalAward DescribeMedalAward(app::Medal atStart, app::Medal atFinish) {
    MedalAward award;
    int n = static_cast<int>(atFinish) - static_cast<int>(atStart);
    // No gain, a loss or an impossible jump returns the default award: nothing shown and empty
    // texts.
    if (n < 1 || n > 3) return award;
    award.awarded = n;
    if (n == 3) {
        award.bronze = award.silver = award.gold = true;
        award.title = "Bronze, Silver, and Gold Medals Awarded!";
        award.multiplier = "x 3";
    } else if (n == 2) {
        award.multiplier = "x 2";
        // Two steps can end in two places, so the final medal picks the pair: bronze to gold gives
        // silver and gold, none to silver gives bronze and silver.
        if (atFinish == app::MEDAL_GOLD) {
            award.silver = award.gold = true;
            award.title = "Silver and Gold Medals Awarded!";
        } else {
            award.bronze = award.silver = true;
            award.title = "Bronze and Silver Medals Awarded!";
        }
    } else if (atFinish == app::MEDAL_SILVER) {
        award.silver = true;
        award.title = "Silver Medal Awarded!";
    } else if (atFinish == app::MEDAL_GOLD) {
        award.gold = true;
        award.title = "Gold Medal Awarded!";
    } else {
        award.bronze = true;
        award.title = "Bronze Medal Awarded!";
    }
    return award;
}

std::string MedalNextGoalText(bool minigame, app::Medal medalNow) {
    switch (medalNow) {
    case app::MEDAL_BRONZE:
        return minigame ? "Score at least 50 for silver!" : "Finish all levels for silver!";
    case app::MEDAL_SILVER:
        return minigame ? "Score at least 100 for gold!" : "Collect all stars for gold!";
    case app::MEDAL_GOLD:
        return "Well done!";
    // With no medal yet there is no goal line, just an empty string.
    default:
        return {};
    }
}

}  // namespace level
