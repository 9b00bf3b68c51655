#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "minigames/card_match/card_match_rules.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

namespace minigames::card_match {

class Card;
class MiniGame005Controller;

// The board: deals twenty cards into its grid (four across, five down, in dealing order) from
// the engine's seeded random, so a fixed seed deals the same boards, and lets the keyboard and
// a pad play it: the arrows (the d-pad) move a highlight over the cards, Space (the pad's A)
// turns the highlighted card. After every frame a card's button takes touches exactly while
// the rules let that card turn.
class CardCollection : public engine::Component {
public:
    static constexpr int COLUMNS = 4, ROWS = 5;

    engine::ui::RectTransform* rectTransform = nullptr;  // the grid
    engine::Vec2 cardSize{280.0f, 380.0f};
    engine::Vec2 spacing{24.0f, 24.0f};
    // Makes one card with its face under the grid (the scene's card templates).
    std::function<Card*(engine::World&, engine::Object* grid, const CardFace&)> cardPrefab;
    engine::Object* highlight = nullptr;  // framed over the keyboard's card; hidden until a key
    MiniGame005Controller* levelController = nullptr;

    void ResetCards();
    const std::vector<Card*>& CurrentCards() const { return currentCards_; }
    Card* CardAt(int slot) const;
    int HighlightedSlot() const { return highlighted_; }
    // The centre of a slot in the grid's frame.
    engine::Vec2 SlotPosition(int slot) const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void MoveHighlight(int dx, int dy);

    std::vector<Card*> currentCards_;
    bool isFirstReset_ = true;
    int highlighted_ = 0;
};

}  // namespace minigames::card_match
