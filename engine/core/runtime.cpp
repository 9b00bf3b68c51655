#include "engine/core/runtime.h"

#include <chrono>
#include <thread>

namespace engine {

Runtime::Runtime(Options options) : options_(options), random_(options.seed), world_(*this) {}

Runtime::~Runtime() {
    // Components may talk to systems while they are torn down, so objects go first.
    world_.Clear();
    systems_.clear();
}

void Runtime::Step(double realSeconds) {
    int steps = time_.BeginFrame(realSeconds);
    for (auto& s : systems_) s->BeginFrame(*this);
    // A player who closed the window (or a quit signal) is not kept waiting for one more frame
    // to be updated and drawn: the game saves and leaves as soon as the loop sees the request.
    if (quit_) return;

    world_.RunStarts();
    world_.RunUpdates();
    world_.RunInvokesAndRoutines(time_);

    for (int i = 0; i < steps; ++i) {
        time_.BeginFixedStep();
        world_.RunStarts();
        world_.RunFixedUpdates();
        for (auto& s : systems_) s->FixedStep(*this, Time::FIXED_DELTA_TIME);
        time_.EndFixedStep();
    }

    world_.RunLateUpdates();
    world_.FlushDestroyed();
    if (scenes_.loadPending()) {
        scenes_.ProcessPending(world_, [this] {
            for (auto& s : systems_) s->SceneUnloading(*this);
            world_.DestroySceneObjects();
        });
    }
    for (auto& s : systems_) s->EndFrame(*this);
    for (auto& s : systems_) s->Render(*this);
}

void Runtime::StepFrames(long frames) {
    for (long i = 0; i < frames && !quit_; ++i) Step(1.0 / time_.targetFrameRate());
}

void Runtime::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (long frame = 0; !quit_ && (options_.maxFrames < 0 || frame < options_.maxFrames);
         ++frame) {
        if (options_.headless) {
            Step(1.0 / time_.targetFrameRate());
            continue;
        }
        auto now = Clock::now();
        long scenesBefore = scenes_.loadCount();
        Step(std::chrono::duration<double>(now - last).count());
        last = now;
        // A frame that built a new scene is not shown (its objects have not started): go on to
        // the first frame that shows it at once rather than after a frame's rest.
        if (scenes_.loadCount() != scenesBefore) continue;
        if (quit_) break;  // a player who closed the game is not kept waiting for a frame's rest
        // Sleep off the rest of the frame so the game rests at its target rate.
        auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(1.0 / time_.targetFrameRate()));
        if (rest_) {
            rest_(frameEnd);
        } else {
            std::this_thread::sleep_until(frameEnd);
        }
    }
}

}  // namespace engine
