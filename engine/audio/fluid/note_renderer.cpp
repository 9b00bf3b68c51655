#include "engine/audio/fluid/note_renderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>

namespace engine::audio {
namespace {

constexpr std::int64_t TAIL_BLOCK = NoteRenderer::SAMPLE_RATE / 10;

// Serialises renders: a SoundFont may be used by one synthesiser at a time.
std::mutex& RenderMutex() {
    static std::mutex mutex;
    return mutex;
}

// Guards the registry of loaded SoundFonts. Separate from the render lock, so that making a
// renderer on the main loop never waits for a song rendering on a worker.
std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

// FluidSynth writes every message to stderr by default; the game logs nothing of its own.
void SilenceFluidSynth() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = 0; level < LAST_LOG_LEVEL; ++level) {
            fluid_set_log_function(level, nullptr, nullptr);
        }
    });
}

struct Event {
    std::int64_t frame;
    int on;  // 0 note-off, 1 note-on: releases go first on a shared frame, so a key struck
             // again at the moment it is released sounds again
    int channel;
    int key;
    int velocity;
};

std::int64_t FrameOf(double beats, double secondsPerBeat) {
    return std::max<std::int64_t>(0, std::llround(beats * secondsPerBeat * NoteRenderer::SAMPLE_RATE));
}

std::vector<Event> Schedule(const NoteSequence& sequence) {
    const double secondsPerBeat = sequence.SecondsPerBeat();
    std::vector<Event> events;
    events.reserve(sequence.notes.size() * 2);
    for (const Note& note : sequence.notes) {
        if (note.channel < 0 || note.channel > 15 || note.key < 0 || note.key > 127 ||
            note.velocity < 1 || note.velocity > 127 || !std::isfinite(note.start) ||
            !std::isfinite(note.duration) || note.start * secondsPerBeat > NoteRenderer::MAX_SECONDS) {
            continue;
        }
        const std::int64_t on = FrameOf(note.start, secondsPerBeat);
        const double held = std::min(std::max(note.duration, 0.0) * secondsPerBeat, NoteRenderer::MAX_SECONDS);
        const std::int64_t off = std::max(on + 1, FrameOf(note.start * secondsPerBeat + held, 1.0));
        events.push_back({on, 1, note.channel, note.key, note.velocity});
        events.push_back({off, 0, note.channel, note.key, 0});
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.on < b.on;
    });
    return events;
}

}  // namespace

// A loaded SoundFont. FluidSynth keeps a SoundFont inside the synthesiser that loaded it, so a
// holder synthesiser owns it; each render borrows it into a fresh synthesiser.
struct NoteRenderer::Bank {
    std::string path;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* holder = nullptr;
    fluid_sfont_t* soundFont = nullptr;

    ~Bank() {
        if (holder != nullptr) {
            delete_fluid_synth(holder);
        }
        if (settings != nullptr) {
            delete_fluid_settings(settings);
        }
    }

