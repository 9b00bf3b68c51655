/*
 * Supplies the rules that vary by kind of visit as const methods that keep no data of their own:
 * they read the LevelState passed in and write to it, the global state or the progress store.
 * Start runs first and notes whether the level or puzzle was already complete. On completion the
 * level state calls RecordCompletion, then RelevantMedal, then AwardFirstCompletion where the mode
 * awards coins, and CompletionSong last. That order matters, since the later steps use the flags
 * and medals settled by the earlier ones.
 */
#include "level/rules/play_mode.h"

#include "app/global_state.h"
#include "app/scene_catalogue.h"
#include "audio/music_manager.h"
#include "level/rules/level_analytics.h"
#include "level/rules/level_state.h"

namespace level {

using audio::MusicManager;

namespace {

// Test groups in which a first completion of a free-gift level sets the free-gift flag.
bool IsFreeGiftTestGroup(const save::PersistentStateSaverV1& store) {
    for (std::uint32_t group : {6u, 8u, 10u, 12u}) {
        if (store.IsTestGroup(group)) return true;
    }
    return false;
}

}  // namespace

// ---- every mode -------------------------------------------------------------------------

int PlayMode::StartSong() const {
    return MusicManager::SONG_LEVEL;
}

int PlayMode::Stars(const LevelState& state) const {
    // The stricter test comes first: a run that meets the piece goal sets both flags, and would
    // stop at 2 stars if the order were swapped.
    if (state.IsMinimumPiecesUsed()) return 3;
    if (state.IsOneRunUsed()) return 2;
    return 1;
}

void PlayMode::StartTokenWorkflow(const LevelState& state, app::GlobalState& g) const {
    g.ActivateMinigameTokenWorkflow(state.nextLevel);
    g.SetMinigameTokenUsedFromLevel(state.persistentStateLevelNum);
}

// ---- puzzle levels ------------------------------------------------------------------------

void PuzzleMode::Start(LevelState& state, app::GlobalState* g) const {
    state.GetLevelScreen().UpdateNumCoins();
    state.UpdateNumStars();
    // Taken at the start because RecordCompletion marks the level complete before
    // AwardFirstCompletion runs; asking the store at that point would make each first completion
    // look like a repeat.
    if (g) state.SetLevelAlreadyCompletedAtStart(g->GetPersistentState().IsLevelComplete(state.persistentStateLevelNum));
}

themes::TitleParticles* PuzzleMode::TitleParticles(const LevelScreen& screen) const {
    return screen.levelTitleParticles;
}

void PuzzleMode::RecordCompletion(LevelState& state, app::GlobalState& g) const {
    save::PersistentStateSaverV1& store = g.GetPersistentState();
    const int level = state.persistentStateLevelNum;
    store.SetLevelComplete(level);
    store.SetCompletedAnyPuzzle();
    // Each star is stored separately and nothing here removes one, so a weaker replay does not
    // erase stars from an earlier visit.
    store.SetStarCollected(level, 1);
    if (state.IsOneRunUsed()) store.SetStarCollected(level, 2);
    if (state.IsMinimumPiecesUsed()) store.SetStarCollected(level, 3);
    // Collected coins of a puzzle level are not added to the balance; the store reaches its
    // file at the next scene change.
}

void PuzzleMode::AwardFirstCompletion(LevelState& state, app::GlobalState& g) const {
    // Replaying a finished level earns no token and cannot set the free gift.
    if (state.WasLevelAlreadyCompletedAtStart()) return;
    save::PersistentStateSaverV1& store = g.GetPersistentState();
    store.IncrementMinigameTokens();
    if (g.IsFreeGiftLevel(state.persistentStateLevelNum) && IsFreeGiftTestGroup(store)) {
        store.SetFreeGiftAvailable(true);
    }
}

app::Medal PuzzleMode::RelevantMedal(const LevelState& state, const app::GlobalState& g) const {
    const int level = state.persistentStateLevelNum;
    // The bands include their upper ends: level 30 takes the first medal, 31 the second, 90 the
    // third, and 91 onwards has none.
    if (level <= 30) return g.GetOneCupMedal();
    if (level <= 60) return g.GetTwoCupsMedal();
    if (level <= 90) return g.GetJewelCollectMedal();
    return app::MEDAL_NONE;
}

int PuzzleMode::CompletionSong(const LevelState& state) const {
    // The medal difference is still there while watching again, so without the second test the
    // medal song would play on each replay.
    if (state.MedalGained() && !state.IsWatchingAgain()) return MusicManager::SONG_COMPLETE_MEDAL;
    // The great song needs both star flags, that is, three stars.
    if (!(state.IsOneRunUsed() && state.IsMinimumPiecesUsed())) return MusicManager::SONG_COMPLETE_GOOD;
    return MusicManager::SONG_COMPLETE_GREAT;
}

// ---- minigames ----------------------------------------------------------------------------

int MinigameMode::StartSong() const {
    return MusicManager::SONG_MINIGAME;
}

void MinigameMode::Start(LevelState& state, app::GlobalState*) const {
    state.UpdateMinigameScore();
}

themes::TitleParticles* MinigameMode::TitleParticles(const LevelScreen& screen) const {
    return screen.minigameTitleParticles;
}

void MinigameMode::RecordCompletion(LevelState& state, app::GlobalState& g) const {
    g.AddToRuns(state.GetCoinsEarned());
    // The flag was settled in SetMinigameComplete against the old stored score, so a lower or
    // equal score leaves the store as it is.
    if (state.IsMinigameHiScore()) {
        g.GetPersistentState().SetMinigameHiScore(state.persistentStateLevelNum, state.GetCoinsEarned());
    }
}

app::Medal MinigameMode::RelevantMedal(const LevelState& state, const app::GlobalState& g) const {
    return g.GetMinigameMedal(state.persistentStateLevelNum);
}

int MinigameMode::CompletionSong(const LevelState& state) const {
    // A medal outranks a high score when both come from the same game.
    if (state.MedalGained()) return MusicManager::SONG_COMPLETE_MEDAL;
    if (!state.IsMinigameHiScore()) return MusicManager::SONG_COMPLETE_GOOD;
    return MusicManager::SONG_COMPLETE_GREAT;
}

// ---- daily puzzles ------------------------------------------------------------------------

void DailyPuzzleMode::Start(LevelState& state, app::GlobalState* g) const {
    // The global state's index wins when there is one; otherwise the level state keeps its own. It
    // is written back because RecordCompletion later marks the puzzle under the state's index.
    std::uint16_t index = g ? g->GetDailyPuzzleIndex() : state.GetDailyPuzzleIndex();
    state.SetDailyPuzzleIndex(index);
    if (LevelAnalytics* analytics = LevelAnalytics::Of(state.runtime())) analytics->DailyPuzzleAttempt(index);
    if (g) {
        g->GetPersistentState().SetDailyPuzzleAttempted(index);
        // Read before this visit can complete the puzzle, so that RecordCompletion can tell a
        // first solution from a repeat.
        state.SetLevelAlreadyCompletedAtStart(g->GetPersistentState().HasDailyPuzzleBeenCompleted(index));
    }
    state.SetDailyPuzzleLevelTitle(index);
}

themes::TitleParticles* DailyPuzzleMode::TitleParticles(const LevelScreen& screen) const {
    return screen.dailyPuzzleTitleParticles;
}

void DailyPuzzleMode::RecordCompletion(LevelState& state, app::GlobalState& g) const {
    // A puzzle given up leaves only the attempted mark made in Start.
    if (!state.WasDailyPuzzleCompleted()) return;
    save::PersistentStateSaverV1& store = g.GetPersistentState();
    store.SetDailyPuzzleCompleted(state.GetDailyPuzzleIndex());
    // The token is granted here because this mode awards no coins, so AwardFirstCompletion is not
    // called for it. Solving the same puzzle again on a later visit gives no second token.
    if (!state.WasLevelAlreadyCompletedAtStart()) store.IncrementMinigameTokens();
    store.SetCompletedAnyPuzzle();
}

int DailyPuzzleMode::CompletionSong(const LevelState& state) const {
    return state.WasDailyPuzzleCompleted() ? MusicManager::SONG_COMPLETE_GREAT : MusicManager::SONG_NONE;
}

void DailyPuzzleMode::StartTokenWorkflow(const LevelState&, app::GlobalState& g) const {
    // Leads back to the daily puzzle menu, as the level state's nextLevel plays no part in this
    // mode.
    g.ActivateMinigameTokenWorkflow(app::scenes::DAILY_PUZZLE_MENU);
    g.SetMinigameTokenUsedFromLevel(-2);
}

}  // namespace level
