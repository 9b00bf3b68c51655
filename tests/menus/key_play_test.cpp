// The game played without a pointer: the focus moved with the arrows and pressed with Return
// (and the same through the game controller's d-pad and A), from the main menu into a level,
// Go, and back out; the controls screen's rebinding reaching into the level and surviving a
// restart.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/constants.h"
#include "app/controls/control_bindings.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/input/sdl/sdl_gamepad.h"
#include "engine/ui/button.h"
#include "engine/ui/focus/focus_navigator.h"
#include "level/file/level_scene_builder.h"
#include "level/parts/attachment.h"
#include "level/parts/track_component.h"
#include "level/rules/level_state.h"
#include "level/screen/piece_keys.h"
#include "menus/controls/controls_menu.h"
#include "level/tutorials/tutorial_one_cup_001.h"
#include "tests/menus/menu_fixture.h"

namespace menus::test {
namespace {

using engine::input::Key;
using engine::ui::FocusNavigator;

// The menu keys a test presses: the arrows, confirm and back. Through the keyboard they are
// Return and Escape; through a game controller they are its d-pad, A and B, sent as SDL's
// controller button events through the game's translator.
enum class Via { Keyboard, Gamepad };
struct Keys {
    Key up = Key::Up, down = Key::Down, left = Key::Left, right = Key::Right;
    Key confirm = Key::Return, back = Key::Escape;
};

int PadButtonFor(Key key) {
    switch (key) {
        case Key::Up: return SDL_CONTROLLER_BUTTON_DPAD_UP;
        case Key::Down: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        case Key::Left: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        case Key::Right: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        case Key::Return: return SDL_CONTROLLER_BUTTON_A;
        case Key::Escape: return SDL_CONTROLLER_BUTTON_B;
        case Key::PadY: return SDL_CONTROLLER_BUTTON_Y;
        case Key::PadX: return SDL_CONTROLLER_BUTTON_X;
        default: return SDL_CONTROLLER_BUTTON_INVALID;
    }
}

class KeyPlay : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Start();
    }
    // What the launcher adds to a start: the controls from the config folder, and (here) the
    // real levels in place of the fixture's stand-ins.
    void Start() {
        bindings = app::ControlBindings::Load(data.path() / "config");
        runtime->services().Provide<app::ControlBindings>(&bindings);
        level::RegisterLevelScenes(runtime->scenes(), contentFolder / "levels");
        pad = std::make_unique<engine::input::SdlGamepadTranslator>(*input);
    }
    void Restart() {
        pad.reset();
        Boot(720, 1280);
        Start();
    }
    bool GoInteractable() {
        auto* go = Find("Go");
        auto* b = go ? go->GetComponent<engine::ui::Button>() : nullptr;
        return b && b->IsInteractable();
    }
    // From the main menu into the up-next level, until its Go button can be pressed.
    void EnterLevel() {
        Open(app::scenes::MAIN_MENU);
        ASSERT_TRUE(FocusOn("Play"));
        Press(keys.confirm);
        Step(3);
        ASSERT_NE(Level(), nullptr) << ActiveScene();
        // Level 1 opens with its introduction window, which takes the focus: closed by keys, as
        // a keyboard player closes it.
        if (auto* intro = runtime->world().FindObjectOfType<level::TutorialOneCup001>();
            intro && intro->Modal1a && intro->Modal1a->activeInHierarchy()) {
            Step(30);  // the window has popped up
            ASSERT_TRUE(FocusOn("Close"));
            Press(keys.confirm);
            Step(3);
            ASSERT_FALSE(intro->Modal1a->activeInHierarchy());
        }
        ASSERT_TRUE(runtime->StepUntil([&] { return GoInteractable(); }, 600));
    }

    // Down and up a frame apart, on the keyboard or the pad.
    void Press(Key key) {
        if (via == Via::Keyboard) {
            input->KeyDown(key);
            Step();
            input->KeyUp(key);
            Step();
            return;
        }
        int button = PadButtonFor(key);
        ASSERT_NE(button, SDL_CONTROLLER_BUTTON_INVALID) << engine::input::KeyName(key);
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = static_cast<Uint8>(button);
        pad->Handle(e);
        Step();
        e.type = SDL_CONTROLLERBUTTONUP;
        pad->Handle(e);
        Step();
    }

