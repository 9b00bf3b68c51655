#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/constants.h"
#include "app/stashed_scene.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/core/weak_ref.h"
#include "level/rules/inventory.h"
#include "level/rules/level_config.h"
#include "level/rules/level_controller.h"
#include "level/parts/level_events.h"
#include "level/rules/level_screen.h"
#include "level/rules/level_view.h"
#include "level/rules/play_mode.h"
#include "presentation/level_status.h"

namespace engine {
class Object;
class Runtime;
class Transform;
}  // namespace engine
namespace engine::render {
class Camera;
}
namespace engine::ui {
class Canvas;
}

namespace level {

class Ball;
class ButtonTrigger;
class ExtraRun;
class HaltedObject;
class Jewel;
class TrackComponent;

// The state and the rules of one visit to a playable scene: a puzzle level, a minigame or a
// daily puzzle. Every such scene holds exactly one, served on the runtime while the scene is
// loaded (LevelState::Of). It sets the level up, runs the run cycle (Go, count down, reset,
// watch again), counts deliveries, decides completion, awards stars, writes the progress
// store and drives the level screen through the completion. The camera and the touches on
// placed pieces belong to the screen (the LevelView it is given, PieceTouches). Minigames hand
// their events to a LevelController.
//
// Hooks: Awake is the set-up, Start the start, Update the frame work, LateUpdate the view's
// follow, FixedUpdate the rules object's physics-step hook.
class LevelState : public engine::Component,
                   public LevelConfig,
                   public LevelEvents,
                   public presentation::LevelStatus {
public:
    // ---- configured (set by the scene builder before the construction scope closes; the
    // level's values are the LevelConfig base) ---------------------------------------------
    std::shared_ptr<LevelController> levelController;
    std::vector<engine::WeakRef<HaltedObject>> haltedObjects;
    std::vector<engine::WeakRef<ButtonTrigger>> buttons;
    std::vector<engine::WeakRef<Jewel>> jewels;
    std::vector<engine::Object*> randomConfigurations;
    int persistentStateLevelNum = 0;
    // Position: centre; scale x, y: size in world units of the area always shown.
    engine::Object* minimumArea = nullptr;
    // The level screen; without one the level state keeps a LevelScreenRecorder of its own.
    LevelScreen* levelUI = nullptr;
    engine::ui::Canvas* levelUICanvas = nullptr;
    engine::ui::Canvas* selectorCanvas = nullptr;
    engine::ui::Canvas* modalsCanvas = nullptr;
    // Frames the machine in the camera; none in scenes that keep their camera where it is.
    LevelView* view = nullptr;

    // ---- access ---------------------------------------------------------------------------
    // The level state of the runtime's scene, or null outside a level.
    static LevelState* Of(const engine::Runtime& runtime);
    engine::render::Camera* GetMainCamera() const { return mainCamera_; }
    // The kind of visit and its rules; a puzzle level unless the scene builder sets another
    // before the scene starts.
    void SetPlayMode(std::unique_ptr<PlayMode> mode) { playMode_ = std::move(mode); }
    const PlayMode& GetPlayMode() const { return *playMode_; }
    bool SceneIsMinigame() const override { return playMode_->kind() == PlayMode::Kind::Minigame; }
    bool SceneIsDailyPuzzle() const { return playMode_->kind() == PlayMode::Kind::DailyPuzzle; }
    bool SceneIsPuzzleLevel() const { return playMode_->kind() == PlayMode::Kind::Puzzle; }
    Inventory& GetInventory() { return inventory_; }
    int GetInventoryStartCount() const { return inventoryStartCount_; }
    int GetRunsUsed() const { return runsUsed_; }
    void SetRunsUsed(int value) { runsUsed_ = value; }
    int GetRandomConfigurationIndex() const { return randomConfigurationIndex_; }
    LevelScreen& GetLevelScreen() { return *levelUI; }

    // ---- run ------------------------------------------------------------------------------
    void Run();
    void StopRunning() { runningTimer_ = 0.0f; }
    void ResetRun();
    void ResetObjects();
    void WatchAgain();
    bool IsCurrentlyRunning() const override { return isRunning_; }
    bool IsRunning() const override { return isRunning_; }
    bool IsWatchingAgain() const override { return watchingAgain_; }
    float GetRunTimeRemaining() const { return runningTimer_; }
    float GetTimeSinceRunStarted() const override { return timeSinceRunStarted_; }
    float GetTimeSinceLevelStarted() const override { return timeSinceLevelStarted_; }
    void AddHaltedObject(HaltedObject* haltedObject) override;
    void RemoveHaltedObject(HaltedObject* haltedObject) override;
    void ActivateButtonClicked();

    // ---- deliveries -----------------------------------------------------------------------
    // Marbles and jewels count only while a run is in progress and its time has not run out
    // (stopped runs end in the next frame); a delivery after that belongs to no run and is
    // dropped, so a late marble can neither count towards the next run nor complete the level
    // while the machine stands.
    void BallCollected(const std::string& color) override;
    void JewelCollected() override;
    void CoinCollected(ExtraRun& extraRun) override;
    void AddToCoinsEarned(std::uint32_t coins);
    void OffScreenReached(engine::Object& obj) override;
    void ActivatePlatforms(const std::string& color) override;
    void MissileCollision(engine::Object& missile, engine::Object& otherObject);
    std::uint32_t GetCoinsEarned() const { return coinsEarned_; }
    void UpdateMinigameScore();
    int GetYellowBallsCollected() const { return yellowBallsCollected_; }
    int GetRedBallsCollected() const { return redBallsCollected_; }
    int GetJewelsCollected() const { return jewelsCollected_; }

    // ---- completion -----------------------------------------------------------------------
    bool IsLevelComplete() const override { return levelComplete_; }
    void SetLevelComplete() { levelComplete_ = true; }
    bool IsLevelCompleteWindowShown() const { return levelCompleteWindowShown_; }
    void SetMinigameComplete();
    void SetDailyPuzzleComplete(bool puzzleCompleted);
    bool WasDailyPuzzleCompleted() const { return dailyPuzzleCompleted_; }
    bool WasLevelAlreadyCompletedAtStart() const { return levelAlreadyCompletedAtStart_; }
    void SetLevelAlreadyCompletedAtStart(bool value) { levelAlreadyCompletedAtStart_ = value; }
    std::uint16_t GetDailyPuzzleIndex() const { return dailyPuzzleIndex_; }
    void SetDailyPuzzleIndex(std::uint16_t index) { dailyPuzzleIndex_ = index; }
    bool IsOneRunUsed() const { return oneRunUsed_; }
    bool IsMinimumPiecesUsed() const { return minimumPiecesUsed_; }
    int GetStarsCollected() const;
    // Pieces on the board: the inventory at start less what is left.
    int GetPiecesUsed() const;
    void UpdateNumStars();
    bool CoinsAlreadyAwarded() const { return coinsAwarded_; }
    std::uint32_t GetNumCoinsAwarded() const { return numCoinsAwarded_; }
    void SetCoinsAwarded(bool coinsAwarded, std::uint32_t numCoinsAwarded);
    bool IsMinigameHiScore() const { return isMinigameHiScore_; }
    // The daily puzzle's title: "Daily Puzzle: March 5, 2021" for the catalogue's start date
    // plus puzzleIndex days; just "Daily Puzzle" when there is no date.
    void SetDailyPuzzleLevelTitle(std::uint16_t puzzleIndex);

    // ---- medals ---------------------------------------------------------------------------
    std::uint32_t GetMedalCoinBonus() const { return medalCoinBonus_; }
    app::Medal GetMedalAtStart() const { return medalAtStart_; }
    app::Medal GetMedalAtFinish() const { return medalAtFinish_; }
    int GetNumberOfMedalsAwarded() const;
    app::Medal GetRelevantMedal() const;
    // Medals are shown and the visit raised the relevant one by one to three steps.
    bool MedalGained() const;

    // ---- after completion -----------------------------------------------------------------
    void UseMinigameToken();
    void DonePlayingMinigames();
    void KeepPlayingMinigames();

    // ---- presentation ---------------------------------------------------------------------
    // -0.8 at the screen's left edge (and beyond) .. 0.8 at its right edge.
    float GetStereoPan(const engine::Transform& transform) const override;
    // The marbles among the halted objects, in list order, gathered on the first call.
    const std::vector<engine::WeakRef<Ball>>& GetBalls();
    // Bounding box of the marbles' positions; (0, 0, 0, 0) without marbles.
    engine::Rect GetBallRect();
    void SetPulsingAllowed(bool value) { pulsingAllowed_ = value; }
    bool IsPulsingAllowed() const override { return pulsingAllowed_; }
    void SetTutorialInProgress(bool value) { tutorialInProgress_ = value; }
    bool IsTutorialInProgress() const override { return tutorialInProgress_; }
    bool IsCarryingPiece() const override { return levelUI && levelUI->IsCarryingPiece(); }
    void SetShowTitleParticles(bool value) { showTitleParticles_ = value; }
    void SetShowTitleStars(bool value) { showTitleStars_ = value; }

    // ---- pieces restored into a fresh load ------------------------------------------------
    // Applies the retry snapshot, when the application offers one for this level.
    void RestoreRetrySnapshot();
    // Creates and binds the remembered pieces on the attachment points (found by tag, keyed by
    // attachment index). checkFreeAndInventory: only on free points and while the inventory
    // can supply the kind (the retry snapshot); without it every entry is placed (the stash).
    // Answers how many pieces were placed.
    int PlaceRememberedPieces(const app::TrackComponentInfoMap& pieces, bool checkFreeAndInventory);
    // Creates a piece of the kind at the position from its template, adds it to the halted
    // objects and takes one from the inventory. Null when the kind has no template.
    TrackComponent* CreatePiece(const std::string& inventoryName, engine::Vec2 position);

    ~LevelState() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    // level_state_completion.cpp
    void CheckCollectionStatus();
    void ComputeStars();
    void RunCompletionSequence();
    void UpdatePersistentStateForLevelComplete();
    void GiveMedalCoinBonus();
    void PlayLevelCompleteMusic();

    bool RunAcceptsDeliveries() const;
    void StartObjects();
    void SetLevelUICanvasLayer(const char* layer);

    LevelScreenRecorder ownScreen_;
    std::unique_ptr<PlayMode> playMode_ = std::make_unique<PuzzleMode>();
    bool isRunning_ = false;
    bool levelComplete_ = false;
    bool levelCompleteWindowShown_ = false;
    bool watchingAgain_ = false;
    float levelCompleteTimer_ = 0.0f;
    float runningTimer_ = 0.0f;
    Inventory inventory_;
    engine::render::Camera* mainCamera_ = nullptr;
    float timeSinceRunStarted_ = 0.0f;
    float timeSinceLevelStarted_ = 0.0f;
    int runsUsed_ = 0;
    bool oneRunUsed_ = false;
    bool minimumPiecesUsed_ = false;
    int inventoryStartCount_ = 0;
    int yellowBallsCollected_ = 0;
    int redBallsCollected_ = 0;
    int jewelsCollected_ = 0;
    std::uint32_t coinsEarned_ = 0;
    bool ballsBuilt_ = false;
    std::vector<engine::WeakRef<Ball>> balls_;
    engine::Rect ballRect_{};
    bool pulsingAllowed_ = true;
    bool tutorialInProgress_ = false;
    bool titleParticlesShown_ = false;
    bool showTitleParticles_ = false;
    bool showTitleStars_ = false;
    bool coinsAwarded_ = false;
    std::uint32_t numCoinsAwarded_ = 0;
    int randomConfigurationIndex_ = -1;
    bool secondFrameNotificationSent_ = false;
    int secondFrameCounter_ = 0;
    bool levelAlreadyCompletedAtStart_ = false;
    bool isMinigameHiScore_ = false;
    bool dailyPuzzleCompleted_ = false;
    bool retryCheckCompleted_ = false;
    std::uint32_t medalCoinBonus_ = 0;
    app::Medal medalAtStart_ = app::MEDAL_NONE;
    app::Medal medalAtFinish_ = app::MEDAL_NONE;
    std::uint16_t dailyPuzzleIndex_ = 0xFFFF;
};

}  // namespace level
