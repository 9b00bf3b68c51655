// What a slow network peer costs a frame: level 1 running headless at a real 60 frames per
// second, first with nobody to talk to, then with the analytics client and then the daily
// puzzle client each waiting on a peer that sends one byte per second. Prints the frame times
// (median, 99th percentile, longest); judges nothing.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "analytics/analytics_manager.h"
#include "app/app_config.h"
#include "app/global_state.h"
#include "daily/service/daily_puzzle_interface.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/render/engine_services.h"
#include "level/file/level_scene_builder.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double FRAME_SECONDS = 1.0 / 60.0;
// Five seconds of real time, enough for about five bytes on one connection.
constexpr int FRAMES = 300;

// Answers every post with a body it sends one byte per second, for as long as asked.
class DrippingPeer {
public:
    // The handler is set before the server listens, and the port is bound before the thread
    // starts, so Url() has its number. Waiting for is_running means that a client never meets a
    // port that is not being served yet.
    DrippingPeer() {
        server_.Post(R"(/.*)", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                    // httplib calls this again and again until it returns false, which ends the
                    // response. The flag is looked at before the sleep, so a stop can take up to a
                    // second to be noticed.
                    if (stop_) return false;
                    std::this_thread::sleep_for(std::chrono::seconds(1));
                    ++bytes_;
                    return sink.write("x", 1);
                });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~DrippingPeer() {
        // The flag comes first so that a response still dripping ends itself; the join then has to
        // follow stop(), since the thread stays in listen_after_bind until the server stops.
        stop_ = true;
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int bytes() const { return bytes_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Atomic, as the server's threads use both while the bench's own thread sets the one and reads
    // the other.
    std::atomic<bool> stop_ = false;
    std::atomic<int> bytes_ = 0;
};

// Looks like an empty catalogue and drops what it is given while reporting success, so storing
// puzzles adds nothing to the frames.
class NoCatalogue : public daily::DailyCatalogueUpdates {
public:
    std::uint16_t GetCurrentRevision() const override { return 0; }
    int GetNextPuzzleIndex() const override { return 0; }
    void ResetState(std::uint16_t, std::uint32_t, std::uint8_t, Configurations) override {}
    void AddToState(std::uint16_t, std::uint32_t, std::uint8_t, Configurations) override {}
    bool Save() override { return true; }
};

struct Figures {
    double median = 0, p99 = 0, longest = 0;
};

// Level 1 with the application object; `analyticsAddress` set or not, and a daily client
// refreshing from `dailyAddress` when given. Frames are paced to real time.
Figures Run(const std::string& analyticsAddress, const std::string& dailyAddress,
            int* bytesSeen = nullptr, const DrippingPeer* peer = nullptr) {
    std::filesystem::path source = GIZMO_BENCH_SOURCE_DIR;
    auto data = std::filesystem::temp_directory_path() / "gizmo-bench-net";
    // Emptied before each case, so that none starts with files left by the one before.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    app::AppConfig config;
    config.dataFolder = data;
    config.contentFolder = source / "tests" / "testdata";
    config.settings.analyticsServiceAddress = analyticsAddress;
    // Set for the case without a network too, which therefore differs from the analytics case by
    // the address alone.
    config.addServices = analytics::AddAnalyticsManager;

    engine::Runtime runtime(engine::Runtime::Options{true, 1, -1});
    runtime.services().Provide<app::AppConfig>(&config);
    engine::render::EngineServicesOptions services;
    services.device = engine::render::EngineServicesOptions::Device::Null;
    services.drawEveryFrame = false;
    engine::render::InstallEngineServices(runtime, services);
    level::RegisterLevelScenes(runtime.scenes(), source / "content" / "levels");
    runtime.scenes().LoadSceneAsync("Level.001");
    // Loading the level and its first frames stay out of the figures.
    for (int i = 0; i < 5; ++i) runtime.Step(FRAME_SECONDS);

    NoCatalogue catalogue;
    if (!dailyAddress.empty()) {
        auto* daily =
            runtime.world().CreateObject("Daily")->AddComponent<daily::DailyPuzzleInterface>();
        daily->serviceAddress = dailyAddress;
        daily->catalogue = &catalogue;
        // Called once the address and the catalogue are in place, and before the timed loop, so
        // the frames are measured with the request already started.
        daily->RefreshPuzzles();
    }
    std::vector<double> times;
    auto next = Clock::now();
    for (int i = 0; i < FRAMES; ++i) {
        auto begin = Clock::now();
        runtime.Step(FRAME_SECONDS);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        // The deadline moves on by a fixed amount instead of being counted from the end of the
        // frame, so a late frame shortens the next wait and the pace does not drift. The sleep is
        // outside the measured time.
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    // Read before the runtime is torn down, so the count covers the run and not the shutdown.
    if (bytesSeen && peer) *bytesSeen = peer->bytes();
    std::sort(times.begin(), times.end());
    // With 300 sorted times these are entries 150, 297 and 299, so p99 is the third longest frame.
    return {times[times.size() / 2], times[times.size() * 99 / 100], times.back()};
}

void Print(const char* name, const Figures& f, int bytes) {
    std::printf("%-34s median %6.3f ms   p99 %6.3f ms   longest %6.3f ms", name, f.median, f.p99,
                f.longest);
    // A negative count means that there was no peer. Zero is still printed, as it shows that the
    // peer never sent anything.
    if (bytes >= 0) std::printf("   (%d bytes dripped)", bytes);
    std::printf("\n");
}

}  // namespace

int main() {
    std::printf("level 1, %d frames at 60 per second of real time\n", FRAMES);
    Print("no network", Run("", ""), -1);
    {
        // The peer outlives the runtime inside Run, and the block ends it before the next case
        // starts, so no old server thread runs beside the next measurement.
        DrippingPeer peer;
        int bytes = 0;
        Figures figures = Run(peer.Url(), "", &bytes, &peer);
        Print("analytics waiting on a slow peer", figures, bytes);
    }
    {
        DrippingPeer peer;
        int bytes = 0;
        Figures figures = Run("", peer.Url(), &bytes, &peer);
        Print("daily refresh from a slow peer", figures, bytes);
    }
    return 0;
}
