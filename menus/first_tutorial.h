#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace menus {

class MainMenu;

// The slides of the very first start, over the main menu: a few screens that teach the game,
// the last of them the terms agreement. Shown while the first-start tutorial is not
// completed (bit 0 of the tutorial flags). Agreeing completes it and answers the first-start
// agreement (so that overlay stays hidden too), grants the welcome bonus to the players of
// its trial group (once), reports the agreement and lifts the slides off the menu.
//
// The agreement is given by the Agree button on the last slide, never by merely reaching it:
// a player who has only seen the terms has not agreed to them.
class FirstTutorial : public engine::Component {
public:
    static constexpr std::uint32_t FIRST_OPEN_BONUS = 100;

    // Configured: the slides, shown one at a time (the last holds the agreement); the Agree
    // button's object; the scene's main menu; the coin bonus animation and the thanks window
    // of the welcome bonus (both hidden as built). Any may be absent.
    std::vector<engine::Object*> objectsToShow;
    engine::Object* Agree = nullptr;
    MainMenu* mainMenu = nullptr;
    engine::Object* coinBonusAnimation = nullptr;
    engine::Object* thanksForInstalling = nullptr;
    int currentObjectIndex = 0;

    // Bound to the slides' Next buttons: the next slide; nothing on the last one.
    void ShowNextObject();
    // Bound to the Agree button of the last slide.
    void AgreeToTerms();
    // The links of the agreement slide (click, then the browser).
    bool OpenTermsOfServiceURL();
    bool OpenPrivacyPolicyURL();
    // Whether the links have an address to open (the settings' web address).
    static bool LinksAvailable();
    // The thanks window's button.
    void CloseThanks();
    bool HasAgreed() const { return agreed_; }

    // Runs when the coin bonus animation ends: the thanks window over the new coin total.
    void CoinRewardCallback();

protected:
    void Start() override;

private:
    void ShowOnly(int index);
    bool agreed_ = false;
};

// Builds the slides over the main menu on a canvas of their own ("Modals" layer): three
// slides about the game and the agreement, the welcome bonus's coin animation and thanks.
FirstTutorial* BuildFirstTutorial(engine::World& world, MainMenu* mainMenu);

}  // namespace menus
