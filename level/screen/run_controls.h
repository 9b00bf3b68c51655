#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace level {

// A control is drawn enabled (button interactable, captions white at alpha 1) or disabled
// (not interactable, captions at alpha 0.2); the look changes only when the button's
// interactable state does. Shared by the run controls below.
void SetControlEnabled(engine::ui::Button* button, bool enabled, engine::ui::Label* caption,
                       engine::ui::Label* secondCaption = nullptr);

// Starts a run. Disabled while the machine runs, once the level is complete and while the
// solution is watched again. With runOnMouseDown the run starts when the finger goes down.
class GoButton : public engine::Component {
public:
    engine::ui::Label* runText = nullptr;
    bool runOnMouseDown = false;

    // The button's click action.
    void Click();
    // The button's pointer-down action.
    void OnPointerDown();
    // Nothing while a piece is carried; otherwise runs and disables the button at once.
    void Go();
    void UpdateInteractable();
    engine::ui::Button* button() const { return button_; }

protected:
    void Start() override;
    void Update() override { UpdateInteractable(); }

private:
    engine::ui::Button* button_ = nullptr;
};

// The stop button with the run's countdown ("1:15"). Enabled only while a run is in progress
// (not after completion, not while watching again); "0:00" once it is disabled. Its click
// action is the level screen's stop action.
class StopButton : public engine::Component {
public:
    engine::ui::Label* stopText = nullptr;
    engine::ui::Label* countdownText = nullptr;

    // "M:SS" of whole seconds (75.9 s shows 1:15).
    static std::string FormatCountdown(float seconds);
    engine::ui::Button* button() const { return button_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::ui::Button* button_ = nullptr;
};

// Hands one press per visit to the scene's rules object: enabled once a run is in progress,
// disabled for good once pressed or when the level completes.
class ActivateButton : public engine::Component {
public:
    // Configured: its pulse (bool "play", stopped for good when pressed), button and caption.
    engine::anim::Animator* pulse = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Label* buttonText = nullptr;

    void ActivateButtonClicked();
    void SetInteractable();
    void SetUninteractable();
    bool WasClicked() const { return clicked_; }

protected:
    // Disabled until a run starts (at the scene's start, once the fields are set).
    void Start() override;
    void Update() override;

private:
    bool clicked_ = false;
};

// Hold to fast-forward (1.75 × time, the noise instead of the music). The level state shows it
// when a run starts; it hides itself, back at normal speed, once the run ends or the level
// completes, and never outlives its scene.
class FastForward : public engine::Component,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerUpHandler {
public:
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetNormal();
};

// Starts the ready-set-go animation (bool "go") once, in the first frame without a tutorial.
class ReadySetGo : public engine::Component {
public:
    engine::anim::Animator* controller = nullptr;

    void Play();
    bool IsPlaying() const { return playing_; }

protected:
    void Update() override;

private:
    bool playing_ = false;
};

}  // namespace level
