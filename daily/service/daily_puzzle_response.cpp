/*
 * Turns the bytes of a refresh answer into a DailyPuzzleResponse. Parse reads the header at fixed
 * offsets, then GetPuzzleConfigurations walks the length-prefixed entries behind it. A read past
 * the end throws std::invalid_argument, which Parse turns into none instead of a partly filled
 * result.
 */
#include "daily/service/daily_puzzle_response.h"

#include <stdexcept>

#include "save/persistent_state.h"

namespace daily {

using save::PersistentState;

std::vector<std::vector<std::uint8_t>> DailyPuzzleResponse::GetPuzzleConfigurations(
    std::span<const std::uint8_t> data, std::uint16_t numPuzzles, std::ptrdiff_t offset) {
    std::vector<std::vector<std::uint8_t>> puzzles;
    // The 16-bit count keeps this reservation to at most 65535 entries.
    puzzles.reserve(numPuzzles);
    for (int i = 0; i < numPuzzles; ++i) {
        std::uint16_t length = PersistentState::GetUshort(data, offset);
        if (length <= MAX_CONFIGURATION_BYTES) {
            puzzles.push_back(PersistentState::GetByteArray(data, offset + 2, length));
        } else {
            // Too long to be a puzzle: an invalid entry at its index, its bytes never read.
            puzzles.push_back({0});
        }
        // The step uses the declared length even for a rejected entry, so the next one is still
        // found: after an entry at 15 with length 2000 comes one at 2017.
        offset += 2 + static_cast<std::ptrdiff_t>(length);
    }
    return puzzles;
}

std::optional<DailyPuzzleResponse> DailyPuzzleResponse::Parse(std::span<const std::uint8_t> body) {
    try {
        if (PersistentState::GetUint(body, 0) != SIGNATURE) return std::nullopt;
        DailyPuzzleResponse response;
        response.revision = PersistentState::GetUshort(body, 4);
        response.startDate = PersistentState::GetUint(body, 6);
        response.startDayOfWeek = PersistentState::GetByte(body, 10);
        response.firstIndex = PersistentState::GetUshort(body, 11);
        std::uint16_t count = PersistentState::GetUshort(body, 13);
        response.puzzles =
            GetPuzzleConfigurations(body, count, static_cast<std::ptrdiff_t>(HEADER_BYTES));
        return response;
    } catch (const std::invalid_argument&) {
        return std::nullopt;  // the body ends before what it declares
    }
}

}  // namespace daily
