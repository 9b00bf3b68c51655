#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>

#include "audio/clip_renderer.h"
#include "audio/score_parser.h"
#include "audio/theme_sounds.h"
#include "tests/engine/platform/temp_folder.h"

namespace audio::test {

// Makes short clips at once, counts its calls, and can hold every render until released (so a
// test can act while the worker is busy). A note clip lasts its loop, or a tenth of a second;
// a synth clip its length; samples follow the description, so different descriptions give
// different samples.
class FakeRenderer : public ClipRenderer {
public:
    std::optional<engine::audio::SampleBuffer> RenderNotes(const engine::audio::NoteSequence& notes,
                                                           const std::atomic<bool>* cancel) override {
        if (!Wait(true, cancel)) {
            return std::nullopt;  // cancelled while held, as a real render gives up
        }
        ++notesCalls;
        const double seconds = notes.loopLength > 0.0 ? notes.loopLength * notes.SecondsPerBeat() : 0.1;
        return Make(seconds, 2, static_cast<float>(notes.Hash() % 1000) / 2000.0f);
    }
    engine::audio::SampleBuffer RenderSynth(const engine::audio::SynthSound& sound) override {
        Wait(false);
        ++synthCalls;
        return Make(sound.length, 1, static_cast<float>(sound.seed % 100) / 200.0f);
    }
    std::string SoundFontPath() const override { return soundFont; }

    void Hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    // A render is waiting at the gate.
    bool Holding() {
        std::lock_guard lock(mutex_);
        return waiting_ > 0;
    }
    // Holds only renders of notes (songs and stingers); synthesised effects go through.
    void HoldNotes() {
        std::lock_guard lock(mutex_);
        notesHeld_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
            notesHeld_ = false;
        }
        gate_.notify_all();
    }

    std::atomic<int> notesCalls{0};
    std::atomic<int> synthCalls{0};

    std::string soundFont = "/fonts/fake.sf2";

private:
    // False when cancel was set while the render was held.
    bool Wait(bool notes, const std::atomic<bool>* cancel = nullptr) {
        std::unique_lock lock(mutex_);
        auto held = [&] { return held_ || (notes && notesHeld_); };
        ++waiting_;
        // The flag is set without the gate's lock: look again every millisecond.
        while (held() && !(cancel && cancel->load())) gate_.wait_for(lock, std::chrono::milliseconds(1));
        --waiting_;
        return !held() || !(cancel && cancel->load());
    }
    static engine::audio::SampleBuffer Make(double seconds, int channels, float level) {
        const auto frames = static_cast<std::size_t>(std::max(1.0, seconds * 48000));
        std::vector<float> samples(frames * static_cast<std::size_t>(channels));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = level * static_cast<float>((i % 97) - 48) / 48.0f;
        }
        return {std::move(samples), channels, 48000};
    }

    int waiting_ = 0;  // renders held at the gate
    bool notesHeld_ = false;
    std::mutex mutex_;
    std::condition_variable gate_;
    bool held_ = false;
};

// A fresh folder per fixture (a random name: test runs of two builds may overlap).
using engine::test::TempFolder;

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A theme whose 44 slots are all described by tiny recipes: songs and stingers as scores,
// effects synthesised (their seeds start at `seed`, so two themes differ).
inline Json TinyTheme(int seed = 1) {
    Json slots = Json::object();
    for (std::size_t i = 0; i < ThemeSounds::SLOT_COUNT; ++i) {
        const std::string name(ThemeSounds::SLOT_NAMES[i]);
        if (i < ThemeSounds::FIRST_EFFECT) {
            const bool loop = i < ThemeSounds::FIRST_STINGER;
            slots[name] = Json{{"score", {{"tempo", 240}, {"loop", loop},
                                          {"parts", {{"p", {{"program", static_cast<int>(i)}, {"notes", "c4 e4"}}}}}}}};
        } else {
            slots[name] = Json{{"synth", {{"length", 0.01 * static_cast<double>(i)}, {"seed", seed + static_cast<int>(i)},
                                          {"loop", ThemeSounds::SlotLoops(i)}, {"layers", Json::array({{{"wave", "white"}}})}}}};
        }
    }
    return Json{{"slots", slots}};
}

inline void WriteTheme(const std::filesystem::path& audioFolder, const Json& sounds) {
    WriteFile(audioFolder / "sounds.json", sounds.dump(2));
}

}  // namespace audio::test
