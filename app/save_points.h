#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/save_watch.h"
#include "engine/platform/background_writer.h"
#include "save/persistent_state_saver_v1.h"

namespace app {

// The moments the progress is written, and how. Between scenes the save file is written on a
// worker thread, so a slow disk never stalls the frame that changes scene, and progress that is
// unchanged since the last write is not written again. Pausing, quitting and spending coins
// wait for the worker and write at once: when the process ends right after, nothing is lost.
// Every outcome goes through the watch, which gives the player one notice per run of failures.
class SavePoints {
public:
    SavePoints(save::PersistentStateSaverV1& store, engine::platform::BackgroundWriter::WriteFile write);

    // A save point between scenes; returns at once. The notice to show, if making the bytes failed.
    std::optional<std::string> SaveBetweenScenes();
    // A save point that must be on disk when it returns. The store's answer, and the notice.
    bool SaveNow(std::optional<std::string>* notice = nullptr);
    // Waits until the worker has written everything handed to it.
    void Flush() { writer_.Flush(); }
    // The outcomes of writes the worker finished; the notice to show, if one failed.
    std::optional<std::string> Poll();

private:
    std::optional<std::string> Record(bool saved);

    save::PersistentStateSaverV1& store_;
    SaveWatch watch_;
    engine::platform::BackgroundWriter writer_;
    // What was last handed to the worker or written at once, while no write has failed since.
    std::optional<std::vector<std::uint8_t>> lastSaved_;
};

}  // namespace app
