#pragma once

#include <cstdint>
#include <vector>

namespace save {

// The progress record: a format signature and the flat array of 32-bit data points whose
// meaning PersistentStateSaverV1 owns. A plain value; the store holds one (or none).
struct PersistentStateV1 {
    // PersistentStateSaverV1::NEW_SIGNATURE for every record in use; a record just read from
    // the old file carries PersistentStateSaverV1::SIGNATURE until migration restamps it.
    std::uint32_t signature = 0;
    // Indexed from 0; at least PersistentStateSaverV1::MIN_DATA_POINTS long once in use.
    std::vector<std::uint32_t> dataPoints;

    bool operator==(const PersistentStateV1&) const = default;
};

}  // namespace save
