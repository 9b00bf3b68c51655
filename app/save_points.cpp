/*
 * Takes the save file's bytes from the store, writes them on the worker or at once, and passes
 * each outcome to the watch. lastSaved_ lets a save between scenes skip unchanged bytes, and any
 * failure empties it.
 */
#include "app/save_points.h"

#include <utility>

namespace app {

SavePoints::SavePoints(save::PersistentStateSaverV1& store,
                       engine::platform::BackgroundWriter::WriteFile write)
    : store_(store), writer_(std::move(write)) {}

std::optional<std::string> SavePoints::Record(bool saved) {
    if (!saved) lastSaved_.reset();  // the next save point writes again, changed or not
    return watch_.Record(saved, store_.LastSaveFailure());
}

std::optional<std::string> SavePoints::SaveBetweenScenes() {
    // Polling comes first because a failed earlier write must empty lastSaved_ before the
    // comparison below; otherwise unsaved progress would pass for saved.
    auto notice = Poll();
    auto bytes = store_.SaveFileBytes();
    if (!bytes) {
        auto failed = Record(false);
        return notice ? notice : failed;
    }
    if (bytes == lastSaved_) return notice;
    // Copied before the bytes are moved into the worker's job. A write that fails later is undone
    // here by Poll.
    lastSaved_ = bytes;
    writer_.Submit(std::string(store_.SaveFileName()), std::move(*bytes));
    return notice;
}

bool SavePoints::SaveNow(std::optional<std::string>* notice) {
    writer_.Flush();  // the copies still on the worker land first, and are told first
    auto polled = Poll();
    auto bytes = store_.SaveFileBytes();
    bool saved = false;
    if (bytes) {
        auto outcome = writer_.WriteNow(std::string(store_.SaveFileName()), *bytes);
        saved = outcome.written;
        store_.RecordSaveOutcome(saved, std::move(outcome.failure));
    }
    // Remembered only after the write succeeded, so the next save between scenes can skip the same
    // bytes.
    if (saved) lastSaved_ = std::move(bytes);
    auto recorded = Record(saved);
    if (notice) *notice = polled ? polled : recorded;
    return saved;
}

std::optional<std::string> SavePoints::Poll() {
    std::optional<std::string> notice;
    for (auto& outcome : writer_.TakeOutcomes()) {
        // The store must hold this outcome before Record, which reads the failure back from it.
        // Only the first notice of a batch is kept.
        store_.RecordSaveOutcome(outcome.written, std::move(outcome.failure));
        if (auto told = Record(outcome.written); told && !notice) notice = told;
    }
    return notice;
}

}  // namespace app
