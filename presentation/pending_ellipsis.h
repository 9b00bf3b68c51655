#pragma once

#include <array>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace presentation {

// Three dots with one dimmed, the dim dot walking left to right every half second: the
// "waiting for the puzzle service" sign. Writes into the label on its object.
class PendingEllipsis : public engine::Component {
public:
    static constexpr float STEP_SECONDS = 0.5f;
    static constexpr const char* FIRST = "<alpha=#60>.<alpha=#FF>.<alpha=#FF>.";
    // What is shown after each step, by `counter` 0, 1, 2.
    static constexpr std::array<const char*, 3> STEPS = {
        "<alpha=#FF>.<alpha=#60>.<alpha=#FF>.",
        "<alpha=#FF>.<alpha=#FF>.<alpha=#60>.",
        "<alpha=#60>.<alpha=#FF>.<alpha=#FF>.",
    };

    engine::ui::Label* text = nullptr;
    int counter = 0;
    float timer = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace presentation
