/*
 * Acts as a level screen without drawing: setter calls become lines of text in `calls`, in order,
 * and many also store their last value in a public field for the getters or the caller to read.
 * DeselectPiece and ShowPointer keep their empty base versions, so they leave no line.
 */
#include "level/rules/level_screen.h"

namespace level {

namespace {

const char* Bool(bool value) {
    return value ? "true" : "false";
}

}  // namespace

void LevelScreenRecorder::Record(std::string call) {
    // A visit makes a few dozen calls; the cap only guards a scene left running for days.
    constexpr std::size_t MAX_CALLS = 10000;
    // Once the list is full, later calls go unrecorded, but the setters still update their fields.
    if (calls.size() < MAX_CALLS) calls.push_back(std::move(call));
}

int LevelScreenRecorder::CountCalls(const std::string& name) const {
    int count = 0;
    for (const std::string& call : calls) {
        // Matches a prefix, so "ShowLevelCompleteWindow" counts openings and closings alike, while
        // "ShowLevelCompleteWindow(true)" counts openings alone. An empty name matches every call.
        if (call.compare(0, name.size(), name) == 0) ++count;
    }
    return count;
}

void LevelScreenRecorder::SetScreenShown(bool value) {
    shown = value;
    Record(std::string("SetScreenShown(") + Bool(value) + ")");
}

void LevelScreenRecorder::UpdateNumCoins() {
    Record("UpdateNumCoins()");
}

void LevelScreenRecorder::SetNumStarsText(const std::string& text) {
    numStarsText = text;
    Record("SetNumStarsText(" + text + ")");
}

void LevelScreenRecorder::SetMinigameScoreText(const std::string& text) {
    minigameScoreText = text;
    Record("SetMinigameScoreText(" + text + ")");
}

void LevelScreenRecorder::SetLevelTitleText(const std::string& text) {
    levelTitleText = text;
    Record("SetLevelTitleText(" + text + ")");
}

// The recorded text leaves the height out; the value itself is found in topSpacerHeight.
void LevelScreenRecorder::SetTopSpacerHeight(float height) {
    topSpacerHeight = height;
    Record("SetTopSpacerHeight()");
}

void LevelScreenRecorder::SetNavBarContainerAnchoredY(float y) {
    navBarContainerAnchoredY = y;
    Record("SetNavBarContainerAnchoredY()");
}

// The open count rises on each call with true, even if the window is already shown; closing never
// lowers it.
void LevelScreenRecorder::ShowLevelCompleteWindow(bool show) {
    levelCompleteWindowShown = show;
    if (show) ++levelCompleteWindowOpenCount;
    Record(std::string("ShowLevelCompleteWindow(") + Bool(show) + ")");
}

// The three window switches below leave only their text, with no field, so their state has to be
// read from the order of the calls.
void LevelScreenRecorder::SetLevelCompleteWindowActive(bool active) {
    Record(std::string("SetLevelCompleteWindowActive(") + Bool(active) + ")");
}

void LevelScreenRecorder::SetMinigameCompleteWindowActive(bool active) {
    Record(std::string("SetMinigameCompleteWindowActive(") + Bool(active) + ")");
}

void LevelScreenRecorder::SetDailyPuzzleCompleteWindowActive(bool active) {
    Record(std::string("SetDailyPuzzleCompleteWindowActive(") + Bool(active) + ")");
}

void LevelScreenRecorder::SetCoinsEarnedText(const std::string& text) {
    coinsEarnedText = text;
    Record("SetCoinsEarnedText(" + text + ")");
}

void LevelScreenRecorder::UpdateMinigameNewCoinTotal(std::uint32_t value) {
    minigameNewCoinTotal = value;
    Record("UpdateMinigameNewCoinTotal(" + std::to_string(value) + ")");
}

void LevelScreenRecorder::ShowMinigameMessage(int messageNumber) {
    Record("ShowMinigameMessage(" + std::to_string(messageNumber) + ")");
}

void LevelScreenRecorder::ShowDailyPuzzleTitle(bool completed) {
    Record(std::string("ShowDailyPuzzleTitle(") + Bool(completed) + ")");
}

void LevelScreenRecorder::HideMinigameTokenModals() {
    Record("HideMinigameTokenModals()");
}

}  // namespace level
