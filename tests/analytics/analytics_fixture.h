#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "analytics/analytics_manager.h"
#include "app/app_config.h"
#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "tests/analytics/recording_collector.h"
#include "tests/engine/platform/temp_folder.h"

namespace analytics::test {

// The application object with its analytics client on a temporary data folder, talking to a
// collector on loopback. Engine time only passes when a test says so (Advance); waiting for the
// network (Settle) steps frames of no time at all, so cool-downs and windows are exact.
class AnalyticsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        config = app::AppConfig{};
        // Table tests set up again for each case: each starts without a save file.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(data.path(), ec))
            std::filesystem::remove_all(entry.path(), ec);
        config.dataFolder = data.path();
        config.contentFolder = std::filesystem::path(GIZMO_TEST_SOURCE_DIR) / "tests" / "testdata";
        config.addServices = [this](app::GlobalState& g) {
            AddAnalyticsManager(g);
            manager = g.object().GetComponent<AnalyticsManager>();
            if (configure) configure(*manager);
        };
        runtime = std::make_unique<engine::Runtime>();
        runtime->services().Provide<app::AppConfig>(&config);
    }
    void TearDown() override { runtime.reset(); }

    // Establishes the application object with `address` as the analytics base (none: off) and
    // runs its first frame.
    app::GlobalState& Establish(const std::string& address) {
        config.settings.analyticsServiceAddress = address;
        runtime->services().Provide<app::AppConfig>(&config);  // tests may start a new runtime
        global = runtime->world().CreateObject("GlobalState")->AddComponent<app::GlobalState>();
        runtime->Step(0.0);
        return *global;
    }

    // Steps frames of no engine time until the collector has seen `requests` requests and the
    // client has nothing in flight (or ten seconds of real time went by); true when it got there.
    bool Settle(RecordingCollector& collector, int requests) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            runtime->Step(0.0);
            if (collector.count() >= requests && !manager->webRequestInProgress()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }
    // Steps frames of no engine time until nothing is in flight.
    bool SettleClient() {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            runtime->Step(0.0);
            if (!manager->webRequestInProgress()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }
    // Lets `seconds` of engine time pass in frames of at most 0.2 s (the longest frame).
    void Advance(double seconds) {
        while (seconds > 1e-9) {
            double step = seconds < 0.2 ? seconds : 0.2;
            runtime->Step(step);
            seconds -= step;
        }
    }

    void WriteSaveFile(const std::string& bytes) {
        std::ofstream out(
            data.path() / std::string(save::PersistentStateSaverV1::NEW_DATA_FILENAME),
            std::ios::binary);
        out << bytes;
    }
    std::string ReadSaveFile() const {
        std::ifstream in(data.path() / std::string(save::PersistentStateSaverV1::NEW_DATA_FILENAME),
                         std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    save::PersistentStateSaverV1& Store() { return global->GetPersistentState(); }

    engine::test::TempFolder data;
    app::AppConfig config;
    std::unique_ptr<engine::Runtime> runtime;
    app::GlobalState* global = nullptr;
    AnalyticsManager* manager = nullptr;
    std::function<void(AnalyticsManager&)> configure;
};

}  // namespace analytics::test
