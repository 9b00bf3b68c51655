#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace minigames::marble_strike {

class MiniGame002Controller;

// The direction control: the slider's value is the angle in degrees (0 straight up, positive
// to the right). Each change turns the guide, shows the whole degrees and clicks, at most
// every second physics step.
class MarbleStrikeDirectionSlider : public engine::Component,
                                    public engine::ui::IPointerDownHandler,
                                    public engine::ui::IPointerUpHandler {
public:
    engine::ui::Slider* slider = nullptr;
    engine::ui::Label* text = nullptr;
    MiniGame002Controller* levelController = nullptr;

    void ValueChanged(float value);
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void FixedUpdate() override;

private:
    int soundEffectCoolDown_ = 0;
};

// The strength control, 0..1: clicks as it passes a quarter, a half and three quarters (either
// way) or reaches the top; let go at 0.05 or more it strikes with that share of `maxForce`,
// then springs back to 0 without a click.
class MarbleStrikeForceSlider : public engine::Component,
                                public engine::ui::IPointerDownHandler,
                                public engine::ui::IPointerUpHandler {
public:
    static constexpr float MIN_STRIKE = 0.05f;

    engine::ui::Slider* slider = nullptr;
    float maxForce = 1.0f;
    MiniGame002Controller* levelController = nullptr;

    void ValueChanged(float value);
    // Strikes when strong enough and resets the slider.
    void Release();
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

private:
    float value_ = 0.0f;
    bool ignoreLastChange_ = false;
};

}  // namespace minigames::marble_strike
