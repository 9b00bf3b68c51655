#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::platform {

// The most bytes each kind of file the game reads from disk may hold. A file beyond its cap is
// refused before anything is allocated for it: a linked /dev/zero, a forged size or a folder in
// a file's place never costs more memory than a legitimate file of its kind.
struct FileCaps {
    static constexpr std::uint64_t SAVE = 1ull << 20;           // a few kilobytes in practice
    static constexpr std::uint64_t OLD_SAVE = 1ull << 20;
    static constexpr std::uint64_t SETTINGS = 256ull << 10;
    static constexpr std::uint64_t CATALOGUE = 8ull << 20;
    static constexpr std::uint64_t LEVEL = 1ull << 20;          // the largest level is ~20 KB
    static constexpr std::uint64_t SCRIPTED_INPUT = 4ull << 20;
    static constexpr std::uint64_t CLIP = 160ull << 20;         // 15 minutes of stereo 16-bit
    static constexpr std::uint64_t ATLAS = 256ull << 20;
    static constexpr std::uint64_t START_TEXTS = 8ull << 20;    // a menu's texts: ~100 KB
};

// Why a bounded read failed; the text names the file and the reason ("not a regular file",
// "larger than the 1048576 bytes a save may hold", the system's error).
struct ReadFailure {
    enum class Kind { Missing, NotRegular, TooLarge, Unreadable };
    Kind kind = Kind::Unreadable;
    std::string message;
};

// Reads a whole regular file of at most maxBytes. Opens without blocking (a FIFO in the file's
// place never hangs the reader), checks the opened file's type and size, then reads at most
// maxBytes + 1 bytes, so a file that grows while being read is refused as well.
std::optional<std::vector<std::uint8_t>> ReadBoundedFile(const std::filesystem::path& path,
                                                         std::uint64_t maxBytes,
                                                         ReadFailure* failure = nullptr);
// The same, as text.
std::optional<std::string> ReadBoundedText(const std::filesystem::path& path,
                                           std::uint64_t maxBytes, ReadFailure* failure = nullptr);

}  // namespace engine::platform
