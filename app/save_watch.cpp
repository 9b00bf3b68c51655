/*
 * Reduces a stream of save outcomes to one notice per run of failures, using failing_ to remember
 * whether a run is open. Failure, failure, success, failure gives a notice at the first and the
 * last, and counts three failed saves.
 */
#include "app/save_watch.h"

#include <cerrno>

namespace app {

std::string SaveWatch::NoticeFor(int error) {
    const std::string start = "Progress could not be saved: ";
    switch (error) {
        case EROFS:
        case EACCES:
        case EPERM:
            return start + "the data folder is read-only";
        case ENOSPC:
        case EDQUOT:
            return start + "the disk is full";
        default:
            return start + "the save file cannot be written";
    }
}

std::optional<std::string> SaveWatch::Record(bool saved,
                                             const engine::platform::WriteFailure& failure) {
    if (saved) {
        if (failing_ && log_) std::fprintf(log_, "gizmodrome: progress saved again\n");
        failing_ = false;
        return std::nullopt;
    }
    // Counted before the early return, so quiet failures are included; a success does not reset
    // the count.
    ++failedSaves_;
    if (failing_) return std::nullopt;
    // Set whether or not there is a log, since the notice depends on it too.
    failing_ = true;
    if (log_) {
        std::fprintf(log_, "gizmodrome: progress could not be saved: %s (kept in memory; tried again at the next save)\n",
                     failure.message.empty() ? "unknown error" : failure.message.c_str());
    }
    return NoticeFor(failure.error);
}

}  // namespace app
