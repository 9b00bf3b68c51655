#pragma once

// What must hold for any bytes whatever handed to the daily catalogue reader. Shared by the
// libFuzzer target and by the test that replays the committed corpus in the normal build.
// Answers an empty text when all is well, else what went wrong.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "daily/catalogue/daily_puzzle_persistent_state_v1.h"

namespace fuzz {

// The reader accepts exactly the files that start with the signature and hold every entry they
// announce (an entry declaring more than 1024 bytes is skipped unread, so only the entries after
// it need bytes); it keeps one configuration per announced entry; what it read writes back as the same
// bytes up to the last entry when no entry was oversized, and reads again as the same record.
inline std::string CheckCatalogueReader(std::span<const std::uint8_t> bytes) {
    using Record = daily::DailyPuzzlePersistentStateV1;
    auto at16 = [&](std::size_t offset) {
        return static_cast<std::size_t>((bytes[offset] << 8) | bytes[offset + 1]);
    };
    bool sound = bytes.size() >= 13 && bytes[0] == 0x57 && bytes[1] == 0x4B && bytes[2] == 0 &&
                 bytes[3] == 2;
    std::size_t end = 13, oversized = 0, count = 0;
    if (sound) {
        count = at16(11);
        for (std::size_t i = 0; i < count && sound; ++i) {
            sound = end + 2 <= bytes.size();
            if (!sound) break;
            const std::size_t length = at16(end);
            end += 2 + length;
            if (length > Record::MAX_ALLOWED_PUZZLE_CONFIGURATION_SIZE) {
                ++oversized;  // skipped unread: its bytes may be missing
            } else {
                sound = end <= bytes.size();
            }
        }
    }
    const auto record = Record::Read(bytes);
    if (record.has_value() != sound) return sound ? "sound file refused" : "broken file accepted";
    if (!record) return "";

    if (record->puzzles.size() != count) return "wrong number of configurations";
    for (const auto& puzzle : record->puzzles) {
        if (puzzle.size() > Record::MAX_ALLOWED_PUZZLE_CONFIGURATION_SIZE) {
            return "oversized configuration kept";
        }
    }
    const auto written = record->Write();
    if (!written) {
        // Only a record whose kept entries exceed the file limit may be refused.
        return record->GetExpectedFileSize() > Record::MAX_ALLOWED_FILESIZE
                   ? ""
                   : "record that was read does not write";
    }
    if (static_cast<std::int64_t>(written->size()) != record->GetExpectedFileSize()) {
        return "written file has the wrong size";
    }
    if (oversized == 0 && !std::equal(written->begin(), written->end(), bytes.begin(),
                                      bytes.begin() + static_cast<std::ptrdiff_t>(end))) {
        return "not written back as read";
    }
    if (Record::Read(*written) != record) return "write then read differs";
    return "";
}

}  // namespace fuzz
