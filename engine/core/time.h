#pragma once

namespace engine {

// Deadlines within this many seconds count as reached: frame times summed in floating point
// land a hair short of round numbers (30 frames of 1/60 s are 0.49999999999999994 s).
constexpr double TIME_EPSILON = 1e-7;

// The game's clocks. Frame time is real time scaled by the time scale (0 while paused, 1.75
// during fast forward); physics advances in fixed steps of FIXED_DELTA_TIME taken from the
// scaled time, at most MAX_STEPS_PER_FRAME per frame so a stall never snowballs.
class Time {
public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    static constexpr int MAX_STEPS_PER_FRAME = 8;
    // A frame longer than this (a stall, a debugger) counts as this long.
    static constexpr float MAXIMUM_DELTA_TIME = 0.2f;

    // Scaled seconds of this frame; inside FixedUpdate, the fixed step.
    float deltaTime() const { return inFixedStep_ ? FIXED_DELTA_TIME : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return FIXED_DELTA_TIME; }
    // Scaled seconds since start; inside FixedUpdate, the time of the step.
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double fixedTime() const { return fixedTime_; }
    double unscaledTime() const { return unscaledTime_; }
    long frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // Frames per second the loop aims for (the game uses 30 at rest and 60 in motion).
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }

    // Driven by the runtime.
    // Starts a frame of realSeconds; returns how many fixed steps it owes.
    int BeginFrame(double realSeconds);
    void BeginFixedStep();
    void EndFixedStep();

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double accumulator_ = 0.0;
    long frameCount_ = 0;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = 60;
    bool inFixedStep_ = false;
};

}  // namespace engine
