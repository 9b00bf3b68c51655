#pragma once

#include <string>

#include "app/constants.h"

namespace level {

// What the medal award modal says, from the medals gained in one completion (the medal held
// now less the one held at the start) and the medal now held.
struct MedalAward {
    int awarded = 0;  // 0 to 3; anything outside 1..3 counts as none
    // The medals gained: which of the modal's medal objects show (see LevelUI).
    bool bronze = false, silver = false, gold = false;
    std::string title;
    std::string multiplier;  // "x 2" or "x 3", empty for a single medal
};
MedalAward DescribeMedalAward(app::Medal atStart, app::Medal atFinish);
// The next goal under the modal's title; minigames count scores, puzzle levels stars.
std::string MedalNextGoalText(bool minigame, app::Medal medalNow);

}  // namespace level
