/*
 * Keeps an unsorted list of steps with the time each still has to wait, and Advance repeatedly
 * runs the nearest one due.
 */
#include "daily/boards/delayed_steps.h"

#include <algorithm>

namespace daily {

void DelayedSteps::Schedule(float seconds, std::function<void()> step) {
    steps.push_back({std::max(seconds, 0.0f), std::move(step)});
}

void DelayedSteps::Advance(float seconds) {
    float left = std::max(seconds, 0.0f);
    while (!steps.empty()) {
        auto next = std::min_element(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
            return a.remaining < b.remaining;
        });
        if (next->remaining > left) break;
        const float elapsed = next->remaining;
        // Moved out and erased before it runs, because the callback may call Schedule, which can
        // reallocate the list and invalidate the iterator.
        auto run = std::move(next->run);
        steps.erase(next);
        for (Step& step : steps) step.remaining -= elapsed;
        left -= elapsed;
        run();  // may schedule more, counted from now
    }
    for (Step& step : steps) step.remaining -= left;
}

}  // namespace daily
