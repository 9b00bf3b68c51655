#pragma once

namespace engine::platform {

// Whether the display may go to sleep while the game runs. "Follows the system" lets the
// desktop's screen saver and power settings decide; "never sleeps" holds them off (a run of
// marbles is being watched without touching anything). Takes effect on the window once video
// is up; the last choice is remembered either way.
void SetDisplayNeverSleeps(bool neverSleeps);
bool DisplayNeverSleeps();

}  // namespace engine::platform
