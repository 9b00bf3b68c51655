/*
 * Converts the catalogue record to its byte layout and back. Deserialize loads a file and passes
 * its bytes to Read, which takes the fixed header and leaves the length-prefixed entries to
 * GetPuzzleConfigurations. Serialize goes the other way through Write, which sizes its buffer with
 * GetExpectedFileSize and fills it at the same offsets, so a change of layout has to be made on
 * both sides together.
 */
#include "daily/catalogue/daily_puzzle_persistent_state_v1.h"

#include <exception>
#include <stdexcept>

#include "save/persistent_state.h"

namespace daily {

using save::PersistentState;

std::optional<DailyPuzzlePersistentStateV1> DailyPuzzlePersistentStateV1::Deserialize(
    const engine::platform::Storage& storage, std::string_view filename) {
    const auto bytes = storage.ReadAll(filename);
    if (!bytes) return std::nullopt;
    return Read(*bytes);
}

std::optional<DailyPuzzlePersistentStateV1> DailyPuzzlePersistentStateV1::Read(
    std::span<const std::uint8_t> data) {
    try {
        // Checked before the other fields so that bytes of another layout are not taken for a
        // header. Input shorter than four bytes ends in the catch below.
        if (PersistentState::GetUint(data, 0) != SIGNATURE) return std::nullopt;
        DailyPuzzlePersistentStateV1 record;
        record.revision = PersistentState::GetUshort(data, 4);
        record.startDate = PersistentState::GetUint(data, 6);
        record.startDayOfWeek = PersistentState::GetByte(data, 10);
        const std::uint16_t count = PersistentState::GetUshort(data, 11);
        record.puzzles = GetPuzzleConfigurations(data, count, HEADER_SIZE);
        return record;
    } catch (const std::invalid_argument&) {
        return std::nullopt;  // the bytes end before the header or an entry does
    }
}

std::vector<std::vector<std::uint8_t>> DailyPuzzlePersistentStateV1::GetPuzzleConfigurations(
    std::span<const std::uint8_t> data, std::uint16_t numPuzzles, std::ptrdiff_t offset) {
    std::vector<std::vector<std::uint8_t>> puzzles;
    puzzles.reserve(numPuzzles);
    for (int i = 0; i < numPuzzles; ++i) {
        const std::uint16_t length = PersistentState::GetUshort(data, offset);
        if (length <= MAX_ALLOWED_PUZZLE_CONFIGURATION_SIZE) {
            puzzles.push_back(PersistentState::GetByteArray(data, offset + 2, length));
        } else {
            // Too large to keep; the entry stays as an unplayable day at its index.
            puzzles.push_back({0});
        }
        // The declared length is stepped over even when the entry was too large to keep. An entry
        // of length 2000 at offset 13 puts the next one at 2015; stopping short would read a
        // length out of the middle of its data.
        offset += 2 + std::ptrdiff_t{length};
    }
    return puzzles;
}

std::int64_t DailyPuzzlePersistentStateV1::GetExpectedFileSize() const {
    std::int64_t size = HEADER_SIZE;
    for (const auto& puzzle : puzzles) size += 2 + static_cast<std::int64_t>(puzzle.size());
    return size;
}

std::optional<std::vector<std::uint8_t>> DailyPuzzlePersistentStateV1::Write() const {
    // Has to precede the cast to 16 bits below, where 65536 entries would be stored as a count of
    // 0.
    if (puzzles.size() > MAX_CONFIGURATIONS) return std::nullopt;
    const std::int64_t size = GetExpectedFileSize();
    if (size > MAX_ALLOWED_FILESIZE) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    PersistentState::SetUint(bytes, 0, SIGNATURE);
    PersistentState::SetUshort(bytes, 4, revision);
    PersistentState::SetUint(bytes, 6, startDate);
    PersistentState::SetByte(bytes, 10, startDayOfWeek);
    PersistentState::SetUshort(bytes, 11, static_cast<std::uint16_t>(puzzles.size()));
    std::ptrdiff_t offset = HEADER_SIZE;
    for (const auto& puzzle : puzzles) {
        // The same limit as in GetPuzzleConfigurations, so a written entry is not replaced by the
        // placeholder when read back. The half-filled buffer is simply dropped.
        if (puzzle.size() > MAX_ALLOWED_PUZZLE_CONFIGURATION_SIZE) return std::nullopt;
        PersistentState::SetUshort(bytes, offset, static_cast<std::uint16_t>(puzzle.size()));
        PersistentState::SetByteArray(puzzle, bytes, offset + 2);
        offset += 2 + static_cast<std::ptrdiff_t>(puzzle.size());
    }
    return bytes;
}

bool DailyPuzzlePersistentStateV1::Serialize(engine::platform::Storage& storage,
                                             std::string_view filename) const {
    const auto bytes = Write();
    if (!bytes) return false;
    try {
        if (!storage.WriteAll(filename, *bytes)) return false;
    } catch (const std::exception&) {
        return false;
    }
    // Set after every write, because the rename puts a new file under this name.
    PersistentState::SetNoBackupFlag((storage.Folder() / std::string(filename)).string());
    return true;
}

}  // namespace daily
