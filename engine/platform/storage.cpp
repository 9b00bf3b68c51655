#include "engine/platform/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace engine::platform {

namespace {

std::filesystem::path XdgFolder(const char* variable, const char* homeRelative,
                                std::string_view app, const char* fallbackSuffix) {
    if (const char* xdg = std::getenv(variable); xdg && *xdg) {
        return std::filesystem::path(xdg) / app;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / homeRelative / app;
    }
    return std::filesystem::path(std::string(app) + fallbackSuffix);
}

bool WriteAndSync(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    bool synced = ::fsync(fd) == 0;
    return (::close(fd) == 0) && synced;
}

// Whether `file` is a temporary of WriteAll: the prefix, then "<pid>.<counter>". Checked whole so
// that the temporaries of "a" never match those of a file named "a.tmp1".
bool IsTemporaryOf(std::string_view file, std::string_view temporaryPrefix) {
    if (file.substr(0, temporaryPrefix.size()) != temporaryPrefix) return false;
    std::string_view rest = file.substr(temporaryPrefix.size());
    const auto dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size()) return false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i != dot && (rest[i] < '0' || rest[i] > '9')) return false;
    }
    return true;
}

}  // namespace

Storage::Storage(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path Storage::DefaultDataFolder(std::string_view app) {
    return XdgFolder("XDG_DATA_HOME", ".local/share", app, "-data");
}

std::filesystem::path Storage::DefaultCacheFolder(std::string_view app) {
    return XdgFolder("XDG_CACHE_HOME", ".cache", app, "-cache");
}

std::filesystem::path Storage::DefaultConfigFolder(std::string_view app) {
    return XdgFolder("XDG_CONFIG_HOME", ".config", app, "-config");
}

bool Storage::IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::optional<std::filesystem::path> Storage::PathOf(std::string_view name) const {
    if (!IsSafeName(name)) return std::nullopt;
    return folder_ / std::string(name);
}

bool Storage::Exists(std::string_view name) const {
    auto path = PathOf(name);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::uint64_t> Storage::Size(std::string_view name) const {
    auto path = PathOf(name);
    if (!path) return std::nullopt;
    std::error_code ec;
    auto size = std::filesystem::file_size(*path, ec);
    if (ec) return std::nullopt;
    return size;
}

std::optional<std::vector<std::uint8_t>> Storage::ReadAll(std::string_view name) const {
    auto path = PathOf(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    auto end = in.tellg();
    if (end < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(end));
    in.seekg(0);
    // One read for the whole file: clip caches are tens of megabytes.
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return bytes;
}

bool Storage::WriteAll(std::string_view name, std::string_view text) {
    return WriteAll(name, std::span<const std::uint8_t>(
                              reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool Storage::WriteAll(std::string_view name, std::span<const std::uint8_t> bytes) {
    auto target = PathOf(name);
    if (!target) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return false;

    // A unique temporary name per write, so two writers of different files never collide.
    static std::atomic<unsigned> counter{0};
    const std::string temporaryPrefix = "." + std::string(name) + ".tmp";
    auto temporary = folder_ / (temporaryPrefix + std::to_string(::getpid()) + "." +
                                std::to_string(counter++));
    if (!WriteAndSync(temporary, bytes)) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    if (!Commit(temporary, *target)) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    RemoveLeftovers(temporaryPrefix);
    return true;
}

void Storage::RemoveLeftovers(const std::string& temporaryPrefix) {
    // Temporary files of this name that an earlier process left when it died mid-write. Their
    // content is older than what was just committed, so they are of no further use.
    std::error_code ec;
    std::filesystem::directory_iterator entries(folder_, ec);
    for (; !ec && entries != std::filesystem::directory_iterator(); entries.increment(ec)) {
        const std::string leftover = entries->path().filename().string();
        if (IsTemporaryOf(leftover, temporaryPrefix)) {
            std::error_code ignored;
            std::filesystem::remove(entries->path(), ignored);
        }
    }
}

bool Storage::Commit(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    return std::rename(temporary.c_str(), target.c_str()) == 0;
}

bool Storage::Remove(std::string_view name) {
    auto path = PathOf(name);
    std::error_code ec;
    return path && std::filesystem::remove(*path, ec);
}

}  // namespace engine::platform
