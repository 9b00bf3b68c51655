#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/controls/control_bindings.h"
#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace menus {

inline constexpr const char* CONTROLS_MENU = "Menu.Controls";

// The controls screen: one row per level action with the key and the game controller button
// bound to it. Pressing a row's button (tap, or Return / A on it) makes it wait for the next
// key or button, which becomes the action's (a keyboard key its key, a pad button its
// button); Escape or B stops waiting with nothing changed. Every change and the reset to
// defaults is saved to settings.json at once. The keys that steer the menus cannot be taken.
class ControlsMenu : public engine::Component {
  public:
    // The caption of each row's button, set by the scene.
    std::array<engine::ui::Label*, app::CONTROL_ACTION_COUNT> bindingTexts{};
    // The line under the rows ("Press a key or button for Go").
    engine::ui::Label* prompt = nullptr;

    // A row's button: starts waiting for a key for that action.
    void Listen(app::ControlAction action);
    void ResetToDefaults();
    std::optional<app::ControlAction> listening() const { return listening_; }

    // "G · Y": the key, then the button as printed on the pad; "-" for none.
    static std::string BindingText(const app::ControlBindings::Binding& binding);

  protected:
    void Start() override { Refresh(); }
    void Update() override;
    void OnDestroy() override;

  private:
    app::ControlBindings& bindings();
    void Finish(const std::string& message);
    void Refresh();

    app::ControlBindings fallback_;  // when the run serves none (never saved)
    std::optional<app::ControlAction> listening_;
    long listenedAt_ = -1;     // the frame the row was pressed: its own key is not taken
    int restoreBackIn_ = 0;    // frames until the back key works again
};

}  // namespace menus
