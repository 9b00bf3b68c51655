#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "save/persistent_state_saver_v1.h"
#include "tests/save/current_file_bytes.h"

namespace save::testing {

using Bytes = std::vector<std::uint8_t>;

// A fresh empty folder under the system's temporary folder, removed with everything in it
// when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // Names of the files in the folder, hidden ones included.
    std::set<std::string> FileNames() const;
    void Write(const std::string& name, const Bytes& bytes) const;
    // The file's bytes; fails the test when the file is missing.
    Bytes Read(const std::string& name) const;

private:
    std::filesystem::path path;
};

// The data points of a new state with nothing changed but `changes` (index, value).
std::vector<std::uint32_t> Points(std::initializer_list<std::pair<int, std::uint32_t>> changes,
                                  std::size_t count = 1024);

// A random source that always answers `value`.
PersistentStateSaverV1::RandomUnit FixedRandom(float value);

}  // namespace save::testing
