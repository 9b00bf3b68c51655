// Renders one theme's 44 sound clips to WAV files so a person can listen to them, and prints
// what each one measures: length, peak, loudness, attack, and for loops how clean the seam is.
//
//   render_theme_audio content/themes/Workshop [--out DIR] [--no-cache] [--cache DIR]
//
// Clips come through the game's own loader (same descriptions, renderer and cache), so what
// is heard here is what the game plays. The exit status is 1 when a slot is missing, silent
// (peak below 0.01) or clipped (peak 0.99 or more), a loop's seam steps further than the
// music does inside it, a noise loop changes level across its seam, or a description has a
// fault.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/constants.h"
#include "audio/theme_audio.h"
#include "engine/platform/storage.h"
#include "engine/audio/wav_writer.h"
#include "tools/render_theme_audio/clip_measure.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: render_theme_audio THEME_FOLDER [--out DIR] [--no-cache] [--cache DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        return Usage();
    }
    const std::filesystem::path themeFolder = argv[1];
    std::filesystem::path out = std::filesystem::path("theme_audio") / themeFolder.filename();
    std::optional<std::filesystem::path> cache = engine::platform::Storage::DefaultCacheFolder(app::Constants::FOLDER_NAME) / "audio";
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--cache" && i + 1 < argc) {
            cache = argv[++i];
        } else if (arg == "--no-cache") {
            cache.reset();
        } else {
            return Usage();
        }
    }
    std::filesystem::create_directories(out);

    audio::ThemeAudio themeAudio({themeFolder / "audio"}, std::make_shared<audio::EngineClipRenderer>(), cache);
    themeAudio.SelectTheme(0);
    themeAudio.WaitUntilDone();
    int faults = 0;
    for (const std::string& problem : themeAudio.Problems()) {
        std::printf("problem: %s\n", problem.c_str());
        ++faults;
    }
    std::printf("%-22s %5s %7s %3s %6s %7s %7s %9s %8s %8s\n", "slot", "kind", "seconds", "ch", "peak", "rms dB",
                "attack", "seam", "seam dB", "made in");
    for (const audio::ThemeAudio::ClipReport& report : themeAudio.TakeReports()) {
        const std::string name(audio::ThemeSounds::SLOT_NAMES[report.slot]);
        const engine::audio::AudioClipPtr& clip = themeAudio.SelectedSounds()->Slot(report.slot);
        if (!clip) {
            std::printf("%-22s missing: %s\n", name.c_str(), report.problem.c_str());
            ++faults;
            continue;
        }
        const bool loops = audio::ThemeSounds::SlotLoops(report.slot);
        const tools::ClipMeasure m = tools::Measure(*clip);
        // A steady noise loop must also keep its level across the seam; a song's seam runs from
        // its last bar's tail into a downbeat, so only the step is compared there.
        const bool steady = loops && report.slot >= audio::ThemeSounds::FIRST_EFFECT;
        const bool bad = m.peak >= 0.99f || m.peak < 0.01f || (loops && m.seamStepRatio > 1.0) ||
                         (steady && std::fabs(m.seamLevelDb) > 3.0);
        faults += bad ? 1 : 0;
        char seam[32] = "-";
        char seamDb[32] = "-";
        if (loops) {
            std::snprintf(seam, sizeof seam, "%.2f", m.seamStepRatio);
            std::snprintf(seamDb, sizeof seamDb, "%+.1f", m.seamLevelDb);
        }
        std::printf("%-22s %5s %7.2f %3d %6.3f %7.1f %5.0fms %9s %8s %6.0fms%s%s\n", name.c_str(),
                    report.slot < audio::ThemeSounds::FIRST_STINGER  ? "song"
                    : report.slot < audio::ThemeSounds::FIRST_EFFECT ? "sting"
                                                                     : "fx",
                    m.seconds, clip->Channels(), m.peak, m.rmsDb, m.attackMs, seam, seamDb, report.seconds * 1000.0,
                    report.fromCache ? " (cache)" : "", bad ? "  <-- check" : "");
        engine::audio::WriteWav(out / (name + ".wav"), *clip);
    }
    std::printf("wrote %s\n", out.string().c_str());
    return faults == 0 ? 0 : 1;
}
