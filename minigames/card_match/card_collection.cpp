/*
 * Deals the board, lays its cards out on the grid and feeds keyboard turns into the same path as
 * touches. Start hands the collection to the controller, which calls ResetCards for the first
 * board and again after each cleared one. ResetCards gives the faces to the rules before it builds
 * the cards, so both sides agree on what a slot holds. Update moves the highlight and clicks its
 * card, and LateUpdate copies the rules' verdict on each card to its button.
 */
#include "minigames/card_match/card_collection.h"

#include <algorithm>

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/ui/rect_transform.h"
#include "level/rules/level_state.h"
#include "minigames/card_match/card.h"
#include "minigames/card_match/mini_game_005_controller.h"

namespace minigames::card_match {

using engine::input::Key;

void CardCollection::Start() {
    // The grid's top edge sits below the screen's top safe-area reserve.
    app::GlobalState* g = app::GlobalState::instance;
    if (g && rectTransform) {
        engine::Vec2 at = rectTransform->anchoredPosition();
        rectTransform->SetAnchoredPosition({at.x, at.y - static_cast<float>(g->GetTopSpaceHeight())});
    }
    // Comes after the grid is moved, since the controller may deal within this call.
    if (levelController) levelController->SetCardCollection(this);
}

Card* CardCollection::CardAt(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(currentCards_.size())) return nullptr;
    return currentCards_[static_cast<std::size_t>(slot)];
}

// Columns and rows are measured from the middle of the grid, with y growing upwards. With cards of
// 280 x 380 and gaps of 24, slot 0 lies at (-456, 808) and slot 19 at (456, -808).
engine::Vec2 CardCollection::SlotPosition(int slot) const {
    int col = slot % COLUMNS, row = slot / COLUMNS;
    float x = (static_cast<float>(col) - (COLUMNS - 1) * 0.5f) * (cardSize.x + spacing.x);
    float y = ((ROWS - 1) * 0.5f - static_cast<float>(row)) * (cardSize.y + spacing.y);
    return {x, y};
}

void CardCollection::ResetCards() {
    for (Card* c : currentCards_) c->object().Destroy();
    currentCards_.clear();
    if (!levelController || !rectTransform) return;
    std::vector<CardFace> board = CardMatchRules::DealBoard(runtime().random(), isFirstReset_);
    // Start also resets the move budget; Deal keeps the moves that are left, so a later board
    // continues the same game.
    if (isFirstReset_) {
        levelController->rules().Start(board);
    } else {
        levelController->rules().Deal(board);
    }
    isFirstReset_ = false;
    if (!cardPrefab) return;
    for (int slot = 0; slot < static_cast<int>(board.size()); ++slot) {
        Card* card = cardPrefab(world(), &rectTransform->object(), board[static_cast<std::size_t>(slot)]);
        if (!card) continue;
        card->slot = slot;
        card->controller = levelController;
        if (auto* r = card->object().GetComponent<engine::ui::RectTransform>()) r->SetAnchoredPosition(SlotPosition(slot));
        currentCards_.push_back(card);
    }
    // The highlight frames its card from above the new ones.
    if (highlight) highlight->SetAsLastSibling();
}

// Clamping column and row separately stops the highlight at the edges: Right on slot 3 stays on
// slot 3 and does not wrap to slot 4.
void CardCollection::MoveHighlight(int dx, int dy) {
    int col = std::clamp(highlighted_ % COLUMNS + dx, 0, COLUMNS - 1);
    int row = std::clamp(highlighted_ / COLUMNS + dy, 0, ROWS - 1);
    highlighted_ = row * COLUMNS + col;
}

void CardCollection::Update() {
    const auto* input = engine::input::Input::Of(runtime());
    level::LevelState* state = level::LevelState::Of(runtime());
    app::GlobalState* g = app::GlobalState::instance;
    if (!input || !state || state->IsLevelComplete() || (g && g->IsGameCurrentlyPaused())) return;
    bool moved = false;
    const struct {
        Key key;
        int dx, dy;
    } moves[] = {{Key::Left, -1, 0}, {Key::Right, 1, 0}, {Key::Up, 0, -1}, {Key::Down, 0, 1}};
    for (const auto& m : moves) {
        if (input->GetKeyDown(m.key)) {
            MoveHighlight(m.dx, m.dy);
            moved = true;
        }
    }
    bool turn = input->GetKeyDown(Key::Space);
    // Space alone also brings up the highlight, so the player sees which card was chosen.
    if (highlight && (moved || turn)) {
        if (!highlight->activeSelf()) highlight->SetActive(true);
        if (auto* r = highlight->GetComponent<engine::ui::RectTransform>()) r->SetAnchoredPosition(SlotPosition(highlighted_));
    }
    // Runs after the arrows, so an arrow and Space pressed in one frame turn the newly highlighted
    // card.
    if (turn) {
        if (Card* c = CardAt(highlighted_)) c->CardClicked();
    }
}

void CardCollection::LateUpdate() {
    if (!levelController) return;
    const CardMatchRules& rules = levelController->rules();
    for (Card* c : currentCards_) c->SetButtonInteractable(rules.CanTurn(c->slot));
}

}  // namespace minigames::card_match
