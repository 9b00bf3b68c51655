#pragma once

namespace engine {
class Runtime;
}

namespace engine::input {

class Input;

// Something that feeds raw events into the input system: a script of timed events, the
// window's event translator. Polled at the start of every frame, before the queued events
// are turned into this frame's touches and keys.
class InputSource {
  public:
    virtual ~InputSource() = default;
    virtual void Poll(Runtime& runtime, Input& input) = 0;
};

}  // namespace engine::input
