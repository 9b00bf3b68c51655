#include "engine/platform/storage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

bool Fail(WriteFailure* failure, int error, const std::filesystem::path& path) {
    if (failure) *failure = {error, path.string() + ": " + std::strerror(error)};
    return false;
}

// Creates `path` new (never an existing file, never through a link), writes and flushes it.
bool WriteAndSync(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                  WriteFailure* failure) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(failure, errno, path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return Fail(failure, error, path);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return Fail(failure, error, path);
    }
    if (::close(fd) != 0) return Fail(failure, errno, path);
    return true;
}

// Whether the process that wrote a temporary may still be writing it: this process, or any
// process that exists (kill with no signal reports whether the id is in use).
bool WriterMayBeAlive(long pid) {
    if (pid <= 0) return false;
    if (pid == static_cast<long>(::getpid())) return false;  // ours: finished, since we are here
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The writer's process id when `file` is a temporary of WriteAll (the prefix, then
// "<pid>.<counter>"), else 0. Checked whole so that the temporaries of "a" never match those of
// a file named "a.tmp1".
long TemporaryWriter(std::string_view file, std::string_view temporaryPrefix) {
    if (file.substr(0, temporaryPrefix.size()) != temporaryPrefix) return 0;
    std::string_view rest = file.substr(temporaryPrefix.size());
    const auto dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size() || dot > 9) return 0;
    long pid = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i != dot && (rest[i] < '0' || rest[i] > '9')) return 0;
        if (i < dot) pid = pid * 10 + (rest[i] - '0');
    }
    return pid;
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

std::optional<std::vector<std::uint8_t>> Storage::ReadAll(std::string_view name,
                                                          std::uint64_t maxBytes,
                                                          ReadFailure* failure) const {
    auto path = PathOf(name);
    if (!path) {
        if (failure) *failure = {ReadFailure::Kind::Unreadable, "not a plain file name"};
        return std::nullopt;
    }
    return ReadBoundedFile(*path, maxBytes, failure);
}

bool Storage::WriteAll(std::string_view name, std::string_view text, WriteFailure* failure) {
    return WriteAll(name,
                    std::span<const std::uint8_t>(
                        reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                    failure);
}

bool Storage::WriteAll(std::string_view name, std::span<const std::uint8_t> bytes,
                       WriteFailure* failure) {
    auto target = PathOf(name);
    if (!target) return Fail(failure, EINVAL, folder_ / std::string(name));
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return Fail(failure, ec.value(), folder_);
    struct stat existing {};
    if (::lstat(target->c_str(), &existing) == 0 && S_ISLNK(existing.st_mode)) {
        if (failure) *failure = {ELOOP, target->string() + ": a symbolic link; not replaced"};
        return false;
    }

    // A unique temporary name per write, so two writers of different files never collide.
    static std::atomic<unsigned> counter{0};
    const std::string temporaryPrefix = "." + std::string(name) + ".tmp";
    auto temporary = folder_ / (temporaryPrefix + std::to_string(::getpid()) + "." +
                                std::to_string(counter++));
    // Before this write, so the temporaries of writers killed one after the other never pile up.
    RemoveLeftovers(temporaryPrefix);
    if (!WriteAndSync(temporary, bytes, failure)) {
        if (!failure || failure->error != EEXIST) std::filesystem::remove(temporary, ec);
        // The log names the file the player's progress belongs to, then the step that failed.
        if (failure) failure->message = target->string() + ": " + std::strerror(failure->error) +
                                        " (writing " + temporary.filename().string() + ")";
        return false;
    }
    errno = 0;
    if (!Commit(temporary, *target)) {
        const int error = errno != 0 ? errno : EIO;
        std::filesystem::remove(temporary, ec);
        return Fail(failure, error, *target);
    }
    // Make the rename itself durable.
    int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void Storage::RemoveLeftovers(const std::string& temporaryPrefix) {
    // Temporary files of this name that this process or one that has since died left behind.
    // Their content is older than what was just committed, so they are of no further use. A
    // running process's temporary may be about to be renamed: it is left alone.
    std::error_code ec;
    std::filesystem::directory_iterator entries(folder_, ec);
    for (; !ec && entries != std::filesystem::directory_iterator(); entries.increment(ec)) {
        const std::string leftover = entries->path().filename().string();
        const long writer = TemporaryWriter(leftover, temporaryPrefix);
        if (writer != 0 && !WriterMayBeAlive(writer)) {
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
