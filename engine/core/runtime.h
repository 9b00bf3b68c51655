#pragma once

#include <functional>

#include <chrono>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/services.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

// The running game: clocks, the random source, the world of objects, the scene registry and
// the systems, stepped one frame at a time in this order:
//   systems' BeginFrame (input) → Start → Update → delayed calls and routines →
//   fixed steps (Start, FixedUpdate, systems' FixedStep = physics and contacts) →
//   LateUpdate → end-of-frame destruction → scene loads → systems' EndFrame → Render.
class Runtime {
public:
    struct Options {
        bool headless = false;
        std::uint64_t seed = 1;
        long maxFrames = -1;  // stop after this many frames; negative runs until quit
    };

    explicit Runtime(Options options);
    Runtime() : Runtime(Options{}) {}
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const Options& options() const { return options_; }
    bool headless() const { return options_.headless; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    World& world() { return world_; }
    SceneManager& scenes() { return scenes_; }

    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }

    // The per-run services (the application object's narrow interfaces, the level state of the
    // running scene...): providers fill their slot, components ask for an interface by type.
    template <class T>
    T* Service() const {
        return services_.Get<T>();
    }
    Services& services() { return services_; }

    // One frame of realSeconds.
    void Step(double realSeconds);
    // Steps frames until quit is requested or maxFrames ran. Headless frames last exactly
    // 1 / target frame rate and never sleep; windowed frames are measured and paced.
    void Run();
    void RequestQuit() { quit_ = true; }
    // How a windowed frame rests until its end (a sleep unless the window system offers a rest
    // that a quit request cuts short).
    using FrameRest = std::function<void(std::chrono::steady_clock::time_point frameEnd)>;
    void SetFrameRest(FrameRest rest) { rest_ = std::move(rest); }
    bool quitRequested() const { return quit_; }

    // Steps headless-style frames of 1 / target frame rate (tests and tools).
    void StepFrames(long frames);
    // Steps until the condition holds or maxFrames ran; answers whether it held.
    template <class F>
    bool StepUntil(F&& condition, long maxFrames) {
        for (long i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Step(1.0 / time_.targetFrameRate());
        }
        return condition();
    }

private:
    Options options_;
    FrameRest rest_;
    Time time_;
    Random random_;
    // Before the world: providers among its objects withdraw while the world is torn down.
    Services services_;
    World world_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<System>> systems_;
    bool quit_ = false;
};

}  // namespace engine
