/*
 * Builds two screens in code: the menu of minigame cards and the token spin. Each builder opens a
 * construction scope, lays out the shared hub frame, creates the component that runs the screen,
 * and then fills that component's fields with the labels, icons and effects it makes. The scope
 * must stay open for the whole build, since components get their fields only after they are added.
 * The cards and the spin button reach the menu component through a captured raw pointer, so it has
 * to exist before them and must live as long as they do.
 */
#include "minigames/hub/hub_scenes.h"

#include "app/scene_catalogue.h"
#include "app/scene_music.h"
#include "audio/music_manager.h"
#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "minigames/hub/hub_scene_parts.h"
#include "minigames/hub/minigame_effects.h"
#include "minigames/hub/minigame_menu.h"
#include "minigames/hub/minigame_token_spin.h"
#include "engine/anim/animator.h"
#include "engine/anim/common_states.h"
#include "presentation/android_back_button_handler.h"
#include "presentation/animator_start_offset.h"
#include "presentation/destroy_on_delay.h"
#include "presentation/loading_spinner.h"
#include "presentation/medal_display.h"
#include "presentation/random_rotation.h"
#include "presentation/sound_calls.h"
#include "presentation/ui_kit.h"
#include "themes/theme.h"
#include "app/global_state.h"

namespace minigames {

namespace kit = presentation::kit;
using engine::Object;
using engine::Vec2;

namespace {

constexpr float SWAY_SECONDS = 2.8f;
constexpr float SWAY_DEGREES = 4.0f;
constexpr float SPARKLE_SECONDS = 1.6f;

// The sway of a card's picture: a slow rock to either side and back, on a loop. `offset` is
// how far into the loop the card starts, so the row of cards does not rock in step.
void Sway(Object& icon, float offset) {
    auto* animator = icon.AddComponent<engine::anim::Animator>();
    engine::anim::PlayOptions play;
    play.duration = SWAY_SECONDS;
    play.loop = true;
    play.cycleOffsetParameter = presentation::AnimatorStartOffset::PARAMETER;
    using engine::anim::TweenValue;
    // The first half turns from -4 to 4 degrees and the second half back, so the end of the loop
    // meets its start without a jump.
    play.tracks.push_back({"", engine::anim::TweenProperty::Rotation, TweenValue::Of(-SWAY_DEGREES),
                           TweenValue::Of(SWAY_DEGREES), 0.0f, 0.5f, engine::anim::Ease::InOutSine});
    play.tracks.push_back({"", engine::anim::TweenProperty::Rotation, TweenValue::Of(SWAY_DEGREES),
                           TweenValue::Of(-SWAY_DEGREES), 0.5f, 1.0f, engine::anim::Ease::InOutSine});
    engine::anim::BuildPlay(*animator, play);
    // Cards 1 to 8 pass 3, 6, 1, 4, 7, 2, 5 and 0 eighths, all different; card 3's 0.125 puts it
    // 0.35 seconds into the 2.8-second loop.
    icon.AddComponent<presentation::AnimatorStartOffset>()->startOffset = offset;
}

// The twinkle round the chosen game when the spin lands: stars glinting (each turned anew every
// frame), gone again before the game loads.
Object* LandingSparkles(engine::World& world, Object* window) {
    engine::ui::RectTransform* group = engine::ui::CreateUiObject(world, "Sparkles", window, {1200, 1300});
    struct Star {
        Vec2 at;
        float size;
    };
    const Star stars[] = {{{-330, 320}, 96}, {{330, 250}, 80}, {{-300, -170}, 70},
                          {{310, -140}, 100}, {{-70, 400}, 60}, {{140, -250}, 64}};
    for (const Star& star : stars) {
        engine::ui::Image* image = kit::Picture(world, "Star", &group->object(), {star.size, star.size},
                                                "Particle.Star", themes::Theme::ATLAS_TRACK_OTHER);
        image->rectTransform().SetAnchoredPosition(star.at);
        image->object().AddComponent<presentation::RandomRotation>();
    }
    group->object().AddComponent<presentation::DestroyOnDelay>()->seconds = SPARKLE_SECONDS;
    group->object().SetActive(false);
    return &group->object();
}

// Three medal pictures, one shown for the minigame's medal.
presentation::MedalDisplay* MedalPictures(engine::World& world, Object* parent, float size, Vec2 at) {
    engine::ui::RectTransform* rect = engine::ui::CreateUiObject(world, "Medal", parent, {size, size});
    rect->SetAnchoredPosition(at);
    auto* display = rect->object().AddComponent<presentation::MedalDisplay>();
    const char* sprites[3] = {"UI.Icon.Medal.Bronze", "UI.Icon.Medal.Silver", "UI.Icon.Medal.Gold"};
    // Slots and sprite names share an index, so reordering one array without the other would show
    // the wrong medal.
    engine::WeakRef<Object>* slots[3] = {&display->bronze, &display->silver, &display->gold};
    for (int i = 0; i < 3; ++i) {
        engine::ui::Image* icon = kit::Picture(world, sprites[i], &rect->object(), {size, size}, sprites[i]);
        icon->rectTransform().Stretch();
        // All three lie on top of one another, so each starts hidden.
        icon->object().SetActive(false);
        *slots[i] = icon->object().Ref();
    }
    return display;
}

// One minigame's card: its icon, name, high score and medal; pressing it plays the game.
void MinigameCard(engine::World& world, Object* parent, MinigameMenu* menu, int n, Vec2 at) {
    kit::ButtonStyle style;
    style.sprite = "UI.Button.Level";
    style.hasDisabled = false;
    const MinigameInfo& info = MINIGAMES[static_cast<std::size_t>(n - 1)];
    // The button's own caption is empty because the name is a separate label further down; the
    // number is captured by value, so each card starts its own game.
    engine::ui::Button* card = kit::MakeButton(world, std::string("Minigame ") + std::to_string(n),
                                               parent, {620, 430}, "", style,
                                               [menu, n] { menu->LoadMiniGame(n); });
    Object* c = &card->object();
    c->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(at);
    // Neighbouring cards a good way apart in the sway, wrapping round the loop.
    Sway(*MinigameIcon(world, c, n, 200, {0, 70}), static_cast<float>((n * 3) % 8) / 8.0f);
    kit::Text(world, "Name", c, {580, 90}, info.name, 64, kit::Look::OnColor, {0, -85});
    engine::ui::Label* score = kit::Text(world, "HiScore", c, {580, 70}, "", 46, kit::Look::OnColor, {0, -160});
    auto* hiScore = score->object().AddComponent<MiniGameHiScore>();
    // The component gets both the label and the minigame number; the label stays empty until
    // something writes to it.
    hiScore->text = score;
    hiScore->miniGameNum = n;
    // Cards are made in order from 1, so entry n - 1 of this list belongs to minigame n.
    menu->minigameMedals.push_back(MedalPictures(world, c, 110, {230, 140}));
}

// Returns the window's parent rather than the window: switching that off hides the shade and the
// window at once, which is how OK closes it. It is handed over switched off.
Object* TokenRequiredModal(engine::World& world, Object* root) {
    engine::ui::Image* window = kit::Modal(world, "TokenRequiredModal", root, {1150, 800});
    Object* w = &window->object();
    kit::Text(world, "Title", w, {1000, 160}, "No tokens yet", 80, kit::Look::Title, {0, 260});
    kit::Text(world, "Body", w, {960, 330},
              "Finish a puzzle for the first time to earn a minigame token, then spend it here on a spin.",
              54, kit::Look::OnPanel, {0, 40}, engine::ui::TextAnchor::MiddleCenter, true);
    Object* shade = w->parent();
    kit::ButtonStyle ok;
    kit::WindowButton(world, "Ok", w, {0, -260}, "OK", ok, [shade] {
        presentation::PlayUIClick();
        shade->SetActive(false);
    });
    shade->SetActive(false);
    return shade;
}

}  // namespace

void BuildMinigameMenuScene(engine::World& world) {
    engine::World::ConstructionScope scope(world);
    Object* bar = nullptr;
    Object* content = BuildHubScreen(world, "Minigames", nullptr, &bar);
    Object* menuObject = world.CreateObject("MinigameMenu");
    auto* menu = menuObject->AddComponent<MinigameMenu>();
    menuObject->AddComponent<presentation::AndroidBackButtonHandler>()->sceneToLoad = app::scenes::MAIN_MENU;
    engine::ui::Button* back = kit::RoundButton(world, "Back", bar, 170, "UI.Icon.Back", [] {
        presentation::PlayUIClick();
        app::GlobalState::LoadScene(app::scenes::MAIN_MENU);
    });
    kit::Place(*back, {0, 0.5f}, {0, 0.5f}, {40, 12}, {170, 170});

    // The tokens held and the button that spends one.
    engine::ui::Image* tokens = kit::Panel(world, "Tokens", content, {1320, 240}, "UI.Panel");
    // Hangs from the top middle of the content area, 40 down, so its lower edge is at -280, 65
    // above the first row of cards.
    kit::Place(*tokens, {0.5f, 1}, {0.5f, 1}, {0, -40}, {1320, 240});
    engine::ui::Image* tokenIcon = kit::Picture(world, "TokenIcon", &tokens->object(), {150, 150}, "UI.Token.Big");
    kit::Place(*tokenIcon, {0, 0.5f}, {0, 0.5f}, {40, 0}, {150, 150});
    menu->numMinigameTokens = kit::Text(world, "NumTokens", &tokens->object(), {300, 120}, "x 0", 72,
                                        kit::Look::OnPanel, {-300, 0}, engine::ui::TextAnchor::MiddleLeft);
    kit::ButtonStyle spin;
    spin.sprite = "UI.Button.Wide";
    spin.icon = "UI.Icon.Token";
    spin.textInset = {150, 30};
    spin.iconOffset = {-190, 0};
    spin.iconSize = 100;
    engine::ui::Button* use = kit::MakeButton(world, "UseToken", &tokens->object(), {620, 180}, "Spin", spin,
                                              [menu] { menu->UseMinigameToken(); });
    kit::Place(*use, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {620, 180});
    menu->useTokenButton = &use->object();

    for (int n = 1; n <= 8; ++n) {
        int column = (n - 1) % 2, row = (n - 1) / 2;
        engine::ui::RectTransform* slot = engine::ui::CreateUiObject(world, "Slot", content, {1, 1});
        // Two columns and four rows, read left to right: n = 5 gives column 0 and row 2, so x =
        // -330 and y = -560 - 940 = -1500. Steps of 660 and 470 leave 40 units between cards of
        // 620 by 430. The last row's lower edge is at -1970 - 215 = -2185, inside the content
        // area's 2310.
        slot->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {column == 0 ? -330.0f : 330.0f, -560.0f - 470.0f * row}, {1, 1});
        MinigameCard(world, &slot->object(), menu, n, {0, 0});
    }
    // Climbs from the content area through the spacer to the canvas's root, so the modal is a
    // child of the whole screen and does not move with the spacer.
    menu->tokenRequiredModal = TokenRequiredModal(world, content->parent()->parent());
}

