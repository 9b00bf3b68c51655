#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace audio {

// A voice the game keeps for a purpose (the music, one slot of the effect pool, the background
// noise): the clip it holds, how it plays it, and the mixer voice that plays it now. The clip
// stays on it after playing ends or stops, as the players' rules need ("the voice already
// holds this clip"); only SetClip changes it.
//
// The mixer voice is named by a handle that turns stale once the mixer gives that voice to
// another sound, so IsPlaying is false after a non-looping clip ended, after Stop, and after
// the mixer cut the voice. Main loop only.
class AudioSource {
public:
    explicit AudioSource(engine::audio::Mixer& mixer) : mixer_(&mixer) {}

    const engine::audio::AudioClipPtr& clip() const { return clip_; }
    // Stops what plays and holds `clip` (none to hold nothing); does not start it.
    void SetClip(engine::audio::AudioClipPtr clip);

    // Starts the held clip from its first frame (stopping a sound still playing); nothing
    // without a clip.
    void Play();
    // Stops with the mixer's short fade; the clip stays held.
    void Stop();
    bool isPlaying() const { return mixer_->IsPlaying(voice_); }

    // Applied at once to a playing voice and to every later Play.
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetPan(float pan);
    void SetLoop(bool loop);
    // Never cut by the mixer to make room for other sounds (music, background noise).
    void SetKeep(bool keep) { params_.keep = keep; }

    float volume() const { return params_.volume; }
    float pitch() const { return params_.pitch; }
    float pan() const { return params_.pan; }
    bool loop() const { return params_.loop; }
    bool keep() const { return params_.keep; }
    // The mixer voice of the current sound (stale or empty once it is over).
    engine::audio::VoiceHandle voice() const { return voice_; }

private:
    engine::audio::Mixer* mixer_;
    engine::audio::AudioClipPtr clip_;
    engine::audio::VoiceParams params_;
    engine::audio::VoiceHandle voice_;
};

}  // namespace audio
