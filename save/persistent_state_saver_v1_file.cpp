// The file side of the progress store: obtaining the state at construction (current file, else
// migration of the old file, else a new state) and writing it back.
#include <cerrno>
#include <stdexcept>
#include <string>

#include "save/old_save_format.h"
#include "save/persistent_state_saver_v1.h"
#include "save/save_file_format.h"

namespace save {

namespace {

// A new player lands in one of two experiment groups with equal chance.
constexpr std::uint32_t NEW_STATE_GROUP_A = 24;
constexpr std::uint32_t NEW_STATE_GROUP_B = 25;
constexpr float NEW_STATE_GROUP_SPLIT = 0.5f;

}  // namespace

PersistentStateSaverV1::PersistentStateSaverV1(bool testMode, engine::platform::Storage& storage,
                                               RandomUnit randomUnit)
    : testMode(testMode), storage(storage), randomUnit(std::move(randomUnit)) {
    if (!this->randomUnit) {
        throw std::invalid_argument("PersistentStateSaverV1 needs a random source");
    }
    exceptionThrown = nullptr;
    fileWasMigrated = false;

    // Once the current file exists it alone decides, even when it cannot be read: falling back
    // to the old file would resurrect progress from before the current file was first written.
    if (storage.Exists(NewDataName())) {
        state = Deserialize(storage, NewDataName());
        return;
    }
    if (!storage.Exists(DataName())) {
        CreateNewState();  // nothing is written until the first Save
        return;
    }
    // The old file is read and left as it is; the next Save writes the current file.
    LoadState(DataName());
    if (state) {
        state->signature = NEW_SIGNATURE;
        fileWasMigrated = true;
    }
}

bool PersistentStateSaverV1::Save() {
    return Serialize(NewDataName());
}

std::optional<std::vector<std::uint32_t>> PersistentStateSaverV1::CopyDataPoints() const {
    if (!state) return std::nullopt;
    return state->dataPoints;
}

std::string_view PersistentStateSaverV1::DataName() const {
    return testMode ? DATA_FILENAME_TEST : DATA_FILENAME;
}

std::string_view PersistentStateSaverV1::NewDataName() const {
    return testMode ? NEW_DATA_FILENAME_TEST : NEW_DATA_FILENAME;
}

std::string PersistentStateSaverV1::GetDataFilename() const {
    return (storage.Folder() / std::string(DataName())).string();
}

std::string PersistentStateSaverV1::GetNewDataFilename() const {
    return (storage.Folder() / std::string(NewDataName())).string();
}

void PersistentStateSaverV1::CreateNewState() {
    CreateState(NEW_SIGNATURE);
}

void PersistentStateSaverV1::CreateState(std::uint32_t signature) {
    state =
        PersistentStateV1{signature, std::vector<std::uint32_t>(MIN_DATA_POINTS, DEFAULT_VALUE)};
    SetTestGroupId(NEW_STATE_GROUP_A, NEW_STATE_GROUP_B, NEW_STATE_GROUP_SPLIT);
}

std::optional<PersistentStateV1> PersistentStateSaverV1::Deserialize(
    const engine::platform::Storage& storage, std::string_view name) {
    const auto bytes = storage.ReadAll(name, engine::platform::FileCaps::SAVE);
    if (!bytes) return std::nullopt;
    return SaveFileFormat::Read(*bytes);
}

std::optional<std::vector<std::uint8_t>> PersistentStateSaverV1::SaveFileBytes() {
    lastSaveFailure = {EINVAL, GetNewDataFilename() + ": no progress to write"};
    if (!state) return std::nullopt;
    auto bytes = SaveFileFormat::Write(*state);
    if (bytes) lastSaveFailure = {};
    return bytes;
}

void PersistentStateSaverV1::RecordSaveOutcome(bool written, engine::platform::WriteFailure failure) {
    lastSaveFailure = written ? engine::platform::WriteFailure{} : std::move(failure);
}

bool PersistentStateSaverV1::Serialize(std::string_view name) {
    const auto bytes = SaveFileBytes();
    if (!bytes) return false;
    try {
        // Storage writes a temporary file beside the save, flushes it and renames it over the
        // save, so a crash at any point leaves either the previous save or the new one.
        return storage.WriteAll(name, *bytes, &lastSaveFailure);
    } catch (const std::exception& e) {
        lastSaveFailure = {EIO, GetNewDataFilename() + ": " + e.what()};
        return false;  // the in-memory state is unchanged; the next Save tries again
    }
}

void PersistentStateSaverV1::LoadState(std::string_view name) {
    try {
        engine::platform::ReadFailure failure;
        const auto bytes = storage.ReadAll(name, engine::platform::FileCaps::OLD_SAVE, &failure);
        if (!bytes) throw std::runtime_error("cannot read " + failure.message);
        state = OldSaveFormat::Read(*bytes);
    } catch (...) {
        exceptionThrown = std::current_exception();
        state.reset();
    }
    if (state && state->signature != SIGNATURE) state.reset();
    SetMinDataPointsSize();
}

void PersistentStateSaverV1::SetMinDataPointsSize() {
    if (state && state->dataPoints.size() < static_cast<std::size_t>(MIN_DATA_POINTS)) {
        state->dataPoints.resize(MIN_DATA_POINTS, DEFAULT_VALUE);
    }
}

}  // namespace save
