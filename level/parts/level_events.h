#pragma once

#include <string>

namespace engine {
class Object;
class Runtime;
class Transform;
}  // namespace engine

namespace level {

class ExtraRun;
class HaltedObject;

// What a machine part asks of the level it stands in and what it reports to it: the level
// state implements this and serves it on the runtime for as long as its scene runs. Parts
// know nothing else of the level, so the rules above them can hold the parts by type.
class LevelEvents {
public:
    virtual ~LevelEvents() = default;

    // The serving level of the runtime's scene, or null outside a level (menus, tests that
    // build a lone part).
    static LevelEvents* Of(const engine::Runtime& runtime);

    // ---- what parts ask --------------------------------------------------------------------
    virtual bool IsCurrentlyRunning() const = 0;
    virtual bool IsLevelComplete() const = 0;
    virtual bool SceneIsMinigame() const = 0;
    virtual bool IsTutorialInProgress() const = 0;
    // Seconds of scaled frame time since Go; since the level opened.
    virtual float GetTimeSinceRunStarted() const = 0;
    virtual float GetTimeSinceLevelStarted() const = 0;
    // -0.8 at the screen's left edge (and beyond) .. 0.8 at its right edge.
    virtual float GetStereoPan(const engine::Transform& transform) const = 0;
    // A piece is being carried across the board (attachment points light up for it).
    virtual bool IsCarryingPiece() const = 0;

    // ---- what parts report -----------------------------------------------------------------
    virtual void BallCollected(const std::string& color) = 0;
    virtual void JewelCollected() = 0;
    virtual void CoinCollected(ExtraRun& extraRun) = 0;
    virtual void OffScreenReached(engine::Object& obj) = 0;
    virtual void ActivatePlatforms(const std::string& color) = 0;
    // A part that makes marbles during a run hands them to the run (and takes them back).
    virtual void AddHaltedObject(HaltedObject* haltedObject) = 0;
    virtual void RemoveHaltedObject(HaltedObject* haltedObject) = 0;
};

}  // namespace level
