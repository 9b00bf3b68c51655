/*
 * Assembles the card match screen on top of the shared minigame frame. BuildCardMatchScene creates
 * the controller, puts it into the options and lets BuildMinigameFrame call back into BuildBoard.
 * BuildBoard wires the collection to the controller, the grid, the highlight and the notice of
 * added moves. No card is made at this point: BuildCard is stored as the collection's cardPrefab
 * and runs for each slot whenever ResetCards deals.
 */
#include "minigames/card_match/card_match_scene.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "level/screen/level_ui.h"
#include "minigames/card_match/card.h"
#include "minigames/card_match/card_collection.h"
#include "minigames/card_match/card_object.h"
#include "minigames/card_match/mini_game_005_controller.h"
#include "minigames/hub/minigame_frame.h"
#include "presentation/ui_kit.h"
#include "themes/theme.h"

namespace minigames::card_match {

using engine::Object;
using engine::Vec2;
using themes::Theme;
namespace kit = presentation::kit;
namespace ui = engine::ui;

namespace {

// The grid, the card builder and the collection's SlotPosition all work from these two values, so
// they have to stay the same for all three.
constexpr Vec2 CARD_SIZE{280.0f, 380.0f};
constexpr Vec2 CARD_SPACING{24.0f, 24.0f};
// Below the header and the moves pill that hangs under it.
constexpr float GRID_TOP = -(level::LevelUI::NAV_BAR_HEIGHT + 160.0f);

// Where the coins of a one- to five-coin face sit, as shares of the card's half size.
struct CoinLayout {
    // Only the first `count` entries of `at` are used; the rest are zero and must not be drawn, or
    // extra coins would sit in the middle.
    int count;
    Vec2 at[5];
};
constexpr CoinLayout COIN_LAYOUTS[5] = {
    {1, {{0.0f, 0.0f}}},
    {2, {{0.0f, 0.32f}, {0.0f, -0.32f}}},
    {3, {{0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, -0.5f}}},
    {4, {{-0.3f, 0.3f}, {0.3f, 0.3f}, {-0.3f, -0.3f}, {0.3f, -0.3f}}},
    {5, {{-0.3f, 0.5f}, {0.3f, 0.5f}, {0.0f, 0.0f}, {-0.3f, -0.5f}, {0.3f, -0.5f}}},
};

// The jewel falls to the default case. Coin faces do not come here, as BuildCard handles them in
// its own branch.
const char* MarbleSprite(int kind) {
    switch (kind) {
        case CardFace::YELLOW_BALL: return "Ball.Yellow";
        case CardFace::RED_BALL: return "Ball.Red";
        case CardFace::BLUE_BALL: return "Ball.Blue";
        case CardFace::GREEN_BALL: return "Ball.Green";
        case CardFace::CHROME_BALL: return "Ball.Chrome";
        default: return "Jewel.1";
    }
}

// Creates a picture and registers it with the side it belongs to, so that it narrows and widens
// together with that side.
ui::Image* FacePicture(engine::World& world, const char* name, Object* parent, Vec2 size, Vec2 at,
                       const char* sprite, CardObject& side) {
    ui::Image* p = kit::Picture(world, name, parent, size, sprite, Theme::ATLAS_TRACK_COMPONENTS);
    p->SetPreserveAspect(true);
    p->rectTransform().SetAnchoredPosition(at);
    // Has to follow the placement, because AddPicture records the present size and position as the
    // full ones; registered earlier, the picture would be drawn back to its old place during a
    // turn.
    side.AddPicture(p->rectTransform());
    return p;
}

// A card: the touch area, the face with its prize pictures, the cover over them.
Card* BuildCard(engine::World& world, Object* grid, const CardFace& face) {
    engine::World::ConstructionScope scope(world);
    ui::Button* button = ui::CreateButton(world, "Card", grid, CARD_SIZE, "", engine::render::Color{1, 1, 1, 0});
    Object* o = &button->object();
    auto* card = o->AddComponent<Card>();
    card->button = button;
    // The listener holds a bare pointer to the card, which sits on the same object as the button.
    button->onClick.AddListener([card] { card->CardClicked(); });

    auto* prize = o->AddComponent<CardObject>();
    ui::Image* faceImage = FacePicture(world, "Prize", o, CARD_SIZE, {}, "Card.Face", *prize);
    prize->target = &faceImage->object();
    Object* f = &faceImage->object();
    if (face.kind == CardFace::COIN) {
        // Pointers to the card's five fields let the loop store each group in its own field: n = 2
        // fills threeCoin.
        Object** slots[5] = {&card->oneCoin, &card->twoCoin, &card->threeCoin, &card->fourCoin, &card->fiveCoin};
        // All five coin groups are built for a coin card, whatever its amount; SetFace below
        // leaves just the right one active.
        for (int n = 0; n < 5; ++n) {
            const CoinLayout& layout = COIN_LAYOUTS[n];
            ui::RectTransform* group = ui::CreateUiObject(world, "Coins" + std::to_string(n + 1), f, CARD_SIZE);
            for (int k = 0; k < layout.count; ++k) {
                // Shares are of the half size, 140 x 190: the upper coin of a pair, at 0.32, lies
                // 60.8 units above the centre, and a share of -0.3 across gives -42.
                Vec2 at{layout.at[k].x * CARD_SIZE.x * 0.5f, layout.at[k].y * CARD_SIZE.y * 0.5f};
                FacePicture(world, "Coin", &group->object(), {110.0f, 110.0f}, at, "Coin", *prize);
            }
            *slots[n] = &group->object();
        }
    } else {
        float side = face.kind == CardFace::JEWEL ? 180.0f : 200.0f;
        FacePicture(world, "Marble", f, {side, side}, {}, MarbleSprite(face.kind), *prize);
    }
    card->prize = prize;

    // Made after the face so that it lies over it. Both sides start fully open, which means a new
    // card shows its cover while the prize is already at full width behind it.
    auto* cover = o->AddComponent<CardObject>();
    ui::Image* coverImage = FacePicture(world, "Cover", o, CARD_SIZE, {}, "Card.Back", *cover);
    cover->target = &coverImage->object();
    card->card = cover;
    // Must come after the coin groups are stored in the card, since SetFace switches them through
    // those fields.
    card->SetFace(face);
    return card;
}

// The pill under the header counts moves, not marbles: no marble picture, room for the words.
void MakeMovesPill(MinigameFrame& frame) {
    if (!frame.numberOfBalls) return;
    Object* label = &frame.numberOfBalls->object();
    Object* pill = label->parent();
    if (!pill) return;
    if (Object* marble = pill->Find("Marble")) marble->SetActive(false);
    if (auto* r = pill->GetComponent<ui::RectTransform>()) r->SetSizeDelta({440.0f, 120.0f});
    kit::Place(*frame.numberOfBalls, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 100.0f});
    // Shows the opening budget until the controller first writes the label itself.
    frame.numberOfBalls->SetText(MiniGame005Controller::MovesText(CardMatchRules::NUM_STARTING_MOVES));
}

void BuildBoard(engine::World& world, MinigameFrame& frame, MiniGame005Controller* controller) {
    Object* holder = world.CreateObject("CardCollection");
    auto* collection = holder->AddComponent<CardCollection>();
    collection->levelController = controller;
    collection->cardPrefab = BuildCard;
    collection->cardSize = CARD_SIZE;
    collection->spacing = CARD_SPACING;
    // Without a canvas the collection keeps a null grid, and its ResetCards then deals nothing.
    if (!frame.screen || !frame.screen->canvas) return;
    Object* canvas = &frame.screen->canvas->object();
    // Gaps lie only between cards, hence one fewer than the cards: 4 x 280 + 3 x 24 = 1192 wide
    // and 5 x 380 + 4 x 24 = 1996 high.
    Vec2 gridSize{CARD_SIZE.x * CardCollection::COLUMNS + CARD_SPACING.x * (CardCollection::COLUMNS - 1),
                  CARD_SIZE.y * CardCollection::ROWS + CARD_SPACING.y * (CardCollection::ROWS - 1)};
    ui::RectTransform* grid = ui::CreateUiObject(world, "CardGrid", canvas, gridSize);
    grid->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, GRID_TOP}, gridSize);
    // Lay the board under the header's pills and windows.
    grid->object().SetSiblingIndex(0);
    collection->rectTransform = grid;

    // The frame's picture is 160 x 208 round a card of 128 x 176.
    ui::Image* glow = kit::Picture(world, "CardHighlight", &grid->object(),
                                   {CARD_SIZE.x * 160.0f / 128.0f, CARD_SIZE.y * 208.0f / 176.0f}, "Card.Highlight",
                                   Theme::ATLAS_TRACK_COMPONENTS);
    // The highlight is a child of the grid, so SlotPosition places it just like a card. At 350
    // units wide it reaches 35 beyond the card on either side.
    glow->object().SetActive(false);
    collection->highlight = &glow->object();

    // "+10": the moves a new board or a jewel pair brought, over the board for a while.
    ui::RectTransform* notice = ui::CreateUiObject(world, "ChancesAdded", canvas, {600.0f, 300.0f});
    notice->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 300.0f});
    ui::Label* text = kit::Text(world, "Text", &notice->object(), {600.0f, 300.0f}, "+10", 220.0f, kit::Look::Title);
    // The controller hides this object in OnStartUp and replaces the text each time it shows the
    // notice, so the "+10" above is only a first value.
    controller->chancesAdded = &notice->object();
    controller->chancesAddedText = text;
    MakeMovesPill(frame);
}

}  // namespace

MinigameFrame BuildCardMatchScene(engine::World& world, const MinigameFrameOptions& given) {
    // The options and this function share ownership, while the collection gets a bare pointer; the
    // controller must therefore outlive the collection.
    auto controller = std::make_shared<MiniGame005Controller>();
    MinigameFrameOptions options = given;
    // Number, title and controller overwrite whatever the caller gave; the other options pass
    // through.
    options.miniGameNum = 5;
    options.title = "Card Match";
    options.controller = controller;
    // The callback captures locals by reference, so it has to run before BuildMinigameFrame
    // returns.
    return BuildMinigameFrame(world, options,
                              [&](MinigameFrame& frame) { BuildBoard(world, frame, controller.get()); });
}

MinigameFrame BuildCardMatchScene(engine::World& world) {
    return BuildCardMatchScene(world, MinigameFrameOptions{});
}

}  // namespace minigames::card_match
