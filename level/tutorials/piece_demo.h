#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/physics/contact_listener.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

namespace level {

class Ball;
class TrackComponent;

// A small looping demonstration of one piece inside a tutorial window: marbles released one
// after another run through the piece and into a trigger at the end of a little track, where
// the next one starts; forever, until the window closes and the demonstration is destroyed.
//
// The track is world objects drawn over the window (sorting layer "Modals", above the window's
// canvas) and on a physics layer of its own that touches nothing of the level's machine. It
// is built at the demonstration's first frame, under the point of the screen its `slot` (a
// rectangle of the window) covers, once the level camera has framed the level.
class PieceDemo : public engine::Component {
public:
    // The physics layer of every demonstration object; it collides with itself only.
    static constexpr int LAYER_DEMO = 20;
    // Order in the "Modals" layer: over the tutorial canvas.
    static constexpr int ORDER_OFFSET = 200;
    // A marble that has not reached the trigger this long after its release (stuck on the
    // track) counts as arrived, so the loop never stops; seconds of frame time.
    static constexpr float BALL_TIME_LIMIT = 6.0f;

    // Configured: the marbles (each the child of its own holder object) and the piece shown.
    std::vector<Ball*> balls;
    TrackComponent* trackComponent = nullptr;
    // State.
    bool started = false;
    int nextBall = 0;

    // Where the track goes (may be null: the track is built where the demonstration object
    // stands) and what builds it: called once with the world point the track is centred on;
    // fills `balls` and `trackComponent`.
    engine::ui::RectTransform* slot = nullptr;
    std::function<void(PieceDemo&, engine::Vec2 centre)> buildTrack;

    // Shows the holder of marble `nextBall`, puts it back at its start, releases it, and
    // moves `nextBall` on (back to 0 after the last).
    void StartNextBall();
    // A marble reached the end of the track: its holder is hidden, the next marble starts.
    void BallReachedEnd(Ball& ball);
    // The trigger's own call: the next marble starts without hiding any.
    void TriggerReached() { StartNextBall(); }
    // The index of the marble released last (-1 before the first release).
    int GetRunningBall() const { return runningBall_; }

    // Puts every renderer of the subtree on the "Modals" sorting layer above the window and
    // every object on the demonstration's physics layer.
    static void MoveToDemoLayers(engine::Object& root);
    // The demonstration layer touches only itself (call once per physics world).
    static void IsolateDemoLayer(engine::World& world);

protected:
    void Update() override;

private:
    bool PartsStarted() const;
    void FirstFrame();

    bool built_ = false;
    float lastSlotWidth_ = -1.0f;
    int runningBall_ = -1;
    float runningTime_ = 0.0f;
};

// The trigger at the end of a demonstration track: a marble entering it ends its run.
class PieceDemoTrigger : public engine::Component, public engine::physics::ContactListener {
public:
    PieceDemo* pieceDemo = nullptr;
    void OnTriggerEnter(engine::physics::Collider& other) override;
};

// Builds a demonstration of `piece` ("Switch.TwoSided", "Switch.OneSided", "Redirector")
// under `parent` (a world object), placed under `slot` at its first frame: three marbles
// dropped onto the piece, a floor leading them to the trigger, walls either side. `turned`:
// the piece turned once from its first start position (a switch pointing the other way).
PieceDemo* BuildPieceDemo(engine::World& world, engine::ui::RectTransform* slot,
                          const std::string& piece, bool turned = false);

}  // namespace level
