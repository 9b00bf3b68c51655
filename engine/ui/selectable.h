#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/render/color.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Graphic;

// The tints a control gives its target graphic in each state (multiplied with the graphic's
// own colour).
struct ColorBlock {
    render::Color normal = render::Color::White();
    render::Color pressed = render::Color(0.78f, 0.78f, 0.78f, 1.0f);
    render::Color disabled = render::Color(0.78f, 0.78f, 0.78f, 0.5f);
};

// The shared part of buttons and sliders: the interactable flag (also off while a canvas
// group above says so), the pressed state (a finger went down on it and is still over it),
// the state tint of the target graphic (the graphic on the same object unless set), and
// pointer down / up events for the game's own reactions (a tutorial that waits for the
// player to touch a slider).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    enum class State { Normal, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable and not blocked by a canvas group above.
    bool IsInteractable() const;

    void SetTargetGraphic(Graphic* graphic);
    Graphic* targetGraphic() const;
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) {
        colors_ = colors;
        ApplyTint();
    }

    State state() const;
    bool isPressed() const { return state() == State::Pressed; }

    // Called with the gesture when a finger goes down on the control and when it lifts (or
    // the press is taken over by a scroll view's drag); only while interactable.
    UiEvent<const PointerEventData&> onPointerDown;
    UiEvent<const PointerEventData&> onPointerUp;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

  protected:
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void LateUpdate() override { ApplyTint(); }  // canvas groups may have changed
    void ApplyTint();

  private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    ColorBlock colors_;
    WeakRef<Graphic> target_;
    bool targetSet_ = false;
};

}  // namespace engine::ui
