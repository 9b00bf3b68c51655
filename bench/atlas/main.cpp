// Figures for loading the shipped themes' four atlases, as a start does, printed (no pass or
// fail), per theme and scale:
//  - cold, serial: every SVG rasterised on the calling thread, no cache;
//  - cold, on threads: the game's default thread count, no cache;
//  - cold, storing: on threads into an empty cache folder (a first start), until the atlases
//    are usable (their files are written in the background meanwhile);
//  - warm: read back from that cache (every later start);
// and the cache's size on disk; then how the cold load scales with the number of threads.
// Textures go to SDL's offscreen software renderer, as in headless runs.
// Usage: bench_atlas [content folder] [runs]   (default: this checkout's content, 5 runs)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/sdl/sdl_device.h"
#include "engine/render/sdl/svg_rasterizer.h"
#include "engine/render/sprite_atlas.h"

using namespace engine::render;
using Clock = std::chrono::steady_clock;

namespace {

const char* const THEMES[] = {"Workshop", "Midnight"};
const char* const ATLASES[] = {"Track.Components", "Track.Other", "Track.Planks", "UI"};

struct Figure {
    double mean = 0, best = 0;
};

// Runs `load` (which loads all four atlases) `runs` times after `prepare`, timing `load` up to
// the moment it calls `loaded`.
Figure Time(int runs, const std::function<void()>& prepare,
            const std::function<bool(const std::function<void()>&)>& load) {
    Figure f{0, 1e9};
    for (int i = 0; i < runs; ++i) {
        prepare();
        auto start = Clock::now();
        Clock::time_point end;
        if (!load([&] { end = Clock::now(); })) {
            std::fprintf(stderr, "an atlas failed to load\n");
            std::exit(1);
        }
        double ms = std::chrono::duration<double, std::milli>(end - start).count();
        f.mean += ms / runs;
        f.best = std::min(f.best, ms);
    }
    return f;
}

// Loads the theme's four atlases as the game does, each into a fresh SpriteAtlas.
bool LoadTheme(const std::function<void()>& loaded, GraphicsDevice& device,
               const std::filesystem::path& theme, AtlasScale scale, int threads,
               const std::filesystem::path& cache, std::size_t* sprites = nullptr,
               bool* allFromCache = nullptr) {
    SpriteAtlas::Options options;
    options.threads = threads;
    if (allFromCache) *allFromCache = true;
    // Kept until all four are loaded, as a theme keeps them: their pages are written to the
    // cache in the background meanwhile, and the last ones are waited for only on the way out.
    std::vector<std::unique_ptr<SpriteAtlas>> atlases;
    for (const char* name : ATLASES) {
        SpriteAtlas& atlas = *atlases.emplace_back(std::make_unique<SpriteAtlas>(device, options));
        std::string error;
        bool ok = cache.empty() ? atlas.Load(theme / "Atlases" / name, scale, &error)
                                : atlas.Load(theme / "Atlases" / name, scale, cache, &error);
        if (!ok) {
            std::fprintf(stderr, "%s: %s\n", name, error.c_str());
            return false;
        }
        if (sprites) *sprites += atlas.spriteCount();
        if (allFromCache) *allFromCache = *allFromCache && atlas.fromCache();
    }
    loaded();
    return true;
}

std::uintmax_t FolderBytes(const std::filesystem::path& folder) {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        total += entry.file_size();
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path content = argc > 1 ? argv[1] : GIZMO_CONTENT_DIR;
    int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    auto device = SdlDevice::CreateOffscreen(64, 64);
    if (!device) {
        std::fprintf(stderr, "cannot make an offscreen SDL device\n");
        return 1;
    }
    auto cache = std::filesystem::temp_directory_path() / "gizmo_bench_atlas_cache";
    auto clear = [&] { std::filesystem::remove_all(cache); };
    auto nothing = [] {};
    const int threads = DefaultRasterThreads();
    std::printf("four atlases of a theme, %d runs, %s, default %d thread(s) of %u\n", runs,
                RasterizerVersion().c_str(), threads, std::thread::hardware_concurrency());
    std::printf("%-9s %-2s %7s | %-17s | %-17s | %-17s | %-17s | cache\n", "theme", "", "sprites",
                "cold, serial", "cold, threads", "cold, storing", "warm");
    for (const char* themeName : THEMES) {
        auto theme = content / "themes" / themeName;
        for (AtlasScale scale : {AtlasScale::Lo, AtlasScale::Hi}) {
            std::size_t sprites = 0;
            LoadTheme(nothing, *device, theme, scale, 1, {}, &sprites);
            auto from = [&](int threads, const std::filesystem::path& cache, bool* hits = nullptr) {
                return [&, threads, hits](const std::function<void()>& loaded) {
                    return LoadTheme(loaded, *device, theme, scale, threads, cache, nullptr, hits);
                };
            };
            Figure serial = Time(runs, nothing, from(1, {}));
            Figure parallel = Time(runs, nothing, from(threads, {}));
            Figure storing = Time(runs, clear, from(threads, cache));
            bool hits = false;
            Figure warm = Time(runs, nothing, from(threads, cache, &hits));
            std::printf("%-9s %-2s %7zu", themeName, ScaleName(scale), sprites);
            for (const Figure& f : {serial, parallel, storing, warm})
                std::printf(" | %6.1f ms (%5.1f)", f.mean, f.best);
            std::printf(" | %.1f MB%s\n", FolderBytes(cache) / 1e6,
                        hits ? "" : " (warm loads missed!)");
        }
    }
    std::printf("(mean, best in brackets)\n\ncold load of Workshop by threads, best of %d:\n",
                runs);
    auto workshop = content / "themes" / "Workshop";
    for (AtlasScale scale : {AtlasScale::Lo, AtlasScale::Hi}) {
        std::printf("  %s:", ScaleName(scale));
        for (int t : {1, 2, 3, 4, 6, 8, 12}) {
            if (t > static_cast<int>(std::thread::hardware_concurrency())) break;
            Figure f = Time(runs, nothing, [&](const std::function<void()>& loaded) {
                return LoadTheme(loaded, *device, workshop, scale, t, {});
            });
            std::printf("  %d: %.1f ms", t, f.best);
        }
        std::printf("\n");
    }
    clear();
    return 0;
}