    FocusNavigator& Focus() { return *FocusNavigator::Of(*runtime); }
    std::string Focused() {
        engine::ui::Selectable* b = Focus().focused();
        return Focus().visible() && b ? b->object().name() : std::string();
    }
    // Moves the focus with the arrows until it is on the button of that name: the focus
    // shows with the first arrow, then each step goes the way the target lies (the larger
    // distance first). Only keys reach the game.
    ::testing::AssertionResult FocusOn(const std::string& name) {
        engine::Object* target = Find(name);
        if (!target) return ::testing::AssertionFailure() << "no " << name;
        if (Focused().empty()) Press(keys.down);
        for (int i = 0; i < 40 && Focused() != name; ++i) {
            engine::Vec2 d = CentreOf(*target) - CentreOf(Focus().focused()->object());
            if (std::fabs(d.y) > std::fabs(d.x)) Press(d.y > 0 ? keys.up : keys.down);
            else Press(d.x > 0 ? keys.right : keys.left);
        }
        if (Focused() == name) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the focus stopped on '" << Focused() << "'";
    }
    level::LevelState* Level() { return runtime->world().FindObjectOfType<level::LevelState>(); }

    app::ControlBindings bindings;
    Keys keys;
    Via via = Via::Keyboard;
    std::unique_ptr<engine::input::SdlGamepadTranslator> pad;
};

TEST_F(KeyPlay, MainMenuToALevelGoAndBackByKeysAlone) {
    for (Via v : {Via::Keyboard, Via::Gamepad}) {
        via = v;
        SCOPED_TRACE(v == Via::Keyboard ? "keyboard" : "gamepad");
        Open(app::scenes::MAIN_MENU);
        EXPECT_EQ(Focused(), "");  // hidden until a key is pressed
        ASSERT_TRUE(FocusOn("Play"));
        ASSERT_NE(Focus().highlight(), nullptr);
        ASSERT_NO_FATAL_FAILURE(EnterLevel());
        const std::string levelScene = ActiveScene();
        ASSERT_TRUE(FocusOn("Go"));
        Press(keys.confirm);
        EXPECT_TRUE(Level()->IsRunning());
        Press(keys.back);
        Step(3);
        EXPECT_NE(ActiveScene(), levelScene);
        EXPECT_EQ(Level(), nullptr);
    }
}

TEST_F(KeyPlay, APieceIsTakenMovedPlacedAndPutBackByKeys) {
    for (Via v : {Via::Keyboard, Via::Gamepad}) {
        via = v;
        SCOPED_TRACE(v == Via::Keyboard ? "keyboard" : "gamepad");
        ASSERT_NO_FATAL_FAILURE(EnterLevel());
        auto& inventory = Level()->GetInventory();
        const char* kind = app::Constants::INVENTORY_SWITCH_TWO_SIDED;
        const int before = inventory.GetInventoryCount(kind);
        ASSERT_GE(before, 1);
        auto occupied = [&] {
            int n = 0;
            for (auto* a : runtime->world().FindObjectsOfType<level::Attachment>()) n += a->IsOcccupied();
            return n;
        };
        const int occupiedBefore = occupied();
        ASSERT_TRUE(FocusOn("Piece"));  // the slot's picture
        Press(keys.confirm);
        auto* carrier = FindComponent<level::PieceKeys>();
        ASSERT_NE(carrier->carried(), nullptr);
        EXPECT_EQ(inventory.GetInventoryCount(kind), before - 1);
        EXPECT_EQ(occupied(), occupiedBefore + 1);
        EXPECT_FALSE(Focus().visible());  // the arrows belong to the piece now
        Press(keys.back);  // back into the inventory, and the level stays
        EXPECT_EQ(carrier->carried(), nullptr);
        EXPECT_EQ(inventory.GetInventoryCount(kind), before);
        EXPECT_EQ(occupied(), occupiedBefore);
        EXPECT_NE(Level(), nullptr);

        Press(keys.left);  // the focus again, on the slot
        ASSERT_EQ(Focused(), "Piece");
        Press(keys.confirm);
        ASSERT_NE(carrier->carried(), nullptr);
        for (Key k : {keys.up, keys.right, keys.left, keys.down}) Press(k);  // stays on free points
        Press(keys.confirm);
        EXPECT_EQ(carrier->carried(), nullptr);
        EXPECT_EQ(inventory.GetInventoryCount(kind), before - 1);
        EXPECT_EQ(occupied(), occupiedBefore + 1);
        if (before == 1) {  // the slot is empty now: it picks the placed piece up again
            Press(keys.left);
            ASSERT_EQ(Focused(), "Piece");
            Press(keys.confirm);
            ASSERT_NE(carrier->carried(), nullptr);
            EXPECT_TRUE(carrier->carried()->IsBoundToAttachment());
            Press(keys.back);
            EXPECT_EQ(inventory.GetInventoryCount(kind), before);
            EXPECT_EQ(occupied(), occupiedBefore);
        }
        Press(keys.back);  // back means back again
        Step(3);
        EXPECT_EQ(Level(), nullptr);
    }
}

