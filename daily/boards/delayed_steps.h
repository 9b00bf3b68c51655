#pragma once

#include <functional>
#include <vector>

namespace daily {

// The timed steps of a board's rules ("after 0.75 s clear the trail"), run on the game's clock:
// the scene calls Advance with every frame time (0 while paused), tests with whatever time they
// need. Steps that fall due in one Advance run in the order they fall due; a step may schedule
// the next one, which then counts from the moment its parent was due.
class DelayedSteps {
public:
    void Schedule(float seconds, std::function<void()> step);
    void Advance(float seconds);
    bool Pending() const { return !steps.empty(); }

private:
    struct Step {
        float remaining;
        std::function<void()> run;
    };
    std::vector<Step> steps;
};

}  // namespace daily
