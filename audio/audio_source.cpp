/*
 * Keeps a clip and its playback settings apart from the mixer voice, so each setter updates both
 * the stored parameters for later plays and the current voice.
 */
#include "audio/audio_source.h"

#include <utility>

namespace audio {

void AudioSource::SetClip(engine::audio::AudioClipPtr clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    // Stopped first because voice_ is overwritten below, and the old sound could no longer be
    // reached.
    Stop();
    if (clip_) {
        voice_ = mixer_->Play(clip_, params_);
    }
}

void AudioSource::Stop() {
    if (voice_.Valid()) {
        mixer_->Stop(voice_);
        voice_ = {};
    }
}

void AudioSource::SetVolume(float volume) {
    params_.volume = volume;
    mixer_->SetVolume(voice_, volume);
}

void AudioSource::SetPitch(float pitch) {
    params_.pitch = pitch;
    mixer_->SetPitch(voice_, pitch);
}

void AudioSource::SetPan(float pan) {
    params_.pan = pan;
    mixer_->SetPan(voice_, pan);
}

void AudioSource::SetLoop(bool loop) {
    params_.loop = loop;
    mixer_->SetLoop(voice_, loop);
}

}  // namespace audio
