#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

// Names one voice of a Mixer for as long as that voice plays the sound it was started for.
// When the voice is given to another sound its generation moves on, and every call with the
// old handle does nothing (a stale handle is harmless). A default handle names no voice.
struct VoiceHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no voice

    bool Valid() const { return generation != 0; }
    friend bool operator==(const VoiceHandle&, const VoiceHandle&) = default;
};

// How a voice plays its clip. Every field can be changed while the voice plays.
struct VoiceParams {
    float volume = 1.0f;  // linear gain, 0 or more (1 = the clip as recorded)
    float pitch = 1.0f;   // playback-rate factor, 0..MAX_PITCH: 2 plays an octave up in half the time
    float pan = 0.0f;     // -1 left .. 0 centre .. +1 right
    bool loop = false;    // wrap to the start at the end instead of ending
    bool keep = false;    // never cut to make room for another voice (music, background noise)
};

// Our own software mixer: a fixed pool of voices, each playing one clip resampled to the
// device rate with its own volume, pitch, pan and loop, summed into interleaved stereo float.
// Clips hold 16-bit samples; each is turned to float as it is read, so interpolation, gains
// and the sum of voices all run in float and nothing wraps however loud the pile gets.
//
// Pan law: a balance control. Left gain = min(1, 1 - pan), right gain = min(1, 1 + pan), for
// mono and stereo clips alike: pan 0 leaves a clip exactly as recorded (music plays untouched),
// pan -1 silences the right channel, and a stereo clip keeps its own left/right image.
//
// Resampling: linear interpolation between neighbouring frames; the play head is a 32.32
// fixed-point frame position, so a voice at the clip's own rate and pitch 1 copies samples
// exactly, and advancing n frames at once lands on the same position as n single steps (the
// null device relies on that). A looping voice interpolates its last frame towards its first.
//
// Clicks: volume, pan and master volume changes glide over RAMP_FRAMES, and a stopped voice fades
// out over RAMP_FRAMES (it no longer counts as playing during that tail). A voice cut to make
// room for a new sound stops at once.
//
// Output: master volume, then a soft clipper that is the identity below SOFT_CLIP_KNEE and bends
// smoothly towards +-1 above it, so a pile of loud voices saturates instead of wrapping.
//
// Threads: Mix runs on the audio device's thread, everything else on the main loop. One mutex
// guards the voices; Mix holds it for one block (measured in the audio benchmark: tens of
// microseconds for 16 voices and 1024 frames), the other calls hold it for a few field writes.
// Clips are only ever released on the calling (main) thread, never inside Mix, so the audio
// thread never frees memory.
class Mixer {
public:
    static constexpr int DEFAULT_VOICES = 32;
    static constexpr float MAX_PITCH = 8.0f;
    static constexpr std::uint32_t RAMP_FRAMES = 128;
    static constexpr float SOFT_CLIP_KNEE = 0.75f;

    // sampleRate: the device rate in Hz (48000); voiceCount: the size of the pool (at least 1).
    explicit Mixer(int sampleRate, int voiceCount = DEFAULT_VOICES);

    int SampleRate() const { return sampleRate_; }
    int VoiceCount() const { return static_cast<int>(voices_.size()); }

    // Starts `clip` from its first frame on a free voice; when every voice is busy, the voice
    // started longest ago that is not marked `keep` is cut for it. Returns no voice when the
    // clip is absent or empty, or when every voice is busy and kept.
    VoiceHandle Play(AudioClipPtr clip, const VoiceParams& params = {});
    // Stops the voice (with a short fade). Stale handles and voices that already ended are ignored.
    void Stop(VoiceHandle voice);
    void StopAll();

    // True while the voice plays: from Play until it is stopped, cut, or a non-looping clip
    // has run past its last frame.
    bool IsPlaying(VoiceHandle voice) const;
    void SetVolume(VoiceHandle voice, float volume);
    void SetPitch(VoiceHandle voice, float pitch);
    void SetPan(VoiceHandle voice, float pan);
    void SetLoop(VoiceHandle voice, bool loop);
    // The voice's settings as last set (clamped); defaults for a stale handle.
    VoiceParams Params(VoiceHandle voice) const;
    // Play head in frames of the clip (fractional); 0 for a stale handle.
    double Position(VoiceHandle voice) const;
    // Voices playing now.
    int PlayingCount() const;

    // Gain applied to the sum of all voices, 0 or more (1 = unchanged).
    void SetMasterVolume(float volume);
    float MasterVolume() const;

    // Audio thread: overwrites `frames` interleaved stereo frames at `out` with the mix and
    // moves every play head on by `frames` device frames.
    void Mix(float* out, std::size_t frames);
    // Main thread, without a device: moves every play head on by `frames` device frames exactly
    // as Mix would (same positions, loops and endings), without producing samples.
    void Advance(std::size_t frames);
    // Main thread: lets go of the clips of voices that have ended, so a clip dropped by the
    // game is freed here rather than kept alive by an idle voice. Called once per frame.
    void ReleaseFinished();

private:
    struct Voice {
        AudioClipPtr clip;
        VoiceParams params;
        std::uint64_t position = 0;  // 32.32 fixed-point frame of the clip
        std::uint64_t step = 0;      // position increment per device frame
        std::uint64_t startOrder = 0;
        std::uint32_t generation = 0;
        std::uint32_t tail = 0;      // frames of fade-out left after a stop
        std::uint32_t rampLeft = 0;  // frames until the gains reach their targets
        bool playing = false;
        float gainLeft = 0.0f, gainRight = 0.0f;
        float targetLeft = 0.0f, targetRight = 0.0f;
    };

    Voice* Find(VoiceHandle voice);
    const Voice* Find(VoiceHandle voice) const;
    std::size_t ChooseVoice() const;
    void Retarget(Voice& voice, bool immediately);
    void UpdateStep(Voice& voice);
    void StopVoice(Voice& voice);
    static void EndVoice(Voice& voice);
    template <int CHANNELS>
    void MixVoice(Voice& voice, float* out, std::size_t frames);
    void AdvanceVoice(Voice& voice, std::size_t frames);

    const int sampleRate_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::uint64_t nextStartOrder_ = 1;
    float masterTarget_ = 1.0f;
    float masterGain_ = 1.0f;
    std::uint32_t masterRampLeft_ = 0;
};

}  // namespace engine::audio
