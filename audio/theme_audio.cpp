/*
 * Prepares the selected theme's sounds on a worker thread and hands them over when the owner
 * polls. SelectTheme marks the slots pending and wakes the worker, which reads the theme's
 * description, makes the clips one by one from cache or renderer, and queues them for Poll to put
 * into ThemeSounds. The queue's mutex guards the state both threads change, while sounds_,
 * selected_ and delivered_ are used without it and belong to the calling thread. A generation
 * number, raised on each selection, marks late results of an earlier theme so they can be dropped.
 */
#include "audio/theme_audio.h"

#include <chrono>

#include "audio/clip_producer.h"

namespace audio {

// workTheme starts one past the last folder, meaning no theme, so the worker sleeps until the
// first selection.
ThemeAudio::Queue::Queue(std::vector<std::filesystem::path> themeAudioFolders, std::shared_ptr<ClipRenderer> clipRenderer,
                         std::optional<std::filesystem::path> cacheFolder)
    : folders(std::move(themeAudioFolders)), renderer(std::move(clipRenderer)), workTheme(folders.size()),
      pending(ThemeSounds::SLOT_COUNT, false) {
    if (cacheFolder) {
        cache.emplace(*cacheFolder);
    }
}

ThemeAudio::ThemeAudio(std::vector<std::filesystem::path> themeAudioFolders,
                       std::shared_ptr<ClipRenderer> renderer,
                       std::optional<std::filesystem::path> cacheFolder)
    : queue_(std::make_shared<Queue>(std::move(themeAudioFolders), std::move(renderer), std::move(cacheFolder))),
      selected_(queue_->folders.size()) {
    // Held by pointer, so the address Sounds returns stays the same while clips come and go.
    for (std::size_t i = 0; i < queue_->folders.size(); ++i) {
        sounds_.push_back(std::make_unique<ThemeSounds>());
    }
    // The worker holds the queue too: it may outlive ThemeAudio (see the destructor).
    worker_ = std::thread([queue = queue_] {
        queue->Work();
        // The flag is set under the mutex so that the destructor's timed wait cannot miss it.
        std::lock_guard lock(queue->mutex);
        queue->workerEnded = true;
        queue->exited.notify_all();
    });
}

ThemeAudio::~ThemeAudio() {
    Queue& queue = *queue_;
    std::unique_lock lock(queue.mutex);
    queue.stop = true;
    queue.cancel.store(true);
    queue.wake.notify_all();
    // Releases a WaitUntilDone still waiting, whose condition also tests stop.
    queue.finished.notify_all();
    // The wait gives up the mutex meanwhile; the worker needs it to see stop and to report its
    // end.
    const bool ended = queue.exited.wait_for(lock, QUIT_WAIT, [&] { return queue.workerEnded; });
    lock.unlock();
    if (ended) {
        worker_.join();
    } else {
        worker_.detach();  // it finishes what it cannot interrupt, sees stop and ends
    }
}

void ThemeAudio::SelectTheme(std::size_t themeNumber) {
    if (themeNumber >= queue_->folders.size() || themeNumber == selected_) {
        return;
    }
    // Drops the previous theme's clips, but its ThemeSounds object stays.
    if (selected_ < sounds_.size()) {
        sounds_[selected_]->Clear();
    }
    selected_ = themeNumber;
    delivered_ = 0;
    Queue& queue = *queue_;
    {
        std::lock_guard lock(queue.mutex);
        // A clip in the making now carries an old number and is discarded when it finishes. busy
        // is not reset below, because the worker lowers it itself.
        ++queue.generation;
        queue.workTheme = themeNumber;
        queue.description.reset();
        queue.pending.assign(ThemeSounds::SLOT_COUNT, true);
        queue.pendingCount = ThemeSounds::SLOT_COUNT;
        // SLOT_COUNT stands for no priority.
        queue.prioritized = ThemeSounds::SLOT_COUNT;
        queue.done.clear();
    }
    queue.wake.notify_one();
}

void ThemeAudio::Prioritize(std::size_t slot) {
    std::lock_guard lock(queue_->mutex);
    // A slot already taken by the worker is ignored; a later request replaces an earlier one.
    if (slot < ThemeSounds::SLOT_COUNT && queue_->pending[slot]) {
        queue_->prioritized = slot;
    }
}

// Picks the prioritized slot first, then effects, stingers and finally the slots before
// FIRST_STINGER. The caller holds the mutex; Work calls this only with something pending, so there
// it finds a slot.
std::size_t ThemeAudio::Queue::PickNext() {
    if (prioritized < ThemeSounds::SLOT_COUNT && pending[prioritized]) {
        return prioritized;
    }
    for (std::size_t slot = ThemeSounds::FIRST_EFFECT; slot < ThemeSounds::SLOT_COUNT; ++slot) {
        if (pending[slot]) {
            return slot;
        }
    }
    for (std::size_t slot = ThemeSounds::FIRST_STINGER; slot < ThemeSounds::FIRST_EFFECT; ++slot) {
        if (pending[slot]) {
            return slot;
        }
    }
    for (std::size_t slot = 0; slot < ThemeSounds::FIRST_STINGER; ++slot) {
        if (pending[slot]) {
            return slot;
        }
    }
    return ThemeSounds::SLOT_COUNT;
}

// The worker's loop. It holds the mutex except while reading files, making clips or idling the
// renderer, so the other thread is not blocked by slow work.
void ThemeAudio::Queue::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stop || (workTheme < folders.size() && (!description || pendingCount > 0)); });
        if (stop) {
            return;
        }
        // Remembered so that, once the mutex is held again, a change of theme in between can be
        // noticed.
        const std::uint64_t taken = generation;
        const std::size_t theme = workTheme;
        if (!description) {
            const std::filesystem::path folder = folders[theme];
            lock.unlock();
            auto read = std::make_shared<const ThemeAudioDescription>(LoadThemeAudioDescription(folder));
            lock.lock();
            // If the theme changed during the read, the result is dropped and the next round reads
            // the new folder.
            if (taken == generation) {
                description = std::move(read);
            }
            continue;
        }
        const std::size_t slot = PickNext();
        pending[slot] = false;
        --pendingCount;
        // Counts the clip in hand: after the last slot is taken pendingCount is 0, yet
        // WaitUntilDone must still wait.
        ++busy;
        // Own reference, since SelectTheme may reset description while the clip is being made.
        const std::shared_ptr<const ThemeAudioDescription> recipes = description;
        lock.unlock();

        ClipReport report;
        report.theme = theme;
        report.slot = slot;
        engine::audio::AudioClipPtr clip;
        if (const std::optional<ClipRecipe>& recipe = recipes->recipes[slot]) {
            clip = Make(*recipe, slot, report);
        } else {
            // The slot is still delivered, with an empty clip; otherwise Done would never count up
            // to SLOT_COUNT.
            report.problem = "not described, or its description failed";
        }

        lock.lock();
        --busy;
        if (taken == generation) {
            done.push_back({taken, slot, std::move(clip)});
            reports.push_back(std::move(report));
            if (pendingCount == 0 && busy == 0) {
                finished.notify_all();
                // Idle runs unlocked, after the waiters have been told.
                lock.unlock();
                renderer->Idle();
                lock.lock();
            }
        }
    }
}

