#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
}

namespace level {

class LevelState;
class PieceDemo;
class Selector;
class TwoSidedSwitch;

// Level 1 walks the player through place, flip and run: an introduction window with a switch
// demonstration, then hints that follow the player until the level is left (drag the switch
// onto the track; tap it to flip it; press Go). Shown while level 1 is not complete; its bit
// (1) is set the first time the placed switch points the way that solves the level.
class TutorialOneCup001 : public engine::Component {
public:
    static constexpr std::uint8_t FLAG_BIT = 1;

    engine::WeakRef<PieceDemo> pieceDemo;
    engine::Object* UIBlocker = nullptr;
    engine::Object* Modal1a = nullptr;  // the introduction
    engine::Object* Modal2 = nullptr;   // drag the piece onto the track
    engine::Object* Modal3 = nullptr;   // tap the placed switch to flip it
    engine::Object* Modal4 = nullptr;   // start the run
    bool tutorialCompleted = false;
    // The side the switch must point to solve the level (the level's stored solution); the
    // flip hint shows while it points the other way, the run hint once it points this way.
    bool solvingSideLeft = true;

    // Bound to the introduction's button.
    void CloseModal1a();
    bool IsActive() const { return active_; }

    // What the hints show in a frame, from what the player is doing; the first rule that
    // applies wins. A plain function of the situation, so it can be checked case by case.
    struct Situation {
        bool runningOrDone = false;  // a run goes on, the level is complete or watched again
        int inventoryCount = 0;
        bool dragging = false;
        bool hasSwitch = false;      // a two-sided switch stands among the halted objects
        bool switchPointsLeft = false;
    };
    struct Hints {
        bool modal2 = false, modal3 = false, modal4 = false;
        bool changed = true;       // false: leave the hints as they are
        bool selectSwitch = false; // select the switch unless something is selected
        bool complete = false;     // the switch points the solving way
    };
    static Hints Follow(const Situation& situation, bool solvingSideLeft);

protected:
    void Start() override;
    void Update() override;

private:
    Situation Observe(TwoSidedSwitch*& firstSwitch) const;
    void Apply(const Hints& hints, TwoSidedSwitch* firstSwitch);

    bool active_ = false;
};

}  // namespace level
