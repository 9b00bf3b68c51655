#pragma once

#include <string>

#include "level/rules/level_controller.h"
#include "minigames/card_match/card_match_rules.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class Label;
}
namespace level {
class LevelState;
}

namespace minigames::card_match {

class Card;
class CardCollection;

// The card match (minigame 5): twenty face-down cards hide ten pairs; a move turns two, a
// pair stays open and pays (coins score their amounts), a mismatch turns back after a second.
// The game starts with 25 moves, a cleared board deals a new one with 10 more, a jewel pair
// adds 5; it ends when no move is left. The rules are CardMatchRules; this object plays them
// out on the cards, the level screen's labels and the theme's sounds.
class MiniGame005Controller : public level::LevelController {
public:
    static constexpr float CHANCES_ADDED_SECONDS = 3.0f;

    // The "+10" notice of added moves, made by the scene (may be null).
    engine::Object* chancesAdded = nullptr;
    engine::ui::Label* chancesAddedText = nullptr;

    void OnStartUp() override;
    void OnUpdate() override;

    // The card the player turned: the first or second of the move. False when the rules do
    // not let it turn.
    bool SelectCard(Card& card);
    bool IsRevealInProgress() const { return rules_.IsRevealInProgress(); }
    void SetCardCollection(CardCollection* collection);
    void SetMinigameComplete();
    void UpdateChancesLeftText();
    void ShowChancesAdded(int chancesAdded);

    const CardMatchRules& rules() const { return rules_; }
    CardMatchRules& rules() { return rules_; }
    CardCollection* cardCollection() const { return cardCollection_; }
    bool IsChancesAddedShown() const { return chancesAddedShown_; }

    static std::string MovesText(int moves);

private:
    void ApplyRevealEnd(const CardMatchRules::Tick& tick);
    void HideThemePreviewButton();

    level::LevelState* state_ = nullptr;
    CardMatchRules rules_;
    CardCollection* cardCollection_ = nullptr;
    bool started_ = false;
    bool minigameComplete_ = false;
    bool chancesAddedShown_ = false;
    float chancesAddedTimer_ = -1.0f;
};

}  // namespace minigames::card_match
