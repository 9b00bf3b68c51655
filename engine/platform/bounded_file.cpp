/*
 * Reads a whole file into memory under a byte limit, as bytes or as text. Both public functions
 * share ReadInto, which opens the file, checks type and size on the descriptor, then reads to the
 * end; each refusal goes through Refuse, which fills the optional failure record.
 */
#include "engine/platform/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::platform {

namespace {

bool Refuse(ReadFailure* failure, ReadFailure::Kind kind, const std::filesystem::path& path,
            const std::string& why) {
    if (failure) *failure = {kind, path.string() + ": " + why};
    return false;
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Buffer needs only resize, size and data, which lets vector and string share the code. After a
// refusal out may hold partial data, so the callers discard it.
template <class Buffer>
bool ReadInto(const std::filesystem::path& path, std::uint64_t maxBytes, Buffer& out,
              ReadFailure* failure) {
    Descriptor file;
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (file.fd < 0) {
        // Saved at once, because building the message could overwrite errno.
        const int error = errno;
        return Refuse(failure,
                      error == ENOENT ? ReadFailure::Kind::Missing : ReadFailure::Kind::Unreadable,
                      path, std::strerror(error));
    }
    struct stat info {};
    // Asking the open descriptor rather than the path means the file checked is the very file
    // read.
    if (::fstat(file.fd, &info) != 0)
        return Refuse(failure, ReadFailure::Kind::Unreadable, path, std::strerror(errno));
    // A folder can be opened read-only, so it is turned away here, as are devices and FIFOs.
    if (!S_ISREG(info.st_mode))
        return Refuse(failure, ReadFailure::Kind::NotRegular, path, "not a regular file");
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > maxBytes) {
        return Refuse(failure, ReadFailure::Kind::TooLarge, path,
                      "larger than the " + std::to_string(maxBytes) + " bytes allowed");
    }
    // Regular files ignore O_NONBLOCK; reads below block as usual.
    out.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    for (;;) {
        // With size and limit both 10, ten bytes fill the buffer, which grows to 11; a read of 0
        // then confirms the end. If an eleventh byte arrives, the next pass finds 11 > 10 and
        // refuses. Below the limit, a growing file is followed one byte at a time.
        if (done == out.size()) {
            // One byte past the size seen: a file that grew since fstat must still fit.
            if (out.size() > maxBytes) {
                return Refuse(failure, ReadFailure::Kind::TooLarge, path,
                              "larger than the " + std::to_string(maxBytes) + " bytes allowed");
            }
            out.resize(out.size() + 1);
        }
        const ssize_t n = ::read(file.fd, out.data() + done, out.size() - done);
        if (n < 0) {
            // A signal interrupted the read before any data came; nothing is lost by retrying.
            if (errno == EINTR) continue;
            return Refuse(failure, ReadFailure::Kind::Unreadable, path, std::strerror(errno));
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > maxBytes) {
        return Refuse(failure, ReadFailure::Kind::TooLarge, path,
                      "larger than the " + std::to_string(maxBytes) + " bytes allowed");
    }
    // Cuts off the extra probe byte that met the end of the file.
    out.resize(done);
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadBoundedFile(const std::filesystem::path& path,
                                                         std::uint64_t maxBytes,
                                                         ReadFailure* failure) {
    std::vector<std::uint8_t> bytes;
    if (!ReadInto(path, maxBytes, bytes, failure)) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadBoundedText(const std::filesystem::path& path,
                                           std::uint64_t maxBytes, ReadFailure* failure) {
    std::string text;
    if (!ReadInto(path, maxBytes, text, failure)) return std::nullopt;
    return text;
}

}  // namespace engine::platform
