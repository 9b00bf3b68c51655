// Start-up of the game's sounds, cold (empty clip cache: everything is rendered) and warm (every
// clip read back from the cache), for each shipped theme. The main loop never waits: it selects
// the theme and then polls once per frame; this program polls every millisecond and notes when
// the first effect, all effects, the song asked for (the menu song) and all 44 clips were there.
//
//   bench_sound [--source DIR] [--warm-runs N]
//
// Uses a cache folder of its own under the temporary folder, so the user's cache is untouched.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/theme_audio.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Start {
    double firstEffectMs = 0, effectsMs = 0, songMs = 0, allMs = 0;
    double longestPollMs = 0;  // the most one main-loop call (select or poll) took
    double renderMs = 0;       // worker time spent rendering (cold) or loading (warm)
    int fromCache = 0;
    std::size_t memoryBytes = 0;
    std::vector<audio::ThemeAudio::ClipReport> reports;
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

Start Run(const std::filesystem::path& themeFolder, const std::filesystem::path& cache) {
    Start start;
    const auto began = Clock::now();
    audio::ThemeAudio themeAudio({themeFolder}, std::make_shared<audio::EngineClipRenderer>(), cache);
    themeAudio.SelectTheme(0);
    themeAudio.Prioritize(2);  // menuMusic: what the first scene asks for
    start.longestPollMs = Ms(Clock::now() - began);
    const audio::ThemeSounds& sounds = *themeAudio.SelectedSounds();
    bool effects = false;
    while (!themeAudio.Done()) {
        const auto before = Clock::now();
        themeAudio.Poll();
        const auto after = Clock::now();
        start.longestPollMs = std::max(start.longestPollMs, Ms(after - before));
        std::size_t effectCount = 0;
        for (std::size_t i = audio::ThemeSounds::FIRST_EFFECT; i < audio::ThemeSounds::SLOT_COUNT; ++i) {
            effectCount += sounds.Slot(i) ? 1 : 0;
        }
        const double now = Ms(after - began);
        if (effectCount > 0 && start.firstEffectMs == 0) {
            start.firstEffectMs = now;
        }
        if (!effects && effectCount == audio::ThemeSounds::SLOT_COUNT - audio::ThemeSounds::FIRST_EFFECT) {
            effects = true;
            start.effectsMs = now;
        }
        if (sounds.menuMusic && start.songMs == 0) {
            start.songMs = now;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    start.allMs = Ms(Clock::now() - began);
    start.reports = themeAudio.TakeReports();
    for (const auto& report : start.reports) {
        start.renderMs += report.seconds * 1000.0;
        start.fromCache += report.fromCache ? 1 : 0;
    }
    for (std::size_t i = 0; i < audio::ThemeSounds::SLOT_COUNT; ++i) {
        if (const auto& clip = sounds.Slot(i)) {
            start.memoryBytes += clip->SampleBytes();
        }
    }
    return start;
}

// Quitting during a cold start: the theme selected and the menu song asked for, then after
// delayMs (at 0-50 ms the worker is loading the SoundFont, later the song's render is under
// way) the sounds are destroyed as the game does when it quits. How long that destruction takes.
double QuitMs(const std::filesystem::path& themeFolder, const std::filesystem::path& cache, int delayMs) {
    std::filesystem::remove_all(cache);
    auto themeAudio = std::make_unique<audio::ThemeAudio>(std::vector<std::filesystem::path>{themeFolder},
                                                          std::make_shared<audio::EngineClipRenderer>(), cache);
    themeAudio->SelectTheme(0);
    themeAudio->Prioritize(2);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    const auto before = Clock::now();
    themeAudio.reset();
    return Ms(Clock::now() - before);
}

std::uintmax_t FolderBytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    }
    return bytes;
}

void Print(const char* label, const Start& s) {
    std::printf("  %-5s first effect %7.1f ms | all effects %7.1f ms | menu song %7.1f ms | all 44 %7.1f ms | "
                "worker %7.1f ms | from cache %2d | longest main-loop call %.2f ms\n",
                label, s.firstEffectMs, s.effectsMs, s.songMs, s.allMs, s.renderMs, s.fromCache, s.longestPollMs);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path source = ".";
    int warmRuns = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--source") == 0 && i + 1 < argc) {
            source = argv[++i];
        } else if (std::strcmp(argv[i], "--warm-runs") == 0 && i + 1 < argc) {
            warmRuns = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: bench_sound [--source DIR] [--warm-runs N]\n");
            return 2;
        }
    }
    const std::filesystem::path cache = std::filesystem::temp_directory_path() / "gizmo_bench_sound_cache";
    for (const char* theme : {"Workshop", "Midnight"}) {
        const std::filesystem::path folder = source / "content/themes" / theme / "audio";
        std::filesystem::remove_all(cache);
        std::printf("%s\n", theme);
        const Start cold = Run(folder, cache);
        Print("cold", cold);
        std::vector<Start> warm;
        for (int i = 0; i < warmRuns; ++i) {
            warm.push_back(Run(folder, cache));
        }
        std::sort(warm.begin(), warm.end(), [](const Start& a, const Start& b) { return a.allMs < b.allMs; });
        Print("warm", warm[warm.size() / 2]);
        std::printf("  warm all 44: fastest %.1f ms, median %.1f ms, slowest %.1f ms over %d runs\n", warm.front().allMs,
                    warm[warm.size() / 2].allMs, warm.back().allMs, warmRuns);
        std::printf("  clips in memory %.1f MB (16-bit; %.1f MB were they float), cache on disk %.1f MB (16-bit)\n",
                    static_cast<double>(cold.memoryBytes) / 1e6, 2.0 * static_cast<double>(cold.memoryBytes) / 1e6,
                    static_cast<double>(FolderBytes(cache)) / 1e6);
        double effectsMs = 0;
        for (const auto& report : cold.reports) {
            if (report.slot < audio::ThemeSounds::FIRST_EFFECT) {
                std::printf("    render %-20s %7.1f ms\n", std::string(audio::ThemeSounds::SLOT_NAMES[report.slot]).c_str(),
                            report.seconds * 1000.0);
            } else {
                effectsMs += report.seconds * 1000.0;
            }
        }
        std::printf("    render %-20s %7.1f ms\n", "36 effects", effectsMs);
    }
    double worstQuit = 0;
    std::printf("quitting during a cold start (Workshop), after:");
    for (int delay : {0, 5, 10, 20, 50, 100, 250}) {
        const double ms = QuitMs(source / "content/themes/Workshop/audio", cache, delay);
        worstQuit = std::max(worstQuit, ms);
        std::printf(" %d ms -> %.1f ms;", delay, ms);
    }
    std::printf("\nGOAL quitting during a cold start, the sound worker letting go: worst %.1f ms (goal <= 20 ms)\n", worstQuit);
    std::filesystem::remove_all(cache);
    return 0;
}
