#pragma once

#include <memory>

#include "engine/core/component.h"

namespace audio {
class AudioSource;
}

namespace minigames {

// The looping rolling noise of a minigame marble on a voice of its own: the theme's
// "ballRolling" clip (taken again after a theme switch), its loudness and pitch eased towards
// what the marble asks for every physics step, panned with the marble while it is heard, and
// silent while the game is paused or fast-forwards. Without a sound system it keeps the
// numbers and plays nothing.
class RollingSound : public engine::Component {
public:
    RollingSound();
    ~RollingSound() override;

    // Eases the loudness `volumeShare` and the pitch `pitchShare` of the way to the targets.
    void Ease(float targetVolume, float targetPitch, float volumeShare, float pitchShare);
    float volume() const { return volume_; }
    float pitch() const { return pitch_; }
    // The sound-effects setting as 0..1 (1 without an application object).
    static float EffectsVolume01();

protected:
    void Awake() override;
    void Start() override;
    // Paused games take no physics steps: the frame silences the noise itself.
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void LoadClip();

    std::unique_ptr<audio::AudioSource> source_;
    int themeCounter_ = -1;
    float volume_ = 0.0f;
    float pitch_ = 1.0f;
};

}  // namespace minigames
