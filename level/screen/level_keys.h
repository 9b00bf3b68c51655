#pragma once

#include "app/controls/control_bindings.h"
#include "engine/core/component.h"

namespace level {

class LevelUI;

// The level's bound keys and game controller buttons (settings.json's "controls"): Go starts
// a run as the Go button does, Stop stops it, Fast forward is held like the fast-forward
// button, Flip turns the selected piece like the rotator. Each works only when its button on
// screen would: a disabled button's key does nothing. The arrows, Return and Space move and
// press the focus over the same buttons (the engine's focus navigator), so a level can be
// played without a pointer.
class LevelKeys : public engine::Component {
  public:
    LevelUI* screen = nullptr;

    // The bindings served for the run, else the defaults.
    const app::ControlBindings& bindings() const;
    bool fastForwardHeld() const { return fastForwardHeld_; }

  protected:
    void Update() override;

  private:
    void Press(app::ControlAction action);
    void SetFastForward(bool held);

    app::ControlBindings defaults_;
    bool fastForwardHeld_ = false;
};

}  // namespace level
