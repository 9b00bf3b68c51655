#pragma once

#include <chrono>

#include "engine/core/system.h"

namespace app {

// Notes when the first frame has been drawn. With GIZMO_STARTUP_REPORT set in the environment
// it prints the time from the program's start to then on standard error (start-up benchmark).
class StartupClock : public engine::System {
public:
    using Clock = std::chrono::steady_clock;

    explicit StartupClock(Clock::time_point programStart) : start_(programStart) {}

    void Render(engine::Runtime& runtime) override;
    bool firstFrameDrawn() const { return drawn_; }
    double millisecondsToFirstFrame() const { return ms_; }

private:
    Clock::time_point start_;
    bool drawn_ = false;
    double ms_ = 0.0;
};

}  // namespace app
