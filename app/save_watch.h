#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "engine/platform/storage.h"

namespace app {

// Watches the outcome of every save point, so a save that fails is never dropped silently: the
// first failure of a run of failures writes one log line (the path and the system's error) and
// gives the one notice the player sees; later failures of the same run stay quiet, and the next
// save point simply tries again. A success ends the run (and says so in the log), so a later
// failure is told afresh. The progress in memory is never thrown away.
class SaveWatch {
public:
    explicit SaveWatch(std::FILE* log = stderr) : log_(log) {}

    // The outcome of one save point. The notice to show when this failure starts a run.
    std::optional<std::string> Record(bool saved, const engine::platform::WriteFailure& failure);

    // The player's words for a write error: "Progress could not be saved: the disk is full".
    static std::string NoticeFor(int error);

    bool Failing() const { return failing_; }
    int FailedSaves() const { return failedSaves_; }

private:
    std::FILE* log_;
    bool failing_ = false;
    int failedSaves_ = 0;
};

}  // namespace app