    static std::shared_ptr<Bank> Load(const std::string& path) {
        auto bank = std::make_shared<Bank>();
        bank->path = path;
        bank->settings = new_fluid_settings();
        if (bank->settings == nullptr) {
            return nullptr;
        }
        fluid_settings_setnum(bank->settings, "synth.sample-rate", SAMPLE_RATE);
        fluid_settings_setnum(bank->settings, "synth.gain", GAIN);
        fluid_settings_setint(bank->settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(bank->settings, "synth.lock-memory", 0);
        fluid_settings_setint(bank->settings, "synth.cpu-cores", 1);
        fluid_settings_setint(bank->settings, "synth.verbose", 0);
        bank->holder = new_fluid_synth(bank->settings);
        if (bank->holder == nullptr) {
            return nullptr;
        }
        const int id = fluid_synth_sfload(bank->holder, path.c_str(), 0);
        if (id == FLUID_FAILED) {
            return nullptr;
        }
        bank->soundFont = fluid_synth_get_sfont_by_id(bank->holder, id);
        return bank->soundFont != nullptr ? bank : nullptr;
    }
};

NoteRenderer::NoteRenderer() : NoteRenderer({FLUID_R3_PATH, TIM_GM6MB_PATH}) {}

NoteRenderer::NoteRenderer(const std::vector<std::string>& soundFontPaths) {
    SilenceFluidSynth();
    // Never destroyed: a worker the game stopped waiting for at quit may still be loading a
    // SoundFont while the process exits, and must find the registry in place.
    static auto& loaded = *new std::map<std::string, std::weak_ptr<Bank>>;
    std::lock_guard lock(RegistryMutex());
    for (const std::string& path : soundFontPaths) {
        bank_ = loaded[path].lock();
        if (!bank_) {
            bank_ = Bank::Load(path);
            loaded[path] = bank_;
        }
        if (bank_) {
            return;
        }
    }
}

// The last renderer of a SoundFont frees it. No render can be borrowing it then: a render runs
// inside a renderer, which holds the SoundFont.
NoteRenderer::~NoteRenderer() = default;

std::string NoteRenderer::SoundFontPath() const { return bank_ ? bank_->path : std::string(); }

std::optional<SampleBuffer> NoteRenderer::Render(const NoteSequence& sequence,
                                                 const std::atomic<bool>* cancel) const {
    if (!bank_) {
        return std::nullopt;
    }
    const std::vector<Event> events = Schedule(sequence);
    const std::int64_t loopFrames =
        sequence.loopLength > 0.0
            ? std::clamp<std::int64_t>(FrameOf(sequence.loopLength, sequence.SecondsPerBeat()), 1,
                                       static_cast<std::int64_t>(MAX_SECONDS * SAMPLE_RATE))
            : 0;

    std::lock_guard lock(RenderMutex());
    fluid_synth_t* synth = new_fluid_synth(bank_->settings);
    if (synth == nullptr) {
        return std::nullopt;
    }
    fluid_synth_add_sfont(synth, bank_->soundFont);
    for (const ChannelSetup& setup : sequence.channels) {
        if (setup.channel < 0 || setup.channel > 15) {
            continue;
        }
        fluid_synth_program_change(synth, setup.channel, std::clamp(setup.program, 0, 127));
        fluid_synth_cc(synth, setup.channel, 7, static_cast<int>(std::lround(std::clamp(setup.volume, 0.0f, 1.0f) * 127)));
        fluid_synth_cc(synth, setup.channel, 10, static_cast<int>(std::lround(64 + std::clamp(setup.pan, -1.0f, 1.0f) * 63)));
    }

    // Room for the notes and a typical ring-out up front: growing a long song's buffer by
    // doubling would briefly need three times its size.
    std::vector<float> samples;
    const std::int64_t lastEvent = events.empty() ? 0 : events.back().frame;
    samples.reserve(static_cast<std::size_t>(std::max(lastEvent, loopFrames) + 3 * SAMPLE_RATE) * 2);
    std::int64_t written = 0;
    bool cancelled = false;
    // FluidSynth renders in blocks of its own and carries the rest over between calls, so
    // writing a stretch in pieces gives the same samples as writing it at once.
    const auto renderTo = [&](std::int64_t frame) {
        while (written < frame && !cancelled) {
            const std::int64_t to = cancel ? std::min(frame, written + TAIL_BLOCK) : frame;
            samples.resize(static_cast<std::size_t>(to) * 2);
            float* base = samples.data() + written * 2;
            fluid_synth_write_float(synth, static_cast<int>(to - written), base, 0, 2, base, 1, 2);
            written = to;
            cancelled = cancel && cancel->load(std::memory_order_relaxed);
        }
    };
    for (const Event& event : events) {
        renderTo(event.frame);
        if (cancelled) {
            break;
        }
        if (event.on != 0) {
            fluid_synth_noteon(synth, event.channel, event.key, event.velocity);
        } else {
            fluid_synth_noteoff(synth, event.channel, event.key);
        }
    }
    renderTo(std::max(written, loopFrames));

    // Let the last notes ring out: until no voice sounds and the reverb has faded.
    const std::int64_t tailEnd = written + static_cast<std::int64_t>(MAX_TAIL_SECONDS * SAMPLE_RATE);
    while (written < tailEnd && !cancelled) {
        const std::int64_t from = written;
        renderTo(std::min(written + TAIL_BLOCK, tailEnd));
        const auto block = samples.begin() + from * 2;
        const bool quiet = std::all_of(block, samples.end(), [](float s) { return std::fabs(s) < SILENCE; });
        if (quiet && fluid_synth_get_active_voice_count(synth) == 0) {
            break;
        }
    }
    fluid_synth_remove_sfont(synth, bank_->soundFont);
    delete_fluid_synth(synth);
    if (cancelled) {
        return std::nullopt;
    }

    if (loopFrames > 0) {
        // Fold everything past the loop's end onto its start: the second time round, the start
        // sounds together with what still rang from the first time.
        for (std::size_t i = static_cast<std::size_t>(loopFrames) * 2; i < samples.size(); ++i) {
            samples[i % (static_cast<std::size_t>(loopFrames) * 2)] += samples[i];
        }
        samples.resize(static_cast<std::size_t>(loopFrames) * 2);
    } else {
        std::size_t end = samples.size();
        while (end >= 2 && std::fabs(samples[end - 1]) < SILENCE && std::fabs(samples[end - 2]) < SILENCE) {
            end -= 2;
        }
        samples.resize(end);
    }
    return SampleBuffer{std::move(samples), 2, SAMPLE_RATE};
}

}  // namespace engine::audio
