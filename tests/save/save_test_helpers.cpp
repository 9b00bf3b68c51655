/*
 * Gives the save tests a real throwaway folder, plus ready-made data points and random sources.
 * Bytes go in and out of its files without passing through the save code, so a test can plant a
 * damaged file and compare exactly what a save left.
 */
#include "tests/save/save_test_helpers.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace save::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gizmo_save_XXXXXX").string();
    // mkdtemp fills in the six X's in place, so path is set only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

std::set<std::string> TempFolder::FileNames() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

void TempFolder::Write(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(path / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + name);
}

Bytes TempFolder::Read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    // Not fatal: a missing file records a failure and yields empty bytes.
    EXPECT_TRUE(in.good()) << name << " is missing";
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::uint32_t> Points(std::initializer_list<std::pair<int, std::uint32_t>> changes,
                                  std::size_t count) {
    std::vector<std::uint32_t> points(count, 0);
    // A repeated index keeps its last value; one outside count, negatives included, makes at()
    // throw.
    for (auto [index, value] : changes) points.at(static_cast<std::size_t>(index)) = value;
    return points;
}

PersistentStateSaverV1::RandomUnit FixedRandom(float value) {
    return [value] { return value; };
}

}  // namespace save::testing
