#pragma once

#include <chrono>

#include "app/command_line.h"

namespace launch {

// The scene a plain start opens (the physics demo stays reachable with --scene Demo.Physics).
inline constexpr const char* DEFAULT_START_SCENE = "Menu.Main";

// Runs the game as the options say and returns the process exit code. `programStart` is when
// the program began, for the start-up clock.
int Launch(const app::CommandLine& options,
           std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now());

}  // namespace launch
