/*
 * Converts a progress record to and from the bytes of the save file, leaving the encoding of
 * single numbers to PersistentState. Both directions report refusal through an empty optional, so
 * callers must test the result before using it.
 */
#include "save/save_file_format.h"

#include <algorithm>
#include <stdexcept>

#include "save/persistent_state.h"
#include "save/persistent_state_saver_v1.h"

namespace save {

std::optional<PersistentStateV1> SaveFileFormat::Read(std::span<const std::uint8_t> bytes) {
    try {
        PersistentStateV1 record;
        record.signature = PersistentState::GetUint(bytes, 0);
        if (record.signature != PersistentStateSaverV1::NEW_SIGNATURE) return std::nullopt;
        const std::uint16_t count = PersistentState::GetUshort(bytes, 4);
        // The file must hold every data point it announces; checked before allocating.
        if (bytes.size() < HEADER_SIZE + 4 * std::size_t{count}) return std::nullopt;
        // A short record is padded with zeros up to MIN_DATA_POINTS and a longer one keeps all its
        // points; the loop then fills just the first count entries.
        record.dataPoints.assign(
            std::max<std::size_t>(count, PersistentStateSaverV1::MIN_DATA_POINTS), 0);
        for (std::size_t i = 0; i < count; ++i) {
            record.dataPoints[i] =
                PersistentState::GetUint(bytes, static_cast<std::ptrdiff_t>(HEADER_SIZE + 4 * i));
        }
        return record;
    } catch (const std::invalid_argument&) {
        // The bytes end inside the header or the data points.
        return std::nullopt;
    }
}

std::optional<std::vector<std::uint8_t>> SaveFileFormat::Write(const PersistentStateV1& state) {
    const std::size_t count = state.dataPoints.size();
    // Must come before the cast to 16 bits, which would turn 65536 into 0 and announce an empty
    // record.
    if (count > MAX_DATA_POINTS) return std::nullopt;
    std::vector<std::uint8_t> bytes(HEADER_SIZE + 4 * count);
    PersistentState::SetUint(bytes, 0, state.signature);
    PersistentState::SetUshort(bytes, 4, static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        PersistentState::SetUint(bytes, static_cast<std::ptrdiff_t>(HEADER_SIZE + 4 * i),
                                 state.dataPoints[i]);
    }
    return bytes;
}

}  // namespace save
