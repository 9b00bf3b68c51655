#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace audio {

using engine::audio::AudioClipPtr;

// The 44 sound clips of one theme, named as the game's parts ask for them. A slot without a
// clip (not produced yet, or its description failed) is empty, and whoever plays it plays
// nothing. Filled on the main loop by ThemeAudio; read by the music and effect players and by
// every part of the game that plays a theme sound.
struct ThemeSounds {
    static constexpr std::size_t SLOT_COUNT = 44;
    // Slots 0..3 are the looping songs, 4..7 the completion stingers, the rest effects.
    static constexpr std::size_t FIRST_STINGER = 4;
    static constexpr std::size_t FIRST_EFFECT = 8;
    // The two looping effects: the fast-forward noise and the rolling marble.
    static constexpr std::size_t FAST_FORWARD = 8;
    static constexpr std::size_t BALL_ROLLING = 9;

    AudioClipPtr levelMusic, minigameMusic, menuMusic, runningMusic;
    AudioClipPtr levelCompleteBad, levelCompleteGood, levelCompleteGreat, levelCompleteMedal;
    AudioClipPtr fastForward;
    AudioClipPtr ballRolling;
    AudioClipPtr ballHit1, ballHit2, ballHit3;
    AudioClipPtr ballHitBall;
    AudioClipPtr ballFall;
    AudioClipPtr cupHit, cupSink, platformMove, buttonActivate, pegHit;
    AudioClipPtr componentBind, componentUnbind, componentPickup, componentDrop;
    AudioClipPtr starAppear;
    AudioClipPtr coinCollect;
    AudioClipPtr uiButtonClick;
    AudioClipPtr brickBreak1, brickBreak2;
    AudioClipPtr matchComplete;
    AudioClipPtr matchReset;
    AudioClipPtr jewelCollect;
    AudioClipPtr ballHitSeat;
    AudioClipPtr coinBonus;
    AudioClipPtr swapItem;
    AudioClipPtr pop;
    AudioClipPtr pinballDrum, pinballPaddlePush, pinballPaddleRelease, pinballShooterGrab,
        pinballShooterShoot, pinballBumperHit;
    AudioClipPtr explosion;
    AudioClipPtr sliderClick;

    // Slot names in declaration order; the names content files use.
    static const std::array<std::string_view, SLOT_COUNT> SLOT_NAMES;
    // Index of a slot name, or -1 when no slot has that name.
    static int SlotIndex(std::string_view name);
    // Whether the slot's clip repeats: the four songs, the fast-forward noise and the rolling
    // marble. Out of range: false.
    static bool SlotLoops(std::size_t index);

    // The slot at `index` (0..SLOT_COUNT-1); out of range answers a shared empty clip.
    const AudioClipPtr& Slot(std::size_t index) const;
    // Out of range: nothing is stored.
    void SetSlot(std::size_t index, AudioClipPtr clip);
    // Slots holding a clip.
    std::size_t FilledCount() const;
    // Empties every slot (clips still playing stay alive on their voices).
    void Clear();

private:
    static const std::array<AudioClipPtr ThemeSounds::*, SLOT_COUNT> SLOTS;
};

}  // namespace audio
