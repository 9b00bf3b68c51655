#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "minigames/card_match/card_match_rules.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

namespace minigames::card_match {

class CardObject;
class MiniGame005Controller;

// One card of the board: a button holding the prize face under its cover. The kind flags
// come from its face; `oneCoin` .. `fiveCoin` are the face's pictures of one to five coins,
// only the one of its amount shown. The slot is where the board dealt it.
class Card : public engine::Component {
public:
    int slot = -1;
    CardFace face;
    bool isCoin = false, isYellowBall = false, isRedBall = false, isBlueBall = false, isGreenBall = false,
         isChromeBall = false, isJewel = false;
    CardObject* card = nullptr;   // the cover
    CardObject* prize = nullptr;  // the face
    engine::Object* oneCoin = nullptr;
    engine::Object* twoCoin = nullptr;
    engine::Object* threeCoin = nullptr;
    engine::Object* fourCoin = nullptr;
    engine::Object* fiveCoin = nullptr;
    engine::ui::Button* button = nullptr;
    MiniGame005Controller* controller = nullptr;

    // Its button's action: turns the card when the rules let it (a click, the face shows).
    void CardClicked();
    bool Matches(const Card& other) const { return face.Matches(other.face); }
    void SetFace(const CardFace& face);
    void SetCoinAmount(std::uint32_t coinAmount);
    std::uint32_t GetCoinAmount() const { return face.coinAmount; }
    void SetButtonInteractable(bool interactable);
    bool IsOutcomePending() const { return outcomePending_; }
    void ResetOutcomePending() { outcomePending_ = false; }
    void SetPrizeCollected();
    bool IsPrizeCollected() const { return prizeCollected_; }
    // Face down again after a mismatch.
    void Cover();
    MiniGame005Controller* GetController() const { return controller; }

private:
    bool outcomePending_ = false;
    bool prizeCollected_ = false;
};

}  // namespace minigames::card_match
