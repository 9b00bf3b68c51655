#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace daily {

// The service's answer to a refresh, in the catalogue's own big-endian layout plus the index of
// its first configuration:
//   0 signature (4) · 4 revision (2) · 6 start date yyyymmdd (4) · 10 weekday (1) ·
//   11 first index (2; 0 replaces the catalogue) · 13 count m (2) · 15 m × (length L (2), L bytes)
// Configurations longer than 1024 bytes are kept as the invalid one-byte configuration 00, so
// every entry keeps its index.
struct DailyPuzzleResponse {
    static constexpr std::uint32_t SIGNATURE = 0x574B0002;
    static constexpr std::size_t HEADER_BYTES = 15;
    static constexpr std::uint16_t MAX_CONFIGURATION_BYTES = 1024;

    std::uint16_t revision = 0;
    std::uint32_t startDate = 0;
    std::uint8_t startDayOfWeek = 0;
    std::uint16_t firstIndex = 0;
    std::vector<std::vector<std::uint8_t>> puzzles;

    // The whole body read and checked, or none: a wrong signature or a body that ends early.
    // Bytes after the last entry are ignored.
    static std::optional<DailyPuzzleResponse> Parse(std::span<const std::uint8_t> body);

    // `numPuzzles` entries from `offset` (lengths and bytes); throws std::invalid_argument when
    // the data ends first.
    static std::vector<std::vector<std::uint8_t>> GetPuzzleConfigurations(
        std::span<const std::uint8_t> data, std::uint16_t numPuzzles, std::ptrdiff_t offset);
};

}  // namespace daily
