#pragma once

#include <string>

#include "app/constants.h"
#include "engine/anim/animator_state.h"
#include "engine/core/component.h"

namespace level {

// What the medal award modal says, from the medals gained in one completion (the medal held
// now less the one held at the start) and the medal now held.
struct MedalAward {
    int awarded = 0;  // 0 to 3; anything outside 1..3 counts as none
    // Which medal pictures the modal shows.
    bool bronze = false, silver = false, gold = false;
    std::string title;
    std::string multiplier;  // "x 2" or "x 3", empty for a single medal
};
MedalAward DescribeMedalAward(app::Medal atStart, app::Medal atFinish);
// The next goal under the modal's title; minigames count scores, puzzle levels stars.
std::string MedalNextGoalText(bool minigame, app::Medal medalNow);

// The coin bonus presentation: plays "coinBonus" when it starts.
class CoinBonusAnimation : public engine::Component {
protected:
    void OnEnable() override;
};

// On the coin bonus animation's final state: runs the application object's one-shot coin
// reward hook when the state is entered.
class CoinBonusAnimationEndState : public engine::anim::StateBehaviour {
public:
    void OnStateEnter(engine::anim::Animator& animator) override;
};

}  // namespace level
