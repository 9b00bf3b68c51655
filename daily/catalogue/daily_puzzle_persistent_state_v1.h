#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/platform/storage.h"

namespace daily {

// The daily puzzle catalogue as a record, and its file "wendrick_qel_d.dat" (the same bytes the
// puzzle service answers with). All numbers big-endian:
//
//   offset 0   4 bytes  SIGNATURE (57 4B 00 02)
//   offset 4   2 bytes  revision issued by the service
//   offset 6   4 bytes  start date, the decimal number yyyymmdd of puzzle 0's day
//   offset 10  1 byte   weekday column of the first day of the start date's month
//   offset 11  2 bytes  m, the number of configurations
//   offset 13  ...      m entries in index order: length L (2 bytes), then L bytes
//
// Puzzle i belongs to the start date plus i days. An entry keeps its index even when it is not
// playable, so the days stay aligned. A plain value.
struct DailyPuzzlePersistentStateV1 {
    static constexpr std::uint32_t SIGNATURE = 0x574B0002;
    static constexpr std::int64_t MAX_ALLOWED_FILESIZE = 1048576;
    static constexpr std::uint16_t MAX_ALLOWED_PUZZLE_CONFIGURATION_SIZE = 1024;
    static constexpr std::ptrdiff_t HEADER_SIZE = 13;
    // The 16-bit count cannot describe more entries than this.
    static constexpr std::size_t MAX_CONFIGURATIONS = 65535;

    std::uint32_t signature = SIGNATURE;
    std::uint16_t revision = 0;
    std::uint32_t startDate = 0;
    std::uint8_t startDayOfWeek = 0;
    std::vector<std::vector<std::uint8_t>> puzzles;

    bool operator==(const DailyPuzzlePersistentStateV1&) const = default;

    // The record in the file `filename` of `storage`; none when the file cannot be read, does
    // not start with SIGNATURE or ends before its last entry. Bytes past the last entry are
    // ignored. Never throws.
    static std::optional<DailyPuzzlePersistentStateV1> Deserialize(
        const engine::platform::Storage& storage, std::string_view filename);
    // The same from bytes already in memory (the file's content or a service answer).
    static std::optional<DailyPuzzlePersistentStateV1> Read(std::span<const std::uint8_t> data);

    // `numPuzzles` entries read from `offset` on. An entry declaring more than 1024 bytes is
    // not read and becomes the one-byte configuration 00 (no type), so it keeps its index as
    // an unplayable day. Throws std::invalid_argument when the bytes end inside an entry.
    static std::vector<std::vector<std::uint8_t>> GetPuzzleConfigurations(
        std::span<const std::uint8_t> data, std::uint16_t numPuzzles, std::ptrdiff_t offset);

    // 13 + the sum of (2 + length) over the entries.
    std::int64_t GetExpectedFileSize() const;

    // The file's bytes; none when there are 65536 or more entries, an entry above 1024 bytes,
    // or the file would exceed MAX_ALLOWED_FILESIZE.
    std::optional<std::vector<std::uint8_t>> Write() const;

    // Replaces the file `filename` of `storage` with Write()'s bytes. The file is replaced
    // whole and atomically (temporary file beside it, flushed, renamed over it), so a crash
    // while writing leaves the previous catalogue rather than a torn one; then it is marked as
    // excluded from device backups. False, with the file untouched, when Write() refuses or
    // storage fails.
    bool Serialize(engine::platform::Storage& storage, std::string_view filename) const;
};

}  // namespace daily
