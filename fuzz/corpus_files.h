#pragma once

// Where the committed corpora are and how a replaying test reads one file of them.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fuzz {

// fuzz/corpus/ of the source tree (GIZMO_SOURCE_DIR, set by the test main), else of the
// working folder.
inline std::filesystem::path CorpusFolder() {
    const char* source = std::getenv("GIZMO_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "fuzz" / "corpus";
}

inline std::vector<std::uint8_t> ReadCorpusFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The regular files of one target's corpus, in name order (empty when the folder is missing).
inline std::vector<std::filesystem::path> CorpusFiles(const char* target) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder() / target, ec)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace fuzz
