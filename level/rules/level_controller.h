#pragma once

namespace engine {
class Object;
}

namespace level {

class ExtraRun;
class LevelState;

// The rules object of a minigame scene: hooks the level state calls at fixed moments, all
// empty here. Every minigame that needs rules derives its own. Shared by reference (the scene
// builder keeps it alive as long as its level state); a level state without one skips every
// call.
class LevelController {
public:
    virtual ~LevelController() = default;

    // At the end of the level state's set-up (Awake).
    virtual void OnAwake() {}
    // At the end of the level state's start.
    virtual void OnStartUp() {}
    // At the end of Run().
    virtual void OnStartRun() {}
    // When a run's time ran out, after the run was reset.
    virtual void OnStopRun() {}
    // An object tagged "Ball" entered the region below the screen.
    virtual void OffScreenReached(engine::Object& /*obj*/) {}
    // After a coin was collected and counted.
    virtual void CoinCollected(ExtraRun& /*extraRun*/) {}
    // Every physics step.
    virtual void OnFixedUpdate() {}
    // Every frame, after the level state's own frame work.
    virtual void OnUpdate() {}
    // The activate button was pressed.
    virtual void OnActivateButtonClick() {}
    // Once, in the second frame of the scene.
    virtual void OnSecondFrame() {}
    // A jewel was collected in a minigame scene.
    virtual void JewelCollected() {}
    // A missile hit something.
    virtual void OnMissileCollision(engine::Object& /*missile*/, engine::Object& /*otherObject*/) {}

    // The level state that calls these hooks; set before OnAwake, null before that.
    LevelState* GetLevelState() const { return levelState_; }

private:
    friend class LevelState;
    LevelState* levelState_ = nullptr;
};

}  // namespace level