void BuildTokenSpinScene(engine::World& world) {
    engine::World::ConstructionScope scope(world);
    engine::ui::RectTransform* spacer = nullptr;
    Object* content = BuildHubScreen(world, "Token Spin", &spacer, nullptr);
    auto* spin = world.CreateObject("MinigameTokenSpin")->AddComponent<MinigameTokenSpin>();
    // Growing this spacer pushes down the header and the window together, since both hang from it.
    spin->topSpacer = spacer;

    engine::ui::Image* window = kit::Panel(world, "Window", content, {1200, 1300}, "UI.Window");
    kit::Place(*window, {0.5f, 1}, {0.5f, 1}, {0, -200}, {1200, 1300});
    Object* w = &window->object();
    spin->title = kit::Text(world, "Title", w, {1000, 160}, "Selecting", 90, kit::Look::Title, {0, 480},
                            engine::ui::TextAnchor::MiddleCenter);
    // The eight choices share one position and are listed in order, so icons[n - 1] is minigame n.
    // Each holder carries both icon and name, so switching a holder on or off shows or hides the
    // two together.
    for (int n = 1; n <= 8; ++n) {
        engine::ui::RectTransform* holder = engine::ui::CreateUiObject(world, "Choice", w, {900, 800});
        holder->SetAnchoredPosition({0, -40});
        MinigameIcon(world, &holder->object(), n, 520, {0, 80});
        kit::Text(world, "Name", &holder->object(), {900, 130}, MINIGAMES[static_cast<std::size_t>(n - 1)].name,
                  84, kit::Look::OnPanel, {0, -300});
        spin->icons.push_back(&holder->object());
    }
    Object* loading = kit::LoadingSpinner(world, "Loading", w, 160);
    loading->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -530});
    spin->loadingIcon = loading;
    // Held as a reference rather than a plain pointer, since the group carries a delayed
    // self-destruction and can be gone before the scene is.
    spin->sparkles = LandingSparkles(world, w)->Ref();
    // Two systems on the same window object, the gold one at sorting order 5 and the white one at
    // 6; neither emits until told to play.
    spin->particles1 = AddBurst(*w, engine::render::Color::FromHex("#ffd24a"), 40, 900.0f, 40.0f, 200.0f, -300.0f, 5);
    spin->particles2 = AddBurst(*w, engine::render::Color::FromHex("#ffffff"), 30, 700.0f, 24.0f, 260.0f, -300.0f, 6);
}

}  // namespace minigames
