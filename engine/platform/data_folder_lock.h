#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine::platform {

// One running game per data folder: an advisory lock (flock) on the folder itself, held until
// the object is destroyed or the process ends (the kernel drops it even on SIGKILL). Two games
// on one folder would each save the progress they loaded and the last to quit would undo the
// other's. The lock is taken on the folder's own descriptor, so taking it writes nothing.
class DataFolderLock {
public:
    // Takes the lock on `folder` (created when missing). Empty with a one-line reason when
    // another process holds it ("the data folder /x is in use by another Gizmodrome"), when the
    // path is not a folder, or when it cannot be opened.
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder,
                                                   std::string* reason = nullptr);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    DataFolderLock(std::filesystem::path folder, int fd) : folder_(std::move(folder)), fd_(fd) {}

    std::filesystem::path folder_;
    int fd_ = -1;
};

}  // namespace engine::platform
