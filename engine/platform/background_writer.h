#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/storage.h"

namespace engine::platform {

// Writes whole files on a worker thread, so a slow disk never holds up a frame. Writes are made
// in the order they were handed in; a file handed in again while an older copy still waits is
// written once, with the newer content (only the latest content of a file matters). Outcomes
// are collected on the caller's thread. The destructor finishes every write handed in.
class BackgroundWriter {
public:
    // How one file is written; Storage::WriteAll unless a test hands in its own.
    using WriteFile = std::function<bool(const std::string& name, const std::vector<std::uint8_t>& bytes,
                                         WriteFailure* failure)>;

    struct Outcome {
        std::string name;
        bool written = false;
        WriteFailure failure;
    };

    // Writes through Storage::WriteAll in the storage's folder.
    static WriteFile WriteTo(Storage& storage);

    explicit BackgroundWriter(WriteFile write);
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Hands a file's content to the worker and returns at once.
    void Submit(std::string name, std::vector<std::uint8_t> bytes);
    // Waits until every file handed in so far is written (or has failed).
    void Flush();
    // Waits as Flush does, then writes this file on the caller's thread: for a write that must
    // be on disk when the call returns, and must not be overtaken by an older copy.
    Outcome WriteNow(std::string name, const std::vector<std::uint8_t>& bytes);
    // The outcomes of writes finished since the last call, oldest first.
    std::vector<Outcome> TakeOutcomes();

private:
    struct Job {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    void Run();
    Outcome Write(std::string name, const std::vector<std::uint8_t>& bytes) const;

    WriteFile write_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<Job> queue_;
    std::vector<Outcome> outcomes_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine::platform
