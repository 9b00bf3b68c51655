#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/bounded_file.h"

namespace engine::platform {

// Why a write failed: the system's error number (EROFS, ENOSPC, ...) and a line for the log that
// names the path and the error.
struct WriteFailure {
    int error = 0;
    std::string message;
};

// Whole-file storage in one folder: the user's data folder, or a folder a test chooses.
// Names are plain file names ("wendrick_qel_s.dat"); a name that would reach outside the
// folder (empty, ".", "..", or containing a path separator) is refused by every operation.
class Storage {
public:
    explicit Storage(std::filesystem::path folder);
    virtual ~Storage() = default;

    // The folders of the program named `app` (a plain folder name):
    // $XDG_DATA_HOME/<app>, else ~/.local/share/<app>, else ./<app>-data;
    // $XDG_CACHE_HOME/<app>, else ~/.cache/<app>, else ./<app>-cache;
    // $XDG_CONFIG_HOME/<app>, else ~/.config/<app>, else ./<app>-config.
    static std::filesystem::path DefaultDataFolder(std::string_view app);
    static std::filesystem::path DefaultCacheFolder(std::string_view app);
    static std::filesystem::path DefaultConfigFolder(std::string_view app);

    const std::filesystem::path& Folder() const { return folder_; }

    bool Exists(std::string_view name) const;
    // Size in bytes, or nothing when the file is absent or unreadable.
    std::optional<std::uint64_t> Size(std::string_view name) const;
    // The whole file, or nothing when it is absent, cannot be read, is not a regular file or
    // holds more than maxBytes (refused before anything is allocated; see FileCaps).
    std::optional<std::vector<std::uint8_t>> ReadAll(std::string_view name,
                                                     std::uint64_t maxBytes = FileCaps::ATLAS,
                                                     ReadFailure* failure = nullptr) const;
    // Replaces the file whole and atomically: the bytes go to a temporary file in the same
    // folder, are flushed to disk, and the temporary file is renamed over the target. A reader
    // sees either the old or the new content, never a mix. Creates the folder when needed.
    // Returns false (and leaves the old file untouched) when any step fails, with the reason in
    // `failure`. The temporary file is created new (O_EXCL) under a name unique to this process
    // and write, and never through a link. A target that is a symbolic link is refused rather
    // than replaced: renaming over the link would leave its target holding the old bytes while
    // the folder held the new ones. Before each write, temporary files of the same name left by
    // this process or by a process that no longer runs are removed; a live writer's are left.
    bool WriteAll(std::string_view name, std::span<const std::uint8_t> bytes,
                  WriteFailure* failure = nullptr);
    bool WriteAll(std::string_view name, std::string_view text, WriteFailure* failure = nullptr);
    bool Remove(std::string_view name);

    static bool IsSafeName(std::string_view name);

protected:
    // The last step of WriteAll: moves the finished temporary file into place. Tests override
    // it to stand for a process that dies between writing and renaming.
    virtual bool Commit(const std::filesystem::path& temporary, const std::filesystem::path& target);

private:
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;
    void RemoveLeftovers(const std::string& temporaryPrefix);

    std::filesystem::path folder_;
};

}  // namespace engine::platform
