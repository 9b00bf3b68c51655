// What a save point costs the frame that makes it. The progress changes before every save
// point (a coin earned), so every one really writes: once the way pausing and quitting do
// (temporary file, flushed, renamed over the save, folder flushed) and once the way a scene
// change does (the bytes handed to the worker). `make bench` runs it twice: on the data folder
// as it is, and with every flush of the disk made slow, as on a worn SD card. Prints figures;
// judges nothing.
//   bench_save [FOLDER] [LABEL]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/save_points.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int SAVES = 40;
constexpr double FRAME_MS = 1000.0 / 60.0;

struct Figures {
    double median = 0, longest = 0;
};

Figures Summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

template <class SavePoint>
Figures Time(save::PersistentStateSaverV1& store, SavePoint savePoint) {
    std::vector<double> ms;
    for (int i = 0; i < SAVES; ++i) {
        store.SetNumCoins(store.GetNumCoins() + 1);
        const auto start = Clock::now();
        savePoint();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return Summarise(std::move(ms));
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder =
        argc > 1 && argv[1][0] ? std::filesystem::path(argv[1])
                 : std::filesystem::temp_directory_path() / "gizmo-bench-save";
    const std::string label = argc > 2 ? argv[2] : "this disk";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::platform::Storage storage(folder);
    save::PersistentStateSaverV1 store(true, storage, [] { return 0.5f; });
    app::SavePoints points(store, engine::platform::BackgroundWriter::WriteTo(storage));

    const Figures now = Time(store, [&] { points.SaveNow(); });
    const Figures between = Time(store, [&] { points.SaveBetweenScenes(); });
    const auto flushStart = Clock::now();
    points.Flush();
    const double drain = std::chrono::duration<double, std::milli>(Clock::now() - flushStart).count();
    std::printf("  %s: save at once (pause, quit) %.2f ms median, %.2f ms worst; "
                "between scenes %.3f ms median, %.3f ms worst on the main thread "
                "(the worker finished %.0f ms later)\n",
                label.c_str(), now.median, now.longest, between.median, between.longest, drain);
    std::printf("GOAL save point between scenes on %s, worst frame cost: %.3f ms (goal: within a %.1f ms frame)\n",
                label.c_str(), between.longest, FRAME_MS);
    std::filesystem::remove_all(folder);
    return 0;
}
