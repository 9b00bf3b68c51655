#pragma once

#include <chrono>

#include "engine/core/system.h"

namespace launch {

// Notes when the first frame has been drawn and when the first song starts playing. With
// GIZMO_STARTUP_REPORT set in the environment it prints both times, from the program's start,
// on standard error (the start-up benchmark reads them).
class StartupClock : public engine::System {
public:
    using Clock = std::chrono::steady_clock;

    explicit StartupClock(Clock::time_point programStart) : start_(programStart) {}

    void Render(engine::Runtime& runtime) override;
    bool firstFrameDrawn() const { return drawn_; }
    double millisecondsToFirstFrame() const { return ms_; }

private:
    Clock::time_point start_;
    double Elapsed() const;

    bool drawn_ = false;
    bool musicHeard_ = false;
    double ms_ = 0.0;
};

}  // namespace launch
