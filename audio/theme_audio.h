#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audio/clip_cache.h"
#include "audio/clip_renderer.h"
#include "audio/recipe_parser.h"
#include "audio/theme_sounds.h"

namespace audio {

// Produces the selected theme's 44 clips in the background and hands them to the main loop,
// so the first frame never waits for sound. One worker thread reads the theme's descriptions,
// then makes each clip, from the clip cache when it holds it (milliseconds), else by rendering
// it (songs take about half a second each) and storing it there. Order: the song asked for
// (Prioritize) first, as soon as it is asked for (the scene's music is what a cold start
// waits for longest), then every effect (short, and only wanted once the player taps), then
// the stingers, then the other songs.
//
// Only the selected theme's sounds are held; selecting another theme drops them (clips still
// playing stay alive on their voices) and starts on the new theme's. The ThemeSounds objects
// stay at fixed addresses for the life of ThemeAudio.
//
// Threads: construct, select, poll and read on the main loop; the worker touches only its own
// queue, which it shares with ThemeAudio (a Queue both hold). Destruction cancels a render in
// progress and waits QUIT_WAIT at most for the worker to notice; a worker still busy then
// (loading the SoundFont or an instrument's samples, which cannot be interrupted) is let go
// to finish on its own: it owns its queue and renderer, frees them when it ends, and touches
// nothing else. So quitting at any moment of a cold start takes milliseconds.
class ThemeAudio {
public:
    // What became of one clip, for tools and benchmarks.
    struct ClipReport {
        std::size_t theme = 0;
        std::size_t slot = 0;
        bool fromCache = false;
        double seconds = 0.0;  // wall-clock time to load or render it
        std::string problem;   // empty when the clip was made
    };

    static constexpr std::chrono::milliseconds QUIT_WAIT{5};

    // themeAudioFolders[i]: theme i's audio folder (content/themes/<themeName>/audio); a
    // folder that does not exist leaves that theme silent. Without a cache every start
    // renders everything.
    ThemeAudio(std::vector<std::filesystem::path> themeAudioFolders, std::shared_ptr<ClipRenderer> renderer,
               std::optional<std::filesystem::path> cacheFolder);
    ~ThemeAudio();
    ThemeAudio(const ThemeAudio&) = delete;
    ThemeAudio& operator=(const ThemeAudio&) = delete;

    std::size_t ThemeCount() const { return sounds_.size(); }
    // Starts on `themeNumber`'s clips. The theme already selected is kept as it is; a number
    // past the list changes nothing.
    void SelectTheme(std::size_t themeNumber);
    // ThemeCount() until a theme is selected.
    std::size_t SelectedTheme() const { return selected_; }
    // Makes `slot` of the selected theme the next clip produced.
    void Prioritize(std::size_t slot);

    // Main loop, once per frame: puts the clips finished since the last call into their
    // slots; answers how many.
    std::size_t Poll();
    // The sounds of theme `themeNumber` (empty unless selected); none past the list.
    const ThemeSounds* Sounds(std::size_t themeNumber) const;
    const ThemeSounds* SelectedSounds() const { return Sounds(selected_); }
    // Every slot of the selected theme has been dealt with and polled.
    bool Done() const;
    // Tools, tests and benchmarks: blocks until the worker has dealt with every slot of the
    // selected theme, then polls. The game never calls it.
    void WaitUntilDone();
    // Reports since the last call, in the order the clips were finished.
    std::vector<ClipReport> TakeReports();
    // Faults found in the selected theme's descriptions (after its description was read).
    std::vector<std::string> Problems() const;

private:
    struct Finished {
        std::uint64_t generation;
        std::size_t slot;
        engine::audio::AudioClipPtr clip;
    };
    // What the worker works on and hands back. Owned jointly by ThemeAudio and the worker, so
    // a worker left to finish after ThemeAudio is gone still has all it touches.
    struct Queue {
        Queue(std::vector<std::filesystem::path> folders, std::shared_ptr<ClipRenderer> renderer,
              std::optional<std::filesystem::path> cacheFolder);

        void Work();
        // Under the lock: the next slot to make, or SLOT_COUNT when none is pending.
        std::size_t PickNext();
        engine::audio::AudioClipPtr Make(const ClipRecipe& recipe, std::size_t slot, ClipReport& report);

        const std::vector<std::filesystem::path> folders;
        const std::shared_ptr<ClipRenderer> renderer;
        std::optional<ClipCache> cache;

        std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable finished;
        std::condition_variable exited;
        // Guarded by mutex.
        std::uint64_t generation = 0;  // grows at every selection; the worker drops stale work
        std::size_t workTheme;
        std::shared_ptr<const ThemeAudioDescription> description;
        std::vector<bool> pending;
        std::size_t pendingCount = 0;
        std::size_t prioritized = ThemeSounds::SLOT_COUNT;
        std::size_t busy = 0;  // slots taken by the worker and not yet finished
        std::vector<Finished> done;
        std::vector<ClipReport> reports;
        bool stop = false;
        bool workerEnded = false;
        std::atomic<bool> cancel{false};  // set with stop: the render in progress gives up
    };

    const std::shared_ptr<Queue> queue_;
    std::vector<std::unique_ptr<ThemeSounds>> sounds_;
    std::size_t selected_;       // main loop's copy
    std::size_t delivered_ = 0;  // slots of the selected theme polled (made or failed)
    std::thread worker_;
};

}  // namespace audio
