/*
 * Connects the match rules to the cards, the level state, the sounds and the labels. SelectCard
 * passes a click to the rules, and OnUpdate advances them each unpaused frame and acts on the
 * returned Tick. A settled move goes to ApplyRevealEnd, which pays out or covers its two cards,
 * and a finished pause leads to a new deal. The rules have already changed the move count by then,
 * so this side only refreshes the label and shows the notice.
 */
#include "minigames/card_match/mini_game_005_controller.h"

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "level/screen/level_ui.h"
#include "minigames/card_match/card.h"
#include "minigames/card_match/card_collection.h"
#include "minigames/hub/minigame_frame.h"

namespace minigames::card_match {

std::string MiniGame005Controller::MovesText(int moves) {
    return "Moves: " + std::to_string(moves);
}

void MiniGame005Controller::OnStartUp() {
    state_ = GetLevelState();
    minigameComplete_ = false;
    chancesAddedShown_ = false;
    chancesAddedTimer_ = -1.0f;
    if (chancesAdded) chancesAdded->SetActive(false);
    // Set before the check below so that a collection arriving later is dealt by
    // SetCardCollection. Both places deal only when there are no cards, so the first board is
    // dealt once, whichever side comes up first.
    started_ = true;
    if (cardCollection_ && cardCollection_->CurrentCards().empty()) cardCollection_->ResetCards();
    // Follows the deal, because the first deal is what sets the budget to its starting value.
    UpdateChancesLeftText();
}

void MiniGame005Controller::SetCardCollection(CardCollection* collection) {
    cardCollection_ = collection;
    // The collection may come up after the level state started: deal then.
    if (started_ && cardCollection_ && cardCollection_->CurrentCards().empty()) cardCollection_->ResetCards();
}

bool MiniGame005Controller::SelectCard(Card& card) {
    if (!rules_.Turn(card.slot)) return false;
    // card2 is set only once the second card has turned, which is the moment the move is charged;
    // after the first card the label is still right.
    if (rules_.card2() >= 0) UpdateChancesLeftText();
    HideThemePreviewButton();
    return true;
}

void MiniGame005Controller::HideThemePreviewButton() {
    auto* screen = state_ ? dynamic_cast<level::LevelUI*>(state_->levelUI) : nullptr;
    if (screen && screen->themeButton && screen->themeButton->object().activeSelf())
        screen->themeButton->object().SetActive(false);
}

void MiniGame005Controller::UpdateChancesLeftText() {
    if (!state_) return;
    if (engine::ui::Label* label = FindMarblesLabel(state_->world())) label->SetText(MovesText(rules_.attemptsRemaining()));
}

void MiniGame005Controller::SetMinigameComplete() {
    // The flag passes the end of the game on to the level state once, until OnStartUp clears it.
    if (minigameComplete_ || !state_) return;
    minigameComplete_ = true;
    state_->SetMinigameComplete();
}

void MiniGame005Controller::ShowChancesAdded(int added) {
    if (!chancesAdded) return;
    chancesAdded->SetActive(false);
    if (chancesAddedText) chancesAddedText->SetText("+" + std::to_string(added));
    chancesAdded->SetActive(true);
    // A notice that is still showing is replaced: it takes the new amount and its full time starts
    // again.
    chancesAddedShown_ = true;
    chancesAddedTimer_ = CHANCES_ADDED_SECONDS;
}

void MiniGame005Controller::ApplyRevealEnd(const CardMatchRules::Tick& tick) {
    // CardAt may answer null, so each card is checked on its own and the payout below does not
    // depend on the card objects.
    Card* a = cardCollection_ ? cardCollection_->CardAt(tick.first) : nullptr;
    Card* b = cardCollection_ ? cardCollection_->CardAt(tick.second) : nullptr;
    if (a) a->ResetOutcomePending();
    if (b) b->ResetOutcomePending();
    if (tick.matched) {
        for (Card* c : {a, b}) {
            if (c) c->SetPrizeCollected();
        }
        if (tick.kind == CardFace::COIN) {
            state_->AddToCoinsEarned(tick.coinsWon);
            level::PlaySoundEffect("coinCollect", 1.0f, 1.0f, 0.0f);
        } else if (tick.kind == CardFace::JEWEL) {
            UpdateChancesLeftText();
            level::PlaySoundEffect("jewelCollect", 0.5f, 1.0f, 0.0f);
            ShowChancesAdded(tick.movesAdded);
        } else {
            level::PlaySoundEffect("matchComplete", 0.9f, 1.0f, 0.0f);
        }
    } else {
        if (tick.coverAgain) {
            if (a) a->Cover();
            if (b) b->Cover();
        }
        // Also plays for a mismatch on the last move, when both cards stay face up.
        level::PlaySoundEffect("matchReset", 0.9f, 1.0f, 0.0f);
    }
    if (tick.gameOver) SetMinigameComplete();
}

void MiniGame005Controller::OnUpdate() {
    if (!state_) return;
    app::GlobalState* g = app::GlobalState::instance;
    // Returning here holds the reveal, the pause before a new board and the notice's timer while
    // the game is paused.
    if (g && g->IsGameCurrentlyPaused()) return;
    float dt = state_->runtime().time().deltaTime();
    CardMatchRules::Tick tick = rules_.Advance(dt);
    if (tick.revealEnded) ApplyRevealEnd(tick);
    // A single tick never has both revealEnded and dealNow, so the cleared board is settled in an
    // earlier frame than the one that replaces it.
    if (tick.dealNow) {
        if (cardCollection_) cardCollection_->ResetCards();
        UpdateChancesLeftText();
        level::PlaySoundEffect("pop", 1.0f, 1.0f, 0.0f);
        ShowChancesAdded(tick.movesAdded);
    }
    if (chancesAddedShown_) {
        chancesAddedTimer_ -= dt;
        if (chancesAddedTimer_ < 0.0f) {
            chancesAddedShown_ = false;
            if (chancesAdded) chancesAdded->SetActive(false);
        }
    }
}

}  // namespace minigames::card_match
