#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "presentation/level_status.h"
#include "themes/theme.h"
#include "themes/theme_source.h"

namespace presentation::test {

// Two themes to switch between; the counter grows at every switch, as the game's does.
struct FakeThemes : themes::ThemeSource {
    themes::Theme first, second;
    const themes::Theme* current = &first;
    int counter = 1;

    FakeThemes() {
        first.themeName = "First";
        first.colors = {engine::render::Color::FromHex("#ff0000"),
                        engine::render::Color::FromHex("#00ff00"),
                        engine::render::Color::FromHex("#0000ff")};
        first.useSpriteShadow = true;
        second.themeName = "Second";
        second.colors = {engine::render::Color::FromHex("#ffff00"),
                         engine::render::Color::FromHex("#00ffff"),
                         engine::render::Color::FromHex("#ff00ff")};
        second.useSpriteShadow = false;
    }
    const themes::Theme* CurrentTheme() const override { return current; }
    int ThemeCounter() const override { return counter; }
    void Switch(const themes::Theme& theme) {
        current = &theme;
        ++counter;
    }
};

// The level being played, as plain fields.
struct FakeLevel : LevelStatus {
    bool pulsingAllowed = true, running = false, complete = false, watchingAgain = false;
    bool IsPulsingAllowed() const override { return pulsingAllowed; }
    bool IsRunning() const override { return running; }
    bool IsLevelComplete() const override { return complete; }
    bool IsWatchingAgain() const override { return watchingAgain; }
};

// A bare runtime at 60 frames per second with the fake themes installed and no level.
class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override { runtime.services().Provide<themes::ThemeSource>(&themes); }
    engine::World& world() { return runtime.world(); }
    // Frames of 1/60 s covering `seconds`.
    void Run(float seconds) { runtime.StepFrames(static_cast<long>(seconds * 60.0f + 0.5f)); }
    void Frame() { runtime.StepFrames(1); }

    engine::Runtime runtime;
    FakeThemes themes;
};

}  // namespace presentation::test
