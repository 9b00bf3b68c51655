// Stars, the completion sequence, the progress store, medals, completion music and the ends
// of minigames and daily puzzles; what differs between the kinds of visit is the play mode's.
#include <array>
#include <chrono>

#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "audio/music_manager.h"
#include "engine/core/runtime.h"
#include "level/rules/daily_puzzle_dates.h"
#include "level/rules/level_analytics.h"
#include "level/parts/level_sounds.h"
#include "level/rules/level_state.h"
#include "themes/title_particles.h"

namespace level {

using app::GlobalState;
using audio::MusicManager;

// ---- stars ------------------------------------------------------------------------------

int LevelState::GetPiecesUsed() const {
    // Counts by difference, so a start count of 10 with 7 left gives 3 used. Pieces put back by
    // RestoreRetrySnapshot count too, because CreatePiece takes them out of the same inventory.
    return inventoryStartCount_ - inventory_.CurrentTotalInventoryCount();
}

// Sets the two star flags from the pieces used and never clears them here. With a goal of 3, using
// 4 sets only oneRunUsed_, while 3 or fewer sets both, so within this method the minimum flag
// brings the other with it.
void LevelState::ComputeStars() {
    int used = GetPiecesUsed();
    // Stars earned once stay earned for the rest of the visit.
    if (used <= piecesToUseGoal + 1) oneRunUsed_ = true;
    if (used <= piecesToUseGoal) minimumPiecesUsed_ = true;
}

int LevelState::GetStarsCollected() const {
    return playMode_->Stars(*this);
}

void LevelState::UpdateNumStars() {
    GlobalState* g = GlobalState::instance;
    int stars = g ? g->GetPersistentState().GetNumStars() : 0;
    levelUI->SetNumStarsText("x " + GlobalState::FormatNumber(stars));
}

void LevelState::SetCoinsAwarded(bool coinsAwarded, std::uint32_t numCoinsAwarded) {
    coinsAwarded_ = coinsAwarded;
    numCoinsAwarded_ = numCoinsAwarded;
}

// ---- the completion sequence ------------------------------------------------------------

void LevelState::RunCompletionSequence() {
    // Watching again replays the window, the music and possibly the particles, but must not touch
    // the stars, the store or the awards.
    if (!watchingAgain_) {
        // The stars come first because the play mode's RecordCompletion may read these flags when
        // it writes to the store.
        ComputeStars();
        UpdatePersistentStateForLevelComplete();
    }
    levelUI->ShowLevelCompleteWindow(true);
    levelCompleteWindowShown_ = true;
    // Has to follow the store update: the song can depend on MedalGained, which compares against
    // the medalAtFinish_ set there.
    PlayLevelCompleteMusic();
    if (GlobalState* g = GlobalState::instance) g->DelayScreenWaitingForUserInput();
    // The flag is set before the particles are looked up, so a second pass through this sequence
    // throws nothing even if the first found no particles.
    if (!titleParticlesShown_) {
        titleParticlesShown_ = true;
        themes::TitleParticles* particles = playMode_->TitleParticles(*levelUI);
        if (particles) {
            if (playMode_->AlwaysThrowsTitleParticles() || showTitleParticles_)
                particles->StartTitleParticles();
            if (showTitleStars_) particles->StartTitleStars();
        }
    }
    if (!watchingAgain_) {
        if (LevelAnalytics* analytics = LevelAnalytics::Of(runtime())) analytics->LevelComplete(*this);
    }
}

void LevelState::UpdatePersistentStateForLevelComplete() {
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    playMode_->RecordCompletion(*this, *g);
    // Read after RecordCompletion so that the medal can reflect what this completion has just
    // written; the bonus below is the difference from medalAtStart_.
    medalAtFinish_ = GetRelevantMedal();
    // Recording happens on each call, but the awards happen once per visit. A level finished on an
    // earlier visit still gets this far; AwardFirstCompletion checks for that itself, and the
    // medal bonus depends only on the medal difference.
    if (!playMode_->AwardsCoins() || coinsAwarded_) return;
    coinsAwarded_ = true;
    playMode_->AwardFirstCompletion(*this, *g);
    GiveMedalCoinBonus();
}

// ---- medals -----------------------------------------------------------------------------

app::Medal LevelState::GetRelevantMedal() const {
    GlobalState* g = GlobalState::instance;
    return g ? playMode_->RelevantMedal(*this, *g) : app::MEDAL_NONE;
}

void LevelState::GiveMedalCoinBonus() {
    GlobalState* g = GlobalState::instance;
    if (!g || !g->ShowMedals()) return;
    int d = static_cast<int>(medalAtFinish_) - static_cast<int>(medalAtStart_);
    // Pays 100 for each medal step: a difference of 2 gives 200. No gain, a loss or a difference
    // above 3 gives 0, and the balance is then left alone.
    medalCoinBonus_ = d >= 1 && d <= 3 ? static_cast<std::uint32_t>(100 * d) : 0u;
    if (medalCoinBonus_ > 0) g->AddToRuns(medalCoinBonus_);
}

// Unlike MedalGained, this does not ask whether medals are shown, so it can return a count while
// MedalGained is false.
int LevelState::GetNumberOfMedalsAwarded() const {
    int d = static_cast<int>(medalAtFinish_) - static_cast<int>(medalAtStart_);
    return medalAtStart_ < medalAtFinish_ && d < 4 ? d : 0;
}

bool LevelState::MedalGained() const {
    GlobalState* g = GlobalState::instance;
    int d = static_cast<int>(medalAtFinish_) - static_cast<int>(medalAtStart_);
    return g && g->ShowMedals() && d > 0 && d <= 3;
}

void LevelState::PlayLevelCompleteMusic() {
    PlayMusic(playMode_->CompletionSong(*this));
}

// ---- ends of minigames and daily puzzles ------------------------------------------------

void LevelState::SetMinigameComplete() {
    // A second call does nothing, which keeps the high score result from being worked out again
    // after the store has changed.
    if (levelComplete_) return;
    levelComplete_ = true;
    levelUI->SetLevelCompleteWindowActive(false);
    levelUI->SetMinigameCompleteWindowActive(true);
    levelUI->SetCoinsEarnedText("+" + std::to_string(coinsEarned_));
    GlobalState* g = GlobalState::instance;
    // A preview of the balance: with 200 stored and 30 earned it shows 230. The coins themselves
    // are added later by the minigame mode's RecordCompletion, so this must run before that.
    levelUI->UpdateMinigameNewCoinTotal((g ? g->GetRuns() : 0u) + coinsEarned_);
    std::uint32_t stored =
        g ? g->GetPersistentState().GetMinigameHiScore(persistentStateLevelNum) : 0u;
    // Must be decided before RecordCompletion overwrites the stored score, since that method
    // relies on this flag. Equalling the old score is not a high score; with no global state the
    // stored score counts as 0, so a single coin is enough.
    isMinigameHiScore_ = stored < coinsEarned_;
    if (isMinigameHiScore_) {
        levelUI->ShowMinigameMessage(4);
        showTitleParticles_ = showTitleStars_ = true;
    } else {
        levelUI->ShowMinigameMessage(3);
        showTitleParticles_ = true;
    }
}

// Ends the visit whether the puzzle was solved or not. Only a solved one asks for title particles,
// and the result kept here later decides whether RecordCompletion writes anything and which song
// plays.
void LevelState::SetDailyPuzzleComplete(bool puzzleCompleted) {
    if (levelComplete_) return;
    dailyPuzzleCompleted_ = puzzleCompleted;
    levelComplete_ = true;
    levelUI->SetLevelCompleteWindowActive(false);
    levelUI->SetDailyPuzzleCompleteWindowActive(true);
    levelUI->ShowDailyPuzzleTitle(puzzleCompleted);
    if (puzzleCompleted) showTitleParticles_ = showTitleStars_ = true;
}

void LevelState::SetDailyPuzzleLevelTitle(std::uint16_t puzzleIndex) {
    static constexpr std::array<const char*, 12> MONTHS = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    std::string title = "Daily Puzzle";
    // The index is a count of days from the start date, and the calendar type carries it over
    // month ends: a start on 30 January with index 3 gives 2 February. Without a start date the
    // title stays "Daily Puzzle".
    if (auto start = DailyPuzzleDates::StartDate(runtime())) {
        std::chrono::year_month_day day{std::chrono::sys_days(*start) +
                                        std::chrono::days(puzzleIndex)};
        if (day.ok()) {
            title += ": " + std::string(MONTHS[static_cast<unsigned>(day.month()) - 1]) + " " +
                     std::to_string(static_cast<unsigned>(day.day())) + ", " +
                     std::to_string(static_cast<int>(day.year()));
        }
    }
    levelUI->SetLevelTitleText(title);
}

// ---- after completion -------------------------------------------------------------------

void LevelState::UseMinigameToken() {
    levelUI->HideMinigameTokenModals();
    PlayUIClick();
    GlobalState* g = GlobalState::instance;
    if (!g) return;
    // The workflow has to be set up before the scene change, because it records where play goes
    // once the token is spent.
    playMode_->StartTokenWorkflow(*this, *g);
    GlobalState::LoadScene(app::scenes::MINIGAME_TOKEN_SPIN);
}

void LevelState::DonePlayingMinigames() {
    PlayUIClick();
    GlobalState::LoadScene(app::scenes::MINIGAME_MENU);
}

void LevelState::KeepPlayingMinigames() {
    PlayUIClick();
    GlobalState* g = GlobalState::instance;
    std::string scene = runtime().scenes().activeSceneName();
    // Both branches work from the active scene's name; without global state the scene is simply
    // loaded again.
    if (g && g->CanShowShowcase()) {
        g->LoadShowcase(scene);
    } else {
        GlobalState::LoadScene(scene);
    }
}

}  // namespace level
