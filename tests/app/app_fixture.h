#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/app_config.h"
#include "app/global_state.h"
#include "app/application_object.h"
#include "launch/scene_registry.h"
#include "engine/core/runtime.h"
#include "tests/engine/platform/temp_folder.h"

namespace app::test {

// A runtime with the application object established on a temporary data folder and the test
// themes (Alpha, Beta, Gamma).
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        config = AppConfig{};
        config.dataFolder = data.path();
        config.contentFolder = std::filesystem::path(GIZMO_TEST_SOURCE_DIR) / "tests" / "testdata";
        NewRuntime();
    }
    void TearDown() override { runtime.reset(); }

    // A fresh runtime serving the fixture's configuration, with every scene registered.
    void NewRuntime() {
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        runtime->services().Provide<AppConfig>(&config);
        launch::RegisterScenes(*runtime);
    }

    GlobalState& Establish() {
        auto* g = runtime->world().CreateObject("GlobalState")->AddComponent<GlobalState>();
        g->links().opener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        return *g;
    }

    engine::test::TempFolder data;
    AppConfig config;
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<std::string> opened;
};

}  // namespace app::test
