/*
 * Drives one visit through its runs: Awake publishes the state and fills the inventory, Run
 * releases the halted objects, and Update counts the time down and resets the machine when it is
 * used up. Deliveries arriving in between raise counters that are compared with the targets; once
 * these are met, levelComplete_ stops the countdown and Update starts the completion sequence
 * after a short delay. PlayMode decides what differs between kinds of scene, and an optional
 * LevelController is told of the main events.
 */
#include "level/rules/level_state.h"

#include <algorithm>

#include "app/global_state.h"
#include "audio/music_manager.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "level/parts/ball.h"
#include "level/parts/button_trigger.h"
#include "level/parts/halted_object.h"
#include "level/parts/jewel.h"
#include "level/parts/level_sounds.h"
#include "level/parts/platform.h"

namespace level {

using app::GlobalState;
using audio::MusicManager;

LevelState* LevelState::Of(const engine::Runtime& runtime) {
    return runtime.Service<LevelState>();
}

// Takes back the three interfaces that Awake provided, so that the runtime does not go on handing
// out a destroyed object.
LevelState::~LevelState() {
    runtime().services().Withdraw<LevelState>(this);
    runtime().services().Withdraw<LevelEvents>(this);
    runtime().services().Withdraw<presentation::LevelStatus>(this);
}

// ---- set-up and start -------------------------------------------------------------------

void LevelState::Awake() {
    mainCamera_ = engine::render::Camera::Main(world());
    coinsEarned_ = 0;
    runsUsed_ = 0;
    oneRunUsed_ = minimumPiecesUsed_ = false;
    levelComplete_ = levelCompleteWindowShown_ = watchingAgain_ = false;
    levelCompleteTimer_ = 0.0f;

    for (engine::ui::Canvas* canvas : {levelUICanvas, selectorCanvas, modalsCanvas}) {
        if (canvas) canvas->SetWorldCamera(mainCamera_);
    }
    if (levelUICanvas) levelUICanvas->SetSortingLayerName("UI.1");
    if (modalsCanvas) modalsCanvas->SetSortingLayerName("Modals");
    if (selectorCanvas) selectorCanvas->SetSortingLayerName("Modals");

    // Provided before the controller's OnAwake below, so that hook can already find the level
    // state through the runtime.
    runtime().services().Provide<LevelState>(this);
    runtime().services().Provide<LevelEvents>(this);
    runtime().services().Provide<presentation::LevelStatus>(this);
    // Must come before the first use of levelUI, because the code from here on calls it without a
    // null check.
    if (!levelUI) levelUI = &ownScreen_;

    inventory_.SetInventoryCount(app::Constants::INVENTORY_SWITCH_TWO_SIDED,
                                 initialTwoSidedSwitchCount);
    inventory_.SetInventoryCount(app::Constants::INVENTORY_SWITCH_ONE_SIDED,
                                 initialOneSidedSwitchCount);
    inventory_.SetInventoryCount(app::Constants::INVENTORY_REDIRECTOR, initialRedirectorCount);
    inventoryStartCount_ =
        initialTwoSidedSwitchCount + initialOneSidedSwitchCount + initialRedirectorCount;

    levelUI->SetScreenShown(true);
    levelUI->ShowPointer(showPointer);

    // Without configurations the index keeps its initial -1. A null entry can be drawn too: its
    // index is kept but nothing is switched on.
    if (!randomConfigurations.empty()) {
        randomConfigurationIndex_ =
            runtime().random().Range(0, static_cast<int>(randomConfigurations.size()));
        if (engine::Object* chosen =
                randomConfigurations[static_cast<std::size_t>(randomConfigurationIndex_)]) {
            chosen->SetActive(true);
        }
    }
    if (levelController) {
        levelController->levelState_ = this;
        levelController->OnAwake();
    }
}

void LevelState::Start() {
    if (view) view->FrameLevel();
    PlayMusic(playMode_->StartSong());

    // Read before play begins, as the baseline for the medal the visit ends with.
    medalAtStart_ = GetRelevantMedal();
    medalAtFinish_ = app::MEDAL_NONE;

    GlobalState* g = GlobalState::instance;
    playMode_->Start(*this, g);
    if (g) g->SetScreenWaitingForUserInput();
    if (levelController) levelController->OnStartUp();
}

// ---- every frame ------------------------------------------------------------------------

void LevelState::Update() {
    float frameTime = runtime().time().deltaTime();
    // Happens once, in the first Update, when Awake has already set the inventory that the
    // restored pieces draw on.
    if (!retryCheckCompleted_) {
        retryCheckCompleted_ = true;
        RestoreRetrySnapshot();
    }
    // The level time stops at completion and does not resume while watching again. The run time
    // goes on after completion, since isRunning_ stays set.
    if (!levelComplete_ && !watchingAgain_) timeSinceLevelStarted_ += frameTime;
    if (isRunning_) timeSinceRunStarted_ += frameTime;

    if (!levelComplete_) {
        if (isRunning_) {
            runningTimer_ -= frameTime;
            // Also reached through StopRunning, which just zeroes the timer; the actual reset
            // happens here in the next frame. The objects are back in place before OnStopRun is
            // called.
            if (runningTimer_ <= 0.0f) {
                ResetRun();
                if (playMode_->RunsHaveMusic() && !levelComplete_) PlayMusic(MusicManager::SONG_LEVEL);
                if (levelController) levelController->OnStopRun();
            }
        }
    }
    // Waits until more than half a second has passed since completion: with frames of 0.2 s the
    // sequence starts in the third, at 0.6.
    if (levelComplete_ && !levelCompleteWindowShown_) {
        levelCompleteTimer_ += frameTime;
        if (levelCompleteTimer_ > 0.5f) RunCompletionSequence();
    }
    if (levelController) levelController->OnUpdate();
    // The flag is tested first, so the counter stops at 2 and the hook cannot fire again.
    if (!secondFrameNotificationSent_ && ++secondFrameCounter_ == 2) {
        secondFrameNotificationSent_ = true;
        if (levelController) levelController->OnSecondFrame();
    }
}

void LevelState::FixedUpdate() {
    if (levelController) levelController->OnFixedUpdate();
}

void LevelState::LateUpdate() {
    if (isRunning_ && makeCameraFollowOnRun && view) view->FollowBalls();
}

// ---- run cycle --------------------------------------------------------------------------

void LevelState::SetLevelUICanvasLayer(const char* layer) {
    if (levelUICanvas) levelUICanvas->SetSortingLayerName(layer);
}

// Does nothing while a run is in progress. The delivery counters restart at zero, so one run has
// to meet the targets by itself, and a run being watched again does not add to runsUsed_.
void LevelState::Run() {
    if (isRunning_) return;
    levelUI->DeselectPiece();
    yellowBallsCollected_ = redBallsCollected_ = jewelsCollected_ = 0;
    if (!watchingAgain_) ++runsUsed_;
    // Objects are released before isRunning_ is set, so a delivery reported during their Go()
    // would not be counted.
    StartObjects();
    isRunning_ = true;
    runningTimer_ = maxRunSeconds;
    timeSinceRunStarted_ = 0.0f;
    SetLevelUICanvasLayer("UI.2");
    GlobalState::SetHiFrameRate();
    if (playMode_->RunsHaveMusic()) PlayMusic(MusicManager::SONG_RUNNING);
    if (GlobalState* g = GlobalState::instance) g->SetScreenBeingWatchedByUser();
    // The fast-forward button depends on the same mode setting as the running music.
    if (playMode_->RunsHaveMusic() && levelUI->fastForwardButton) levelUI->fastForwardButton->SetActive(true);
    if (levelController) levelController->OnStartRun();
}

void LevelState::StartObjects() {
    // A copy: releasing an object may make another add itself (a spawner's marble).
    std::vector<engine::WeakRef<HaltedObject>> objects = haltedObjects;
    for (auto& ref : objects) {
        if (HaltedObject* h = ref.get()) h->Go();
    }
}

// Ends the run but leaves the delivery counters as they are; Run clears them. With
// resetObjectsOnStopRun off, the pieces also stay where the run left them.
void LevelState::ResetRun() {
    isRunning_ = false;
    if (resetObjectsOnStopRun) ResetObjects();
    SetLevelUICanvasLayer("UI.1");
    GlobalState::SetLoFrameRate();
    if (GlobalState* g = GlobalState::instance) g->DelayScreenWaitingForUserInput();
}

void LevelState::ResetObjects() {
    for (auto& ref : haltedObjects) {
        if (HaltedObject* h = ref.get()) {
            // Switched on first, because completion switches the marbles off. An object whose
            // Start has not run yet is only switched on, not moved back.
            h->object().SetActive(true);
            if (h->HasStarted()) h->ResetPosition();
        }
    }
    for (auto& ref : buttons) {
        if (ButtonTrigger* b = ref.get()) b->Unpress();
    }
    if (playMode_->JewelsAreTargets()) {
        for (auto& ref : jewels) {
            if (Jewel* j = ref.get()) j->ResetCollectable();
        }
    }
    if (view) view->FrameMachine();
}

// The order matters. Clearing levelComplete_ lets the countdown work again, watchingAgain_ must be
// set before Run so that the run is not counted, and ResetRun must clear the isRunning_ that
// completion left set, or Run would return at once.
void LevelState::WatchAgain() {
    levelComplete_ = false;
    levelCompleteWindowShown_ = false;
    levelCompleteTimer_ = 0.0f;
    levelUI->ShowLevelCompleteWindow(false);
    watchingAgain_ = true;
    ResetRun();
    Run();
}

// Null is ignored. Until GetBalls has gathered the marbles, a new one goes into haltedObjects
// alone and is picked up from there later.
void LevelState::AddHaltedObject(HaltedObject* haltedObject) {
    if (!haltedObject) return;
    haltedObjects.push_back(haltedObject->Ref<HaltedObject>());
    // A marble made during the run (a spawner's) joins the marbles already listed.
    if (auto* ball = dynamic_cast<Ball*>(haltedObject); ball && ballsBuilt_)
        balls_.push_back(ball->Ref<Ball>());
}

// Also drops references whose object is already gone, so both lists are tidied on each removal.
void LevelState::RemoveHaltedObject(HaltedObject* haltedObject) {
    std::erase_if(haltedObjects, [haltedObject](const engine::WeakRef<HaltedObject>& ref) {
        return ref.get() == haltedObject || !ref;
    });
    std::erase_if(balls_, [haltedObject](const engine::WeakRef<Ball>& ref) {
        return !ref || static_cast<HaltedObject*>(ref.get()) == haltedObject;
    });
}

void LevelState::ActivateButtonClicked() {
    if (levelController) levelController->OnActivateButtonClick();
}

// ---- deliveries -------------------------------------------------------------------------

bool LevelState::RunAcceptsDeliveries() const {
    return isRunning_ && runningTimer_ > 0.0f;
}

void LevelState::BallCollected(const std::string& color) {
    // A marble still falling when its run ended sinks uncounted: it belongs to no run.
    if (!RunAcceptsDeliveries()) return;
    // Another colour raises no counter, but the targets are still checked.
    if (color == "Yellow") {
        ++yellowBallsCollected_;
    } else if (color == "Red") {
        ++redBallsCollected_;
    }
    CheckCollectionStatus();
}

void LevelState::JewelCollected() {
    // Where jewels are not targets, they go straight to the controller, whether or not a run is in
    // progress.
    if (!playMode_->JewelsAreTargets()) {
        if (levelController) levelController->JewelCollected();
        return;
    }
    if (!RunAcceptsDeliveries()) return;
    ++jewelsCollected_;
    CheckCollectionStatus();
}

// Coins count even outside a run. The score text is updated before the controller hears of the
// coin.
void LevelState::CoinCollected(ExtraRun& extraRun) {
    ++coinsEarned_;
    UpdateMinigameScore();
    if (levelController) levelController->CoinCollected(extraRun);
}

void LevelState::AddToCoinsEarned(std::uint32_t coins) {
    coinsEarned_ += coins;
    UpdateMinigameScore();
}

void LevelState::UpdateMinigameScore() {
    levelUI->SetMinigameScoreText("Score: " + std::to_string(coinsEarned_));
}

void LevelState::OffScreenReached(engine::Object& obj) {
    if (levelController) levelController->OffScreenReached(obj);
}

void LevelState::MissileCollision(engine::Object& missile, engine::Object& otherObject) {
    if (levelController) levelController->OnMissileCollision(missile, otherObject);
}

void LevelState::ActivatePlatforms(const std::string& color) {
    for (auto& ref : haltedObjects) {
        // A reference whose object is gone gives null, and the cast passes null on, so it is
        // skipped like any object that is not a platform. The colour must match exactly, including
        // case.
        auto* platform = dynamic_cast<Platform*>(ref.get());
        if (platform && platform->color == color) platform->Activate();
    }
}

void LevelState::CheckCollectionStatus() {
    // All three targets must be met in the same run, and a surplus does no harm. With targets of 3
    // yellow and 0 red and 2 listed jewels, 3 yellow marbles and 1 jewel are not enough; the
    // second jewel completes the level.
    if (yellowBallsCollected_ < yellowBallTarget || redBallsCollected_ < redBallTarget ||
        jewelsCollected_ < static_cast<int>(jewels.size())) {
        return;
    }
    levelComplete_ = true;
    // The run goes on (isRunning stays set, its timer stops): the marbles just vanish.
    for (auto& ref : GetBalls()) {
        if (Ball* ball = ref.get()) {
            ball->object().SetActive(false);
            ball->SetBallHidden(true);
        }
    }
}

}  // namespace level
