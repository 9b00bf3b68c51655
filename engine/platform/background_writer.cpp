/*
 * Queues whole-file writes for one worker thread and collects their results. Submit adds or
 * replaces a job under mutex_ and signals wake_; Run takes jobs from the front, writes them
 * unlocked, stores the outcome and signals done_ once the queue is empty. The queue, the outcomes
 * and both flags are shared under that mutex.
 */
#include "engine/platform/background_writer.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <utility>

namespace engine::platform {

// The returned function holds a reference, so the storage must outlive the writer using it.
BackgroundWriter::WriteFile BackgroundWriter::WriteTo(Storage& storage) {
    return [&storage](const std::string& name, const std::vector<std::uint8_t>& bytes,
                      WriteFailure* failure) {
        return storage.WriteAll(name, std::span<const std::uint8_t>(bytes), failure);
    };
}

// worker_ is declared last, so the members Run uses exist before the thread starts.
BackgroundWriter::BackgroundWriter(WriteFile write)
    : write_(std::move(write)), worker_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void BackgroundWriter::Submit(std::string name, std::vector<std::uint8_t> bytes) {
    {
        std::lock_guard lock(mutex_);
        // A replaced job keeps its place: A1, B1, A2 leaves A2, B1. A job already being written
        // has left the queue, so its name is queued anew.
        auto waiting = std::find_if(queue_.begin(), queue_.end(),
                                    [&](const Job& job) { return job.name == name; });
        if (waiting != queue_.end()) {
            waiting->bytes = std::move(bytes);
        } else {
            queue_.push_back({std::move(name), std::move(bytes)});
        }
    }
    wake_.notify_one();
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

BackgroundWriter::Outcome BackgroundWriter::WriteNow(std::string name, const std::vector<std::uint8_t>& bytes) {
    Flush();
    return Write(std::move(name), bytes);
}

BackgroundWriter::Outcome BackgroundWriter::Write(std::string name, const std::vector<std::uint8_t>& bytes) const {
    Outcome outcome{std::move(name), false, {}};
    try {
        outcome.written = write_(outcome.name, bytes, &outcome.failure);
    } catch (const std::exception& e) {
        // An exception escaping the worker thread would end the program, so it becomes a failed
        // outcome.
        outcome.failure = {EIO, outcome.name + ": " + e.what()};
    }
    return outcome;
}

std::vector<BackgroundWriter::Outcome> BackgroundWriter::TakeOutcomes() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcomes_, {});
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and every write handed in is done
        Job job = std::move(queue_.front());
        queue_.erase(queue_.begin());
        // Set before unlocking; otherwise Flush could see an empty queue while this job is still
        // being written.
        writing_ = true;
        lock.unlock();
        Outcome outcome = Write(std::move(job.name), job.bytes);
        lock.lock();
        writing_ = false;
        outcomes_.push_back(std::move(outcome));
        if (queue_.empty()) done_.notify_all();
    }
}

}  // namespace engine::platform
