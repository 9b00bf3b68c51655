#pragma once

// What must hold for any bytes whatever handed to the save-file readers. Shared by the
// libFuzzer targets and by the test that replays the committed corpus in the normal build.
// Each check answers an empty text when all is well, else what went wrong. A reader throwing
// anything but its documented error is a fault as well; that exception is left to escape so
// the fuzzer reports it as a crash and the test as a failure.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "save/nrbf_reader.h"
#include "save/old_save_format.h"
#include "save/persistent_state_saver_v1.h"
#include "save/save_file_format.h"

namespace fuzz {

// The current-format reader accepts exactly the files that hold every point they announce
// under the right signature, and writing what it read and reading that again gives the same.
inline std::string CheckCurrentReader(std::span<const std::uint8_t> bytes) {
    using save::PersistentStateSaverV1;
    const auto record = save::SaveFileFormat::Read(bytes);
    const bool sound = bytes.size() >= 6 && bytes[0] == 0x57 && bytes[1] == 0x4B &&
                       bytes[2] == 0x00 && bytes[3] == 0x01 &&
                       bytes.size() >= 6 + 4 * std::size_t((bytes[4] << 8) | bytes[5]);
    if (record.has_value() != sound) return sound ? "sound file refused" : "broken file accepted";
    if (!record) return "";

    const std::size_t count = (bytes[4] << 8) | bytes[5];
    const std::size_t expected =
        std::max<std::size_t>(count, PersistentStateSaverV1::MIN_DATA_POINTS);
    if (record->signature != PersistentStateSaverV1::NEW_SIGNATURE) return "signature changed";
    if (record->dataPoints.size() != expected) return "wrong number of data points";
    const auto written = save::SaveFileFormat::Write(*record);
    if (!written || written->size() != 6 + 4 * expected) return "written file has the wrong size";
    if (!std::equal(bytes.begin() + 6, bytes.begin() + 6 + 4 * count, written->begin() + 6)) {
        return "data points not written back as read";
    }
    if (save::SaveFileFormat::Read(*written) != record) return "write then read differs";
    return "";
}

// The old-format reader answers a record, none, or NrbfError; never anything else, and a record
// it answers cannot hold more data points than the bytes could carry.
inline std::string CheckNrbfReader(std::span<const std::uint8_t> bytes) {
    try {
        const auto graph = save::NrbfReader::Read(bytes);
        if (graph.classes.count(graph.rootId) + graph.arrays.count(graph.rootId) != 1) {
            return "root is not exactly one object";
        }
        const auto record = save::OldSaveFormat::Read(bytes);
        if (record && record->dataPoints.size() > bytes.size() / 4) {
            return "more data points than bytes";
        }
        const auto* root = graph.RootClass();
        if (record && (root == nullptr || root->name != save::OldSaveFormat::CLASS_NAME)) {
            return "record from another root";
        }
    } catch (const save::NrbfError&) {
        // The documented answer for bytes that are no readable stream.
    }
    return "";
}

}  // namespace fuzz
