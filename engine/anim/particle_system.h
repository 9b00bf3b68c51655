#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/random.h"
#include "engine/core/vec.h"
#include "engine/render/color.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine::ui {
class Canvas;
}

namespace engine::anim {

// Sparks, stars and debris: many small sprites born at the system's object, moving with a
// speed, falling with gravity, changing size and colour over their life and dying.
//
// Units are those of the object's parent space: world units for a system in the world,
// canvas units for one on a canvas. The system scales with its transform: in Local
// simulation every particle lives in the object's space and follows it (moves, turns and
// scales with it); in World simulation particles are born at the object, with speeds and sizes
// scaled by its scale, and then go their own way. Gravity pulls down the screen at
// 9.81 × gravityModifier world units per second² (on a canvas, converted with the canvas's
// units per world unit).
//
// Emission: rateOverTime particles per second while emitting, plus bursts at set times of
// each cycle; a looping system restarts its cycle every `duration` seconds, a one-shot stops
// emitting after one. Play starts (or restarts a stopped) system; Stop stops emitting and
// lets the living particles finish (or clears them). isPlaying stays true from Play until Stop,
// or until a one-shot has emitted its cycle and its last particle died.
//
// Random draws come from the system's own generator, seeded when it wakes from the runtime's
// random source (or by SetSeed), so a run with the same --seed shows the same particles.
//
// Drawn as textured quads (the sprite, or white squares) in the renderer's sorting layer and
// order; on a canvas with no layer set, in the canvas's layer at the canvas's order plus its
// own. Particles are drawn oldest first.
class ParticleSystem : public render::RenderableComponent {
  public:
    struct Range {
        float min = 0.0f, max = 0.0f;
        Range() = default;
        Range(float v) : min(v), max(v) {}
        Range(float lo, float hi) : min(lo), max(hi) {}
    };
    struct ColorRange {
        render::Color a = render::Color::White(), b = render::Color::White();
        ColorRange() = default;
        ColorRange(render::Color c) : a(c), b(c) {}
        ColorRange(render::Color x, render::Color y) : a(x), b(y) {}
    };
    struct Burst {
        float time = 0.0f;  // seconds into each cycle
        int minCount = 10, maxCount = 10;
        int cycles = 1;         // repeats within a cycle
        float interval = 0.1f;  // seconds between the repeats
    };
    enum class SimulationSpace { Local, World };
    enum class Shape {
        Point,   // from the centre, directions spread by `angle` degrees about up
        Circle,  // from inside a circle of `radius`, outwards
        Cone,    // from a line of 2 × radius across, upwards spread by `angle` degrees
        Box,     // from inside `boxSize`, upwards spread by `angle` degrees
    };

    // Main module.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    // A looping system that starts as if it had run one whole cycle already (smoke already
    // drifting when a screen opens).
    bool prewarm = false;
    float startDelay = 0.0f;
    Range startLifetime{5.0f};
    Range startSpeed{5.0f};
    Range startSize{1.0f};
    Range startRotation{0.0f};    // degrees
    Range angularVelocity{0.0f};  // degrees per second
    ColorRange startColor;
    float gravityModifier = 0.0f;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    bool unscaledTime = false;
    // Emission.
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    // Shape.
    Shape shape = Shape::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    Vec2 boxSize{1.0f, 1.0f};
    // Over lifetime (multipliers of the start values).
    Curve sizeOverLifetime;
    ColorCurve colorOverLifetime;
    // Speed lost per second, as a share (0: none, 1: all of it within about a second).
    float drag = 0.0f;

    // Renderer.
    void SetSprite(std::shared_ptr<const render::Sprite> sprite) { sprite_ = std::move(sprite); }
    const std::shared_ptr<const render::Sprite>& sprite() const { return sprite_; }
    render::BlendMode blend = render::BlendMode::Alpha;
    std::string sortingLayerName;  // empty: the canvas's layer, or "Default"
    int sortingOrder = 0;

    // Control.
    void Play();
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits now, whatever the emission settings.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    std::size_t particleCount() const { return particles_.size(); }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }
    void SetSeed(std::uint64_t seed) { random_.Seed(seed); }
    // Moves the system on by seconds, as Update does (tools, tests).
    void Simulate(float seconds);

    // A particle as stored: in the object's space (Local) or the parent space of the root
    // (World: world units, or screen pixels on a canvas).
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        float rotation = 0.0f;
        float angularVelocity = 0.0f;
        render::Color color;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void CollectDrawItems(const render::RenderContext& context, render::DrawList& out) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void EmitOne();
    void EmitDue(float from, float to);
    // Gravity in the space particles live in, per second².
    Vec2 Gravity() const;
    ui::Canvas* CanvasAbove() const;

    std::shared_ptr<const render::Sprite> sprite_;
    Random random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float delayLeft_ = 0.0f;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
};

}  // namespace engine::anim
