#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"
#include "engine/render/color.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

namespace engine::ui {

class Selectable;

// Keyboard and game-controller focus over the buttons on screen, beside the pointer. A
// "button" here is any selectable that answers a click (Button, KeyOnlyButton), or a slider:
// on a focused slider Left and Right move its value by a tenth of its range, Up and Down
// move the focus on.
//
// The focus is one button at a time, drawn with a frame around it. It is hidden until a
// direction key (the arrows; a pad's d-pad arrives as the same keys) goes down: the first such
// key shows it on the button it was on, or on the topmost, leftmost button; the next ones move
// it to the nearest button in that direction. Return or Space (a pad's A) then presses the
// focused button as a tap in place would. A finger or the mouse going down hides the focus
// again, so pointer and keys never fight over the screen.
//
// A button can take the focus while it is active, interactable, on the game area and not
// covered: the topmost element at its centre is the button or something inside it. So an
// open window takes the focus away from the screen below it without the window knowing.
//
// Screens whose keys mean something else (a minigame steering with the arrows) put an active
// KeyFocusOff in their scene; the focus stays hidden there and the keys are left alone.
//
// Runs in BeginFrame after the UI system (it reads the layout the UI system just made).
class FocusNavigator : public System {
  public:
    enum class Direction { Up, Down, Left, Right };

    explicit FocusNavigator(Runtime& runtime) : runtime_(runtime) {}
    ~FocusNavigator() override;

    static FocusNavigator* Of(const Runtime& runtime);
    // Added now when missing; add it after the UI system.
    static FocusNavigator& Ensure(Runtime& runtime);

    // The focused button, or null; visible() says whether it is shown.
    Selectable* focused() const;
    bool visible() const { return visible_ && focused() != nullptr; }

    // Shows the focus on a button (null hides it).
    void Focus(Selectable* button);
    void Hide() { visible_ = false; }
    // Moves the visible focus one step; false when no button lies that way.
    bool Move(Direction direction);
    // Presses the focused button; false when the focus is hidden or the button is gone.
    bool Confirm();

    // The buttons that can take the focus now, in hierarchy order.
    std::vector<Selectable*> Candidates() const;
    // The button a step from `from` reaches (NearestIndex over their centres). Null when none.
    static Selectable* Nearest(const std::vector<Selectable*>& candidates, const Selectable* from,
                               Direction direction);
    // The point a step from `from` reaches: ahead in that direction (by at least a unit, and
    // no more than twice as far across as along), the nearest by distance along it plus twice
    // the distance across it; -1 when none. Any
    // units with y up (screen pixels, world units).
    static int NearestIndex(const std::vector<Vec2>& points, Vec2 from, Direction direction);

    // The frame's colour: asked of the source (the game passes its theme's accent) each time
    // the frame lands on a button, so a theme switch restyles it; a gold without one (or when
    // it answers nothing).
    render::Color highlightColor() const;
    void SetHighlightColorSource(std::function<std::optional<render::Color>()> source) {
        colorSource_ = std::move(source);
    }
    // The frame's object while shown (for tests and screenshots), else null.
    Object* highlight() const;

    // Whether an active KeyFocusOff in the world holds the keys (none of its windows shown).
    bool suppressed() const;

    void BeginFrame(Runtime& runtime) override;
    void SceneUnloading(Runtime& runtime) override;

  private:
    bool Reachable(Selectable& button) const;
    Selectable* FirstCandidate() const;
    void UpdateHighlight();

    Runtime& runtime_;
    WeakRef<Selectable> focused_;
    WeakRef<Object> highlight_;
    bool visible_ = false;
    std::function<std::optional<render::Color>()> colorSource_;
};


}  // namespace engine::ui
