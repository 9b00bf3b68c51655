/*
 * Acquire makes the folder, opens a descriptor on it and asks flock for an exclusive lock without
 * waiting. Every failure goes through one lambda, which fills the optional reason and returns an
 * empty pointer. An object therefore exists only with a locked descriptor, which its destructor
 * closes.
 */
#include "engine/platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine::platform {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                        std::string* reason) {
    auto refuse = [&](const std::string& why) {
        if (reason) *reason = why;
        return std::unique_ptr<DataFolderLock>();
    };
    std::error_code ec;
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec)) {
        return refuse("the data folder " + folder.string() + " is not a folder");
    }
    // An existing folder is no error for create_directories, so only a folder that could not be
    // made is refused here.
    std::filesystem::create_directories(folder, ec);
    if (ec) return refuse("the data folder " + folder.string() + " cannot be made: " + ec.message());
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return refuse("the data folder " + folder.string() + " cannot be opened: " +
                      std::strerror(errno));
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // close may overwrite errno, so the value is kept first for the choice and the message
        // below.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return refuse("the data folder " + folder.string() +
                          " is in use by another Gizmodrome");
        }
        return refuse("the data folder " + folder.string() + " cannot be locked: " +
                      std::strerror(error));
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(folder, fd));
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace engine::platform
