/*
 * Keeps one card's pictures, button and pending or collected flags in step with what the
 * controller decides, so that a click changes the card only after SelectCard has accepted the
 * turn.
 */
#include "minigames/card_match/card.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "level/parts/level_sounds.h"
#include "minigames/card_match/card_object.h"
#include "minigames/card_match/mini_game_005_controller.h"

namespace minigames::card_match {

void Card::CardClicked() {
    if (!controller || controller->IsRevealInProgress()) return;
    if (!controller->SelectCard(*this)) return;
    level::PlayUIClick();
    outcomePending_ = true;
    // Shuts the button at once; CardCollection::LateUpdate sets it from the rules afterwards.
    SetButtonInteractable(false);
    if (card) card->ShowObject(false);
}

void Card::SetFace(const CardFace& f) {
    face = f;
    isCoin = f.kind == CardFace::COIN;
    isYellowBall = f.kind == CardFace::YELLOW_BALL;
    isRedBall = f.kind == CardFace::RED_BALL;
    isBlueBall = f.kind == CardFace::BLUE_BALL;
    isGreenBall = f.kind == CardFace::GREEN_BALL;
    isChromeBall = f.kind == CardFace::CHROME_BALL;
    isJewel = f.kind == CardFace::JEWEL;
    if (isCoin) SetCoinAmount(f.coinAmount);
}

void Card::SetCoinAmount(std::uint32_t coinAmount) {
    face.coinAmount = coinAmount;
    engine::Object* coins[5] = {oneCoin, twoCoin, threeCoin, fourCoin, fiveCoin};
    // Amounts count from 1 and k from 0, so amount 3 shows coins[2] and hides the other four; 0 or
    // a value above 5 hides them all.
    for (std::uint32_t k = 0; k < 5; ++k) {
        if (coins[k]) coins[k]->SetActive(k + 1 == coinAmount);
    }
}

void Card::SetButtonInteractable(bool interactable) {
    if (button && button->interactable() != interactable) button->SetInteractable(interactable);
}

// The cover was already turned away by the click, so hiding the prize as well leaves the slot
// looking empty.
void Card::SetPrizeCollected() {
    prizeCollected_ = true;
    outcomePending_ = false;
    if (prize) prize->ShowObject(false);
}

void Card::Cover() {
    outcomePending_ = false;
    if (card) card->ShowObject(true);
}

}  // namespace minigames::card_match
