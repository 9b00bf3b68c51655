/*
 * Sums a fixed pool of voices into interleaved stereo floats (Mix), or moves the same play heads
 * on without producing sound (Advance). Play claims a slot, whose generation ties the returned
 * handle to that one sound; a stopped voice fades through its tail, then sits idle with its clip
 * until ReleaseFinished or another Play takes it. The mutex guards voices and master gain, and
 * helpers such as Find, Retarget and StopVoice expect it to be held. Play heads are 64-bit fixed
 * point, whole clip frames in the upper 32 bits. Mix and Advance must agree on where voices loop
 * and end, so change them together.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::audio {
namespace {

constexpr double FIXED_ONE = 4294967296.0;  // 1 << 32: one frame in play-head units
constexpr float FRACTION_SCALE = 1.0f / 4294967296.0f;
constexpr float PCM_SCALE = 1.0f / AudioClip::FULL_SCALE;  // a 16-bit step as a level
constexpr std::size_t NO_VOICE = std::numeric_limits<std::size_t>::max();
// Advance works in chunks so that chunk * step never overflows 64 bits.
constexpr std::size_t ADVANCE_CHUNK = std::size_t{1} << 20;

float CleanVolume(float volume) { return std::isfinite(volume) && volume > 0.0f ? volume : 0.0f; }

// NaN needs its own test because std::clamp would pass it through to the step calculation.
// Infinity becomes MAX_PITCH; a negative pitch becomes 0, which holds the play head still.
float CleanPitch(float pitch) {
    if (std::isnan(pitch)) {
        return 1.0f;
    }
    return std::clamp(pitch, 0.0f, Mixer::MAX_PITCH);
}

float CleanPan(float pan) { return std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f); }

VoiceParams Clean(VoiceParams params) {
    params.volume = CleanVolume(params.volume);
    params.pitch = CleanPitch(params.pitch);
    params.pan = CleanPan(params.pan);
    return params;
}

// Levels up to the knee pass unchanged. Above it tanh bends the excess towards full scale; its
// slope of 1 at zero makes the curve leave the knee without a corner.
float SoftClip(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= Mixer::SOFT_CLIP_KNEE) {
        return x;
    }
    constexpr float RANGE = 1.0f - Mixer::SOFT_CLIP_KNEE;
    const float bent = Mixer::SOFT_CLIP_KNEE + RANGE * std::tanh((magnitude - Mixer::SOFT_CLIP_KNEE) / RANGE);
    return std::copysign(bent, x);
}

}  // namespace

Mixer::Mixer(int sampleRate, int voiceCount)
    : sampleRate_(sampleRate > 0 ? sampleRate : 48000),
      voices_(static_cast<std::size_t>(std::max(voiceCount, 1))) {}

// A slot's generation changes with each Play, so a handle to an earlier sound in a reused slot
// finds nothing instead of steering the new one.
Mixer::Voice* Mixer::Find(VoiceHandle voice) {
    if (!voice.Valid() || voice.index >= voices_.size() ||
        voices_[voice.index].generation != voice.generation) {
        return nullptr;
    }
    return &voices_[voice.index];
}

const Mixer::Voice* Mixer::Find(VoiceHandle voice) const {
    return const_cast<Mixer*>(this)->Find(voice);
}

// Prefers an idle slot, then the fading voice nearest its end, then the playing voice started
// longest ago. Voices marked keep are never cut while playing, so the result is NO_VOICE when all
// of them are.
std::size_t Mixer::ChooseVoice() const {
    std::size_t fading = NO_VOICE;
    std::size_t oldest = NO_VOICE;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        const Voice& voice = voices_[i];
        if (!voice.playing && voice.tail == 0) {
            return i;
        }
        if (!voice.playing) {
            if (fading == NO_VOICE || voice.tail < voices_[fading].tail) {
                fading = i;
            }
        } else if (!voice.params.keep &&
                   (oldest == NO_VOICE || voice.startOrder < voices_[oldest].startOrder)) {
            oldest = i;
        }
    }
    return fading != NO_VOICE ? fading : oldest;
}

void Mixer::Retarget(Voice& voice, bool immediately) {
    const float pan = voice.params.pan;
    // Pan only turns down the opposite side: at volume 0.8 and pan 0.5, left is 0.8 * 0.5 = 0.4
    // and right stays 0.8. In the centre both sides get the full volume.
    voice.targetLeft = voice.params.volume * std::min(1.0f, 1.0f - pan);
    voice.targetRight = voice.params.volume * std::min(1.0f, 1.0f + pan);
    if (immediately) {
        voice.gainLeft = voice.targetLeft;
        voice.gainRight = voice.targetRight;
        voice.rampLeft = 0;
    } else {
        voice.rampLeft = RAMP_FRAMES;
    }
}

// The step is clip frames per output frame: a 24000 Hz clip at pitch 1 in a 48000 Hz mixer moves
// half a frame, 1 << 31. The voice must hold a clip.
void Mixer::UpdateStep(Voice& voice) {
    const double rate = static_cast<double>(voice.clip->SampleRate()) / sampleRate_;
    voice.step = static_cast<std::uint64_t>(std::llround(voice.params.pitch * rate * FIXED_ONE));
}

// The voice counts as not playing at once but is still mixed for RAMP_FRAMES. Tail and ramp have
// the same length, so the gain reaches zero just as the tail runs out, without a click.
void Mixer::StopVoice(Voice& voice) {
    voice.playing = false;
    voice.tail = RAMP_FRAMES;
    voice.targetLeft = 0.0f;
    voice.targetRight = 0.0f;
    voice.rampLeft = RAMP_FRAMES;
}

// The clip stays in the slot: freeing it here would happen under the lock and, when called from
// Mix, in the middle of mixing.
void Mixer::EndVoice(Voice& voice) {
    voice.playing = false;
    voice.tail = 0;
    voice.rampLeft = 0;
}

VoiceHandle Mixer::Play(AudioClipPtr clip, const VoiceParams& params) {
    if (!clip || clip->Frames() == 0) {
        return {};
    }
    AudioClipPtr released;  // freed after the lock is dropped
    std::lock_guard lock(mutex_);
    const std::size_t index = ChooseVoice();
    if (index == NO_VOICE) {
        return {};
    }
    Voice& voice = voices_[index];
    released = std::exchange(voice.clip, std::move(clip));
    voice.params = Clean(params);
    voice.position = 0;
    voice.startOrder = nextStartOrder_++;
    // Wraps from the largest value to 1, so 0 is never handed out as a generation.
    voice.generation = voice.generation == std::numeric_limits<std::uint32_t>::max() ? 1 : voice.generation + 1;
    voice.tail = 0;
    voice.playing = true;
    // Needs the new clip and the cleaned pitch, so both are stored first.
    UpdateStep(voice);
    // Gains start at their targets, without a fade-in that would soften the clip's first frames.
    Retarget(voice, true);
    return {static_cast<std::uint32_t>(index), voice.generation};
}

void Mixer::Stop(VoiceHandle handle) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(handle); voice && voice->playing) {
        StopVoice(*voice);
    }
}

void Mixer::StopAll() {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.playing) {
            StopVoice(voice);
        }
    }
}

bool Mixer::IsPlaying(VoiceHandle handle) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = Find(handle);
    return voice && voice->playing;
}

void Mixer::SetVolume(VoiceHandle handle, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(handle)) {
        voice->params.volume = CleanVolume(volume);
        // A fading voice must keep its zero targets; retargeting it would bring the sound back up
        // during its tail.
        if (voice->playing) {
            Retarget(*voice, false);
        }
    }
}

void Mixer::SetPitch(VoiceHandle handle, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(handle)) {
        voice->params.pitch = CleanPitch(pitch);
        // The handle still matches after the voice has ended, but ReleaseFinished may have taken
        // the clip that UpdateStep reads.
        if (voice->clip) {
            UpdateStep(*voice);
        }
    }
}

void Mixer::SetPan(VoiceHandle handle, float pan) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(handle)) {
        voice->params.pan = CleanPan(pan);
        if (voice->playing) {
            Retarget(*voice, false);
        }
    }
}

void Mixer::SetLoop(VoiceHandle handle, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(handle)) {
        voice->params.loop = loop;
    }
}

VoiceParams Mixer::Params(VoiceHandle handle) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = Find(handle);
    return voice ? voice->params : VoiceParams{};
}

// Counted in frames of the clip, not of the output. A voice that has ended keeps its last position
// until the slot is reused; an unknown handle gives 0.
double Mixer::Position(VoiceHandle handle) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = Find(handle);
    return voice ? static_cast<double>(voice->position) / FIXED_ONE : 0.0;
}

int Mixer::PlayingCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& voice) { return voice.playing; }));
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterTarget_ = CleanVolume(volume);
    masterRampLeft_ = RAMP_FRAMES;
}

// Reports the volume asked for, which the gain in use may still be approaching.
float Mixer::MasterVolume() const {
    std::lock_guard lock(mutex_);
    return masterTarget_;
}

// Adds the voice onto what is already in the buffer. On entry the position must lie before the
// clip's end, because frames are read without a further bounds check.
template <int CHANNELS>
void Mixer::MixVoice(Voice& voice, float* out, std::size_t frames) {
    const std::int16_t* data = voice.clip->Data();
    const std::size_t clipFrames = voice.clip->Frames();
    const std::uint64_t end = static_cast<std::uint64_t>(clipFrames) << 32;
    for (std::size_t i = 0; i < frames; ++i) {
        if (voice.rampLeft != 0) {
            // Dividing the remaining distance by the remaining frames gives equal steps and lands
            // on the target at the last one: from 0 to 1 over 4 frames, each step adds 0.25.
            voice.gainLeft += (voice.targetLeft - voice.gainLeft) / static_cast<float>(voice.rampLeft);
            voice.gainRight += (voice.targetRight - voice.gainRight) / static_cast<float>(voice.rampLeft);
            --voice.rampLeft;
        }
        const std::size_t frame = static_cast<std::size_t>(voice.position >> 32);
        const float fraction = static_cast<float>(voice.position & 0xFFFFFFFFu) * FRACTION_SCALE;
        std::size_t next = frame + 1;
        bool hasNext = true;
        // The last frame blends into the first when looping, which keeps the seam smooth, and into
        // silence otherwise.
        if (next == clipFrames) {
            next = 0;
            hasNext = voice.params.loop;
        }
        for (int channel = 0; channel < 2; ++channel) {
            const int source = CHANNELS == 2 ? channel : 0;
            // In float from here on: no sum of voices, gains or pitches can wrap a 16-bit value.
            const auto a = static_cast<float>(data[frame * CHANNELS + source]);
            const float b = hasNext ? static_cast<float>(data[next * CHANNELS + source]) : 0.0f;
            // Linear interpolation: at position 10.25 the sample is three quarters of frame 10 and
            // one quarter of frame 11.
            const float sample = (fraction == 0.0f ? a : a + (b - a) * fraction) * PCM_SCALE;
            out[2 * i + channel] += sample * (channel == 0 ? voice.gainLeft : voice.gainRight);
        }
        voice.position += voice.step;
        if (voice.position >= end) {
            if (!voice.params.loop) {
                EndVoice(voice);
                return;
            }
            // The remainder keeps the overshoot, so a loop doesn't drift: in a 3-frame clip, 3.5
            // becomes 0.5. It also copes with a step longer than the whole clip.
            voice.position %= end;
        }
        if (voice.tail != 0 && --voice.tail == 0) {
            return;
        }
    }
}

void Mixer::AdvanceVoice(Voice& voice, std::size_t frames) {
    const std::uint64_t end = static_cast<std::uint64_t>(voice.clip->Frames()) << 32;
    if (voice.rampLeft != 0) {
        const std::size_t ramped = std::min<std::size_t>(voice.rampLeft, frames);
        // Covers in one go what MixVoice does frame by frame: 100 frames of a ramp with 400 left
        // close a quarter of the remaining distance.
        const float share = static_cast<float>(ramped) / static_cast<float>(voice.rampLeft);
        voice.gainLeft += (voice.targetLeft - voice.gainLeft) * share;
        voice.gainRight += (voice.targetRight - voice.gainRight) * share;
        voice.rampLeft -= static_cast<std::uint32_t>(ramped);
    }
    // Frames until the voice stops: at its tail's end, or for a one-shot clip at the first
    // frame whose play head reaches the end (the same frame Mix would stop on).
    std::uint64_t stopAfter = std::numeric_limits<std::uint64_t>::max();
    if (voice.tail != 0) {
        stopAfter = voice.tail;
    }
    // Rounds up to the step that reaches the end: with 2 frames left and a step of 0.75, that is
    // the third. A zero step never gets there and would divide by zero.
    if (!voice.params.loop && voice.step != 0) {
        stopAfter = std::min(stopAfter, (end - voice.position + voice.step - 1) / voice.step);
    }
    const std::uint64_t steps = std::min<std::uint64_t>(frames, stopAfter);
    voice.position += steps * voice.step;
    if (voice.params.loop && voice.position >= end) {
        voice.position %= end;
    }
    if (voice.tail != 0) {
        voice.tail -= static_cast<std::uint32_t>(std::min<std::uint64_t>(voice.tail, steps));
    }
    // Only a one-shot can still be at or past the end here, since a loop was wrapped above. A tail
    // that ran out earlier has already left the voice idle.
    if (steps == stopAfter && voice.position >= end) {
        EndVoice(voice);
    }
}

// The buffer must hold 2 * frames floats. The lock is held for the whole block, so changes from
// other threads take effect between blocks.
void Mixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (!voice.clip || (!voice.playing && voice.tail == 0)) {
            continue;
        }
        if (voice.clip->Channels() == 2) {
            MixVoice<2>(voice, out, frames);
        } else {
            MixVoice<1>(voice, out, frames);
        }
    }
    for (std::size_t i = 0; i < frames; ++i) {
        if (masterRampLeft_ != 0) {
            masterGain_ += (masterTarget_ - masterGain_) / static_cast<float>(masterRampLeft_);
            --masterRampLeft_;
        }
        // Clipping comes after the master gain and works on the sum, so voices that are loud only
        // together are bent as one signal.
        out[2 * i] = SoftClip(out[2 * i] * masterGain_);
        out[2 * i + 1] = SoftClip(out[2 * i + 1] * masterGain_);
    }
}

void Mixer::Advance(std::size_t frames) {
    std::lock_guard lock(mutex_);
    for (std::size_t done = 0; done < frames; done += ADVANCE_CHUNK) {
        const std::size_t chunk = std::min(ADVANCE_CHUNK, frames - done);
        // A voice that ended in an earlier chunk is passed over in the later ones.
        for (Voice& voice : voices_) {
            if (voice.clip && (voice.playing || voice.tail != 0)) {
                AdvanceVoice(voice, chunk);
            }
        }
    }
    const std::size_t ramped = std::min<std::size_t>(masterRampLeft_, frames);
    if (ramped != 0) {
        masterGain_ += (masterTarget_ - masterGain_) * (static_cast<float>(ramped) / masterRampLeft_);
        masterRampLeft_ -= static_cast<std::uint32_t>(ramped);
    }
}

void Mixer::ReleaseFinished() {
    std::vector<AudioClipPtr> released;  // freed after the lock is dropped
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        // Fading voices keep their clips, because Mix still reads them until the tail is over.
        if (voice.clip && !voice.playing && voice.tail == 0) {
            released.push_back(std::move(voice.clip));
        }
    }
}

}  // namespace engine::audio
