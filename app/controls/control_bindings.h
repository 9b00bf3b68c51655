#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/input/key.h"

namespace engine {
class Runtime;
}

namespace app {

// The level's actions a player can press a key or a game controller button for.
enum class ControlAction { Go, Stop, FastForward, Flip, Count };
constexpr std::size_t CONTROL_ACTION_COUNT = static_cast<std::size_t>(ControlAction::Count);

// What each action is bound to: one keyboard key and one game controller button (a pad's
// button arrives as a key of its own, engine::input::IsPadButton, or as the key a pad button
// stands in for). Kept in settings.json under "controls" as
//   "controls": {"Go": {"key": "G", "button": "PadY"}, ...}
// beside the addresses the file already holds, which saving leaves alone.
//
// Menus are always steered with the arrows (the d-pad), Return or Space (A) and Escape (B):
// those are not bindable, so no binding can lock a player out of the settings screen.
class ControlBindings {
  public:
    struct Binding {
        engine::input::Key key = engine::input::Key::Unknown;
        engine::input::Key button = engine::input::Key::Unknown;
    };

    ControlBindings();  // the defaults

    // The action's name in the file ("Go", "Stop", "FastForward", "Flip") and on screen
    // ("Go", "Stop", "Fast forward", "Flip").
    static std::string_view ActionId(ControlAction action);
    static std::string_view ActionTitle(ControlAction action);
    static Binding Default(ControlAction action);
    // Keys a binding may not take: the menu keys above and the window's own (F11, F12).
    static bool IsReserved(engine::input::Key key);

    const Binding& Get(ControlAction action) const { return bindings_[Index(action)]; }
    // Binds the key to the action, as its key or (a pad button) its button. An action that
    // had that key before gives it up, so one key never does two things. False (and no
    // change) for a reserved or unknown key.
    bool Bind(ControlAction action, engine::input::Key key);
    void ResetToDefaults();
    // Whether the key is this action's key or button.
    bool Matches(ControlAction action, engine::input::Key key) const;

    // Reads the "controls" object of a settings text over the defaults; unknown actions,
    // unknown or reserved key names are skipped.
    static ControlBindings FromJsonText(const std::string& text);
    // The "controls" object's JSON text.
    std::string ToJsonText() const;

    // The file these bindings are read from and saved to (empty: never saved).
    const std::filesystem::path& configFolder() const { return configFolder_; }
    static ControlBindings Load(const std::filesystem::path& configFolder);
    // Writes settings.json atomically; false when it cannot.
    bool Save() const;

    // A pad button as printed on the pad ("Y", "X", "Back"); other keys by their key name.
    static std::string ButtonName(engine::input::Key key);

    // Every control in lines for --help: the fixed menu keys, then each action with its key
    // and button as bound now.
    std::string Describe() const;

    // The bindings the launcher serves for this run, or null.
    static ControlBindings* Of(const engine::Runtime& runtime);

  private:
    static std::size_t Index(ControlAction a) { return static_cast<std::size_t>(a); }
    std::array<Binding, CONTROL_ACTION_COUNT> bindings_{};
    std::filesystem::path configFolder_;
};

}  // namespace app
