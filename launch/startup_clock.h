#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "engine/core/system.h"

namespace launch {

// Notes when the first frame has been drawn and when the first song starts playing. With
// GIZMO_STARTUP_REPORT set in the environment it prints both times, from the program's start,
// on standard error (the start-up benchmark reads them), and the phases before them that the
// launcher notes (window made, each atlas loaded, first scene built).
class StartupClock : public engine::System {
public:
    using Clock = std::chrono::steady_clock;

    explicit StartupClock(Clock::time_point programStart) : start_(programStart) {}

    void EndFrame(engine::Runtime& runtime) override;
    void Render(engine::Runtime& runtime) override;
    // One line of the report: what was done by now, and what it took when `since` is given.
    void Note(const char* what, const char* detail = "", Clock::time_point since = {}) const;
    static bool Reporting();
    bool firstFrameDrawn() const { return drawn_; }
    // Called once, when the first frame has been shown.
    void WhenFirstFrameShown(std::function<void()> then) { firstFrameShown_ = std::move(then); }
    double millisecondsToFirstFrame() const { return ms_; }

private:
    Clock::time_point start_;
    double Elapsed() const;

    Clock::time_point frameDrawStart_{};
    bool built_ = false;
    bool drawn_ = false;
    bool musicHeard_ = false;
    bool startOver_ = false;
    double ms_ = 0.0;
    std::function<void()> firstFrameShown_;
};

}  // namespace launch
