#pragma once

#include <memory>

#include "app/constants.h"

namespace app {
class GlobalState;
}
namespace themes {
class TitleParticles;
}

namespace level {

class LevelScreen;
class LevelState;

// What kind of visit a playable scene is, and the rules that differ between the kinds: the
// music, what a jewel means, the stars, what a completion writes to the progress store, the
// medal that counts, the completion song and where a minigame token leads. The level state
// holds one beside its LevelController; a puzzle level unless the scene builder says
// otherwise. Minigames and daily puzzles keep the rules of their own games in their
// LevelController; these are the rules every minigame, or every daily puzzle, shares.
class PlayMode {
public:
    enum class Kind { Puzzle, Minigame, DailyPuzzle };

    virtual ~PlayMode() = default;
    virtual Kind kind() const = 0;

    // The song when the scene starts; whether runs have music (and fast forward) of their own.
    virtual int StartSong() const;
    virtual bool RunsHaveMusic() const { return true; }
    // Mode-specific start work, after the medal at start is known.
    virtual void Start(LevelState& state, app::GlobalState* g) const = 0;
    // Jewels count towards the level's targets (and come back after a run); a minigame's
    // controller takes them as pickups instead.
    virtual bool JewelsAreTargets() const { return true; }

    // Stars of the completed visit (0 where there are none).
    virtual int Stars(const LevelState& state) const;
    // The title particles the completion window throws, and whether they always throw them
    // (else only when the end asks for them).
    virtual themes::TitleParticles* TitleParticles(const LevelScreen& screen) const = 0;
    virtual bool AlwaysThrowsTitleParticles() const { return false; }
    // Writes the completion to the progress store. Then, where `AwardsCoins`, the first
    // completion of the visit gets its awards and the medal coin bonus.
    virtual void RecordCompletion(LevelState& state, app::GlobalState& g) const = 0;
    virtual bool AwardsCoins() const { return true; }
    virtual void AwardFirstCompletion(LevelState& /*state*/, app::GlobalState& /*g*/) const {}
    virtual app::Medal RelevantMedal(const LevelState& state, const app::GlobalState& g) const = 0;
    virtual int CompletionSong(const LevelState& state) const = 0;
    // Where the minigame-token workflow returns after the token is spent.
    virtual void StartTokenWorkflow(const LevelState& state, app::GlobalState& g) const;
};

// A puzzle level: stars for pieces, the level's group medal, the token of a first completion.
class PuzzleMode : public PlayMode {
public:
    Kind kind() const override { return Kind::Puzzle; }
    void Start(LevelState& state, app::GlobalState* g) const override;
    themes::TitleParticles* TitleParticles(const LevelScreen& screen) const override;
    bool AlwaysThrowsTitleParticles() const override { return true; }
    void RecordCompletion(LevelState& state, app::GlobalState& g) const override;
    void AwardFirstCompletion(LevelState& state, app::GlobalState& g) const override;
    app::Medal RelevantMedal(const LevelState& state, const app::GlobalState& g) const override;
    int CompletionSong(const LevelState& state) const override;
};

// A minigame: played for coins and a high score, its own song, no stars, no run music.
class MinigameMode : public PlayMode {
public:
    Kind kind() const override { return Kind::Minigame; }
    int StartSong() const override;
    bool RunsHaveMusic() const override { return false; }
    void Start(LevelState& state, app::GlobalState* g) const override;
    bool JewelsAreTargets() const override { return false; }
    int Stars(const LevelState&) const override { return 0; }
    themes::TitleParticles* TitleParticles(const LevelScreen& screen) const override;
    void RecordCompletion(LevelState& state, app::GlobalState& g) const override;
    app::Medal RelevantMedal(const LevelState& state, const app::GlobalState& g) const override;
    int CompletionSong(const LevelState& state) const override;
};

// A daily puzzle: solved or given up, its day marked attempted and completed, no coins.
class DailyPuzzleMode : public PlayMode {
public:
    Kind kind() const override { return Kind::DailyPuzzle; }
    void Start(LevelState& state, app::GlobalState* g) const override;
    themes::TitleParticles* TitleParticles(const LevelScreen& screen) const override;
    void RecordCompletion(LevelState& state, app::GlobalState& g) const override;
    bool AwardsCoins() const override { return false; }
    app::Medal RelevantMedal(const LevelState&, const app::GlobalState&) const override {
        return app::MEDAL_NONE;
    }
    int CompletionSong(const LevelState& state) const override;
    void StartTokenWorkflow(const LevelState& state, app::GlobalState& g) const override;
};

}  // namespace level
