#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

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
    // The whole file, or nothing when it is absent or cannot be read.
    std::optional<std::vector<std::uint8_t>> ReadAll(std::string_view name) const;
    // Replaces the file whole and atomically: the bytes go to a temporary file in the same
    // folder, are flushed to disk, and the temporary file is renamed over the target. A reader
    // sees either the old or the new content, never a mix. Creates the folder when needed.
    // Returns false (and leaves the old file untouched) when any step fails. After a success,
    // temporary files of the same name left by a process that died mid-write are removed.
    bool WriteAll(std::string_view name, std::span<const std::uint8_t> bytes);
    bool WriteAll(std::string_view name, std::string_view text);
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
