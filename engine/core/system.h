#pragma once

namespace engine {

class Runtime;

// A service the runtime steps alongside the components: input, physics, rendering, audio.
// The runtime owns its systems and calls them in the order they were added.
class System {
public:
    virtual ~System() = default;
    // After the frame's clocks advanced, before any component runs (input is read here).
    virtual void BeginFrame(Runtime&) {}
    // After the components' FixedUpdate of each fixed step (physics steps here).
    virtual void FixedStep(Runtime&, float /*seconds*/) {}
    // After LateUpdate and the end-of-frame destruction, before Render.
    virtual void EndFrame(Runtime&) {}
    virtual void Render(Runtime&) {}
    // Just before the objects of the outgoing scene are destroyed.
    virtual void SceneUnloading(Runtime&) {}
};

}  // namespace engine