// Tries the cache, then renders. Runs without the mutex, so it works on the recipe and report
// passed in.
engine::audio::AudioClipPtr ThemeAudio::Queue::Make(const ClipRecipe& recipe, std::size_t slot, ClipReport& report) {
    const auto began = std::chrono::steady_clock::now();
    const std::string name(ThemeSounds::SLOT_NAMES[slot]);
    std::uint64_t key = 0;
    engine::audio::AudioClipPtr clip;
    if (cache) {
        key = ClipCache::Key(recipe, *renderer);
        clip = cache->Load(key, name);
        report.fromCache = clip != nullptr;
    }
    if (!clip) {
        clip = ProduceClip(recipe, *renderer, name, &cancel);
        if (!clip) {
            report.problem = cancel ? "cancelled" : "could not be rendered";
        } else if (cache) {
            // Failures are not stored, so they are tried again when the theme is next selected.
            cache->Store(key, *clip);
        }
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return clip;
}

// Returns how many slots were filled, empty clips included. The mutex is held just for the swap,
// not while clips are placed.
std::size_t ThemeAudio::Poll() {
    std::vector<Finished> done;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(queue_->mutex);
        done.swap(queue_->done);
        generation = queue_->generation;
    }
    std::size_t count = 0;
    for (Finished& finished : done) {
        if (finished.generation == generation && selected_ < sounds_.size()) {
            sounds_[selected_]->SetSlot(finished.slot, std::move(finished.clip));
            ++delivered_;
            ++count;
        }
    }
    return count;
}

const ThemeSounds* ThemeAudio::Sounds(std::size_t themeNumber) const {
    return themeNumber < sounds_.size() ? sounds_[themeNumber].get() : nullptr;
}

// Turns true only after Poll has delivered the last slot, not as soon as the worker finishes.
bool ThemeAudio::Done() const { return selected_ < sounds_.size() && delivered_ == ThemeSounds::SLOT_COUNT; }

void ThemeAudio::WaitUntilDone() {
    {
        Queue& queue = *queue_;
        std::unique_lock lock(queue.mutex);
        // Returns at once if no theme is selected.
        queue.finished.wait(lock, [&] {
            return queue.stop || queue.workTheme >= queue.folders.size() ||
                   (queue.description && queue.pendingCount == 0 && queue.busy == 0);
        });
    }
    // Called after the block has released the mutex: Poll locks it again, and std::mutex is not
    // recursive.
    Poll();
}

// Hands each report out once. Reports not yet taken survive a change of theme.
std::vector<ThemeAudio::ClipReport> ThemeAudio::TakeReports() {
    std::lock_guard lock(queue_->mutex);
    std::vector<ClipReport> reports;
    reports.swap(queue_->reports);
    return reports;
}

// Also empty while the description is still unread, so an empty list alone does not mean there are
// no faults.
std::vector<std::string> ThemeAudio::Problems() const {
    std::lock_guard lock(queue_->mutex);
    return queue_->description ? queue_->description->problems : std::vector<std::string>{};
}

}  // namespace audio
