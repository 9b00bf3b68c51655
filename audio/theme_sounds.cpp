/*
 * Ties each clip field to a slot number and a text name, so callers can find, fill, count and
 * empty slots in loops instead of naming fields. Two tables in the same order carry this: a name
 * looked up in one gives the index that selects a member pointer in the other. Reads and writes by
 * index check the range first, while the counting and clearing loops walk the pointer table
 * itself. Nothing here takes a lock.
 */
#include "audio/theme_sounds.h"

namespace audio {

// The position in this list is the slot number. The looping songs must stay at 0 to 3 and the two
// looping effects at 8 and 9, because SlotLoops tests those positions.
const std::array<std::string_view, ThemeSounds::SLOT_COUNT> ThemeSounds::SLOT_NAMES = {
    "levelMusic",       "minigameMusic",      "menuMusic",          "runningMusic",
    "levelCompleteBad", "levelCompleteGood",  "levelCompleteGreat", "levelCompleteMedal",
    "fastForward",      "ballRolling",        "ballHit1",           "ballHit2",
    "ballHit3",         "ballHitBall",        "ballFall",           "cupHit",
    "cupSink",          "platformMove",       "buttonActivate",     "pegHit",
    "componentBind",    "componentUnbind",    "componentPickup",    "componentDrop",
    "starAppear",       "coinCollect",        "uiButtonClick",      "brickBreak1",
    "brickBreak2",      "matchComplete",      "matchReset",         "jewelCollect",
    "ballHitSeat",      "coinBonus",          "swapItem",           "pop",
    "pinballDrum",      "pinballPaddlePush",  "pinballPaddleRelease", "pinballShooterGrab",
    "pinballShooterShoot", "pinballBumperHit", "explosion",         "sliderClick",
};

// Entry i must point to the field named by SLOT_NAMES[i]. The compiler checks neither this order
// nor a short list: a missing entry would be a null member pointer.
const std::array<AudioClipPtr ThemeSounds::*, ThemeSounds::SLOT_COUNT> ThemeSounds::SLOTS = {
    &ThemeSounds::levelMusic,       &ThemeSounds::minigameMusic,
    &ThemeSounds::menuMusic,        &ThemeSounds::runningMusic,
    &ThemeSounds::levelCompleteBad, &ThemeSounds::levelCompleteGood,
    &ThemeSounds::levelCompleteGreat, &ThemeSounds::levelCompleteMedal,
    &ThemeSounds::fastForward,      &ThemeSounds::ballRolling,
    &ThemeSounds::ballHit1,         &ThemeSounds::ballHit2,
    &ThemeSounds::ballHit3,         &ThemeSounds::ballHitBall,
    &ThemeSounds::ballFall,         &ThemeSounds::cupHit,
    &ThemeSounds::cupSink,          &ThemeSounds::platformMove,
    &ThemeSounds::buttonActivate,   &ThemeSounds::pegHit,
    &ThemeSounds::componentBind,    &ThemeSounds::componentUnbind,
    &ThemeSounds::componentPickup,  &ThemeSounds::componentDrop,
    &ThemeSounds::starAppear,       &ThemeSounds::coinCollect,
    &ThemeSounds::uiButtonClick,    &ThemeSounds::brickBreak1,
    &ThemeSounds::brickBreak2,      &ThemeSounds::matchComplete,
    &ThemeSounds::matchReset,       &ThemeSounds::jewelCollect,
    &ThemeSounds::ballHitSeat,      &ThemeSounds::coinBonus,
    &ThemeSounds::swapItem,         &ThemeSounds::pop,
    &ThemeSounds::pinballDrum,      &ThemeSounds::pinballPaddlePush,
    &ThemeSounds::pinballPaddleRelease, &ThemeSounds::pinballShooterGrab,
    &ThemeSounds::pinballShooterShoot, &ThemeSounds::pinballBumperHit,
    &ThemeSounds::explosion,        &ThemeSounds::sliderClick,
};

// Linear, case-sensitive search: "cupHit" gives 15, "cuphit" gives -1. Check for -1 before
// converting to std::size_t.
int ThemeSounds::SlotIndex(std::string_view name) {
    for (std::size_t i = 0; i < SLOT_COUNT; ++i) {
        if (SLOT_NAMES[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool ThemeSounds::SlotLoops(std::size_t index) {
    // So 3, 8 and 9 loop, while 4, 10 and 44 do not.
    return index < FIRST_STINGER || index == FAST_FORWARD || index == BALL_ROLLING;
}

const AudioClipPtr& ThemeSounds::Slot(std::size_t index) const {
    // Static, so the reference returned for a bad index stays valid after the call.
    static const AudioClipPtr none;
    return index < SLOT_COUNT ? this->*SLOTS[index] : none;
}

void ThemeSounds::SetSlot(std::size_t index, AudioClipPtr clip) {
    if (index < SLOT_COUNT) {
        // Overwriting drops this slot's share of the old clip; a null clip empties the slot.
        this->*SLOTS[index] = std::move(clip);
    }
}

std::size_t ThemeSounds::FilledCount() const {
    std::size_t count = 0;
    for (const auto member : SLOTS) {
        count += (this->*member) != nullptr ? 1 : 0;
    }
    return count;
}

void ThemeSounds::Clear() {
    // Resets the pointers only, so references obtained from Slot stay valid and then read as
    // empty.
    for (const auto member : SLOTS) {
        (this->*member).reset();
    }
}

}  // namespace audio