TEST_F(KeyPlay, ATouchHidesTheFocusAndAKeyShowsItAgain) {
    Open(app::scenes::MAIN_MENU);
    ASSERT_TRUE(FocusOn("Play"));
    Tap({5, 5});  // on nothing
    EXPECT_EQ(Focused(), "");
    EXPECT_EQ(Focus().highlight(), nullptr);
    Press(Key::Left);
    EXPECT_EQ(Focused(), "Play");  // back where it was, not moved by the key that showed it
}

TEST_F(KeyPlay, ARebindingOnTheControlsScreenChangesTheLevelsKeyAndSurvivesARestart) {
    for (Via v : {Via::Keyboard, Via::Gamepad}) {
        via = v;
        SCOPED_TRACE(v == Via::Keyboard ? "keyboard" : "gamepad");
        Open(app::scenes::SETTINGS_MENU);
        ASSERT_TRUE(FocusOn("Controls"));
        Press(keys.confirm);
        Step(3);
        ASSERT_EQ(ActiveScene(), CONTROLS_MENU);
        ASSERT_TRUE(FocusOn("BindGo"));
        Press(keys.confirm);
        ASSERT_TRUE(FindComponent<ControlsMenu>()->listening().has_value());
        // The new key: H on the keyboard, X on the pad (X was Stop's: Stop gives it up).
        Key newKey = v == Via::Keyboard ? Key::H : Key::PadX;
        Press(newKey);
        EXPECT_FALSE(FindComponent<ControlsMenu>()->listening().has_value());
        Step();
        EXPECT_EQ(ActiveScene(), CONTROLS_MENU);  // the key was taken, nothing else
    }
    EXPECT_EQ(bindings.Get(app::ControlAction::Go).key, Key::H);
    EXPECT_EQ(bindings.Get(app::ControlAction::Go).button, Key::PadX);
    EXPECT_EQ(bindings.Get(app::ControlAction::Stop).button, Key::Unknown);

    Restart();
    EXPECT_EQ(bindings.Get(app::ControlAction::Go).key, Key::H);
    via = Via::Keyboard;
    ASSERT_NO_FATAL_FAILURE(EnterLevel());
    Press(Key::G);  // the old key does nothing now
    EXPECT_FALSE(Level()->IsRunning());
    Press(Key::H);
    EXPECT_TRUE(Level()->IsRunning());
}

TEST_F(KeyPlay, EscapeWhileWaitingForAKeyKeepsTheBindingAndTheScreen) {
    Open(app::scenes::SETTINGS_MENU);
    Open(CONTROLS_MENU);
    ASSERT_TRUE(FocusOn("BindStop"));
    Press(keys.confirm);
    Press(Key::Escape);
    Step(3);
    EXPECT_EQ(ActiveScene(), CONTROLS_MENU);
    EXPECT_EQ(bindings.Get(app::ControlAction::Stop).key, Key::S);
    Press(Key::Escape);  // now back means back
    Step(3);
    EXPECT_EQ(ActiveScene(), app::scenes::SETTINGS_MENU);
}

}  // namespace
}  // namespace menus::test
