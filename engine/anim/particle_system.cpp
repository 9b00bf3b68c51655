/*
 * Simulates particles and draws them as quads. Each frame Update calls Simulate, which ages and
 * moves the living, removes the dead and then has EmitDue work out the births for the stretch of
 * cycle time just passed; these go through Emit, which keeps the limit, to EmitOne. playing_ says
 * the system is running and emitting_ that its cycle still gives birth, so a one-shot can be
 * playing without emitting. CollectDrawItems reads the particles without changing them.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"

namespace engine::anim {

namespace {

constexpr float GRAVITY = 9.81f;  // world units per second², down the screen

// Turns x towards y: (1, 0) by 90 degrees gives (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * DEG_TO_RAD;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Sample(Random& random, const ParticleSystem::Range& r) {
    // A fixed range takes no random draw, so making one vary shifts the draws that follow for the
    // same seed.
    return r.min == r.max ? r.min : random.Range(r.min, r.max);
}

}  // namespace

void ParticleSystem::Awake() {
    // Two draws of the runtime's source make this system's own seed.
    std::uint64_t hi = runtime().random().NextUInt(), lo = runtime().random().NextUInt();
    // Replaces a seed set before waking.
    random_.Seed((hi << 32) | lo);
}

void ParticleSystem::OnEnable() {
    RenderableComponent::OnEnable();
    // Shown again: a system that plays on its own starts over.
    if (playOnAwake) {
        // Without the stop, Play would return at once for a system still emitting.
        Stop(true);
        Play();
    }
}

ui::Canvas* ParticleSystem::CanvasAbove() const {
    return object().GetComponentInParent<ui::Canvas>();
}

// Does nothing while emitting. A one-shot that has finished its cycle can start again while its
// old particles live on.
void ParticleSystem::Play() {
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
    delayLeft_ = startDelay;
    if (prewarm && looping) {
        // One cycle in steps of a thirtieth of a second, the rate the game rests at.
        constexpr float STEP = 1.0f / 30.0f;
        // The delay would otherwise eat into the warmed-up cycle.
        delayLeft_ = 0.0f;
        for (float t = 0.0f; t < duration; t += STEP) Simulate(STEP);
    }
}

// Particles left alive go on moving and ageing in Simulate, which returns early only when none
// remain.
void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) particles_.clear();
}

Vec2 ParticleSystem::Gravity() const {
    if (gravityModifier == 0.0f) return {};
    float g = GRAVITY * gravityModifier;
    if (const ui::Canvas* canvas = CanvasAbove()) {
        // Down the canvas in screen pixels, the units the canvas's transforms end in.
        g *= canvas->canvasUnitsPerWorldUnit() * canvas->scaleFactor();
    }
    Vec2 down{0.0f, -g};
    if (simulationSpace == SimulationSpace::World) return down;
    // Taken back through the object's transform so that it still points down the screen when
    // drawn: a turned object gets turned gravity, one scaled by 2 gets half.
    return transform().WorldToLocal().ApplyVector(down);
}

void ParticleSystem::Emit(int count) {
    // Births over the limit are dropped, not saved for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Vec2 position, direction{0.0f, 1.0f};
    switch (shape) {
        case Shape::Point:
            direction = Rotate({0, 1}, random_.Range(-angle, angle));
            break;
        case Shape::Circle: {
            // The square root spreads births evenly over the area: a draw of 0.25 lands at half
            // the radius, which encloses a quarter of the disc.
            float r = radius * std::sqrt(random_.Value());
            float a = random_.Range(0.0f, 360.0f);
            direction = Rotate({1, 0}, a);
            position = direction * r;
            break;
        }
        case Shape::Cone:
            position = {random_.Range(-radius, radius), 0.0f};
            direction = Rotate({0, 1}, random_.Range(-angle, angle));
            break;
        case Shape::Box:
            position = {random_.Range(-0.5f, 0.5f) * boxSize.x,
                        random_.Range(-0.5f, 0.5f) * boxSize.y};
            direction = Rotate({0, 1}, random_.Range(-angle, angle));
            break;
    }
    Particle p;
    // Kept above zero because drawing divides age by lifetime.
    p.lifetime = std::max(0.001f, Sample(random_, startLifetime));
    p.velocity = direction * Sample(random_, startSpeed);
    p.position = position;
    p.size = Sample(random_, startSize);
    p.rotation = Sample(random_, startRotation);
    p.angularVelocity = Sample(random_, angularVelocity);
    p.color = render::Color::Lerp(startColor.a, startColor.b, random_.Value());
    // Converted once at birth; later moves of the object don't touch the particle.
    if (simulationSpace == SimulationSpace::World) {
        const Affine2& m = transform().LocalToWorld();
        p.position = m.Apply(p.position);
        p.velocity = m.ApplyVector(p.velocity);
        // Size is one number, so uneven scales are averaged by area: 4 by 1 gives 2. The absolute
        // value allows for mirrored transforms.
        p.size *= std::sqrt(std::abs(m.Determinant()));
        p.rotation += transform().eulerAngles().z;
    }
    particles_.push_back(p);
}

// Emits what the cycle owes between cycle times from and to (to <= duration).
void ParticleSystem::EmitDue(float from, float to) {
    if (to <= from) return;
    // The fraction is carried over, so low rates still emit: 10 per second over 0.25 seconds owes
    // 2.5, giving 2 now and 3 next time.
    rateCarry_ += rateOverTime * (to - from);
    int n = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(n);
    Emit(n);
    for (const Burst& b : bursts) {
        for (int k = 0; k < std::max(1, b.cycles); ++k) {
            float at = b.time + static_cast<float>(k) * b.interval;
            // The end is left out, so a burst on the border between two steps fires once, and one
            // at or past the cycle's end doesn't fire.
            if (at >= from && at < to) {
                int count = b.minCount >= b.maxCount ? b.minCount
                                                     : random_.Range(b.minCount, b.maxCount + 1);
                Emit(count);
            }
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    // Stopped with nothing alive (a burst waiting for its cue): nothing to age, move or emit.
    if (!playing_ && particles_.empty()) return;
    // Age and move the living first: what is born this step starts fresh.
    Vec2 g = Gravity();
    // Held at zero so that a long step stops a particle rather than reversing it.
    float keep = std::max(0.0f, 1.0f - drag * seconds);
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += g * seconds;
        p.velocity *= keep;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
    }
    // Keeps the order of the rest, and births go on the end, so drawing stays oldest first.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    float step = seconds;
    if (playing_ && emitting_ && delayLeft_ > 0.0f) {
        // Only the part of the step left after the delay emits: a delay of 0.1 in a step of 0.25
        // leaves 0.15.
        float used = std::min(delayLeft_, step);
        delayLeft_ -= used;
        step -= used;
    }
    if (playing_ && emitting_ && step > 0.0f && delayLeft_ <= 0.0f) {
        float from = cycleTime_;
        float to = cycleTime_ + step;
        // A duration of zero would keep the loop below from ending.
        float cycle = std::max(duration, 0.001f);
        // A long step may cross several cycles. With a duration of 1, a cycle time of 0.9 and a
        // step of 1.3 it emits for 0.9 to 1, then 0 to 1, and leaves 0 to 0.2 for the call after
        // the loop.
        while (to >= cycle) {
            EmitDue(from, cycle);
            if (!looping) {
                emitting_ = false;
                break;
            }
            to -= cycle;
            from = 0.0f;
        }
        if (emitting_) {
            EmitDue(from, to);
            cycleTime_ = to;
        } else {
            cycleTime_ = cycle;
        }
    }
    // A one-shot counts as playing until its last particle dies.
    if (playing_ && !emitting_ && !looping && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
    const Time& t = runtime().time();
    Simulate(unscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
}

void ParticleSystem::CollectDrawItems(const render::RenderContext& context, render::DrawList& out) {
    if (particles_.empty()) return;
    ui::Canvas* canvas = CanvasAbove();
    if (!canvas && !context.camera) return;
    render::DrawItem item;
    // The canvas's order is added only when its layer is used too; with a layer of its own the
    // system's order stands alone.
    if (sortingLayerName.empty() && canvas) {
        item.sortingLayer = context.sortingLayers.Value(canvas->sortingLayerName());
        item.orderInLayer = canvas->sortingOrder() + sortingOrder;
    } else {
        item.sortingLayer =
            context.sortingLayers.Value(sortingLayerName.empty() ? "Default" : sortingLayerName);
        item.orderInLayer = sortingOrder;
    }
    item.blend = blend;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1, aspect = 1.0f;
    if (sprite_ && !sprite_->empty()) {
        item.texture = sprite_->texture;
        u0 = sprite_->u0;
        v0 = sprite_->v0;
        u1 = sprite_->u1;
        v1 = sprite_->v1;
        // Size is the width: a 64 by 32 sprite at size 10 is drawn 10 by 5.
        aspect = static_cast<float>(sprite_->rect.height) / static_cast<float>(sprite_->rect.width);
    }
    const bool local = simulationSpace == SimulationSpace::Local;
    const Affine2& toRoot = transform().LocalToWorld();
    auto toTarget = [&](Vec2 p) {
        // World particles are already in root space.
        if (local) p = toRoot.Apply(p);
        return canvas ? context.layout.ScreenToTarget(p) : context.worldToTarget.Apply(p);
    };
    item.vertices.reserve(particles_.size() * 4);
    item.indices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        float t = p.age / p.lifetime;
        float size = p.size * sizeOverLifetime.Evaluate(t);
        render::Color c = p.color * colorOverLifetime.Evaluate(t);
        if (size <= 0.0f || c.a <= 0.0f) continue;
        Vec2 hx = Rotate({size * 0.5f, 0.0f}, p.rotation);
        Vec2 hy = Rotate({0.0f, size * aspect * 0.5f}, p.rotation);
        const Vec2 corners[4] = {p.position - hx + hy, p.position + hx + hy, p.position + hx - hy,
                                 p.position - hx - hy};
        const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        // Skipped particles add no vertices, so the base comes from the vertex count: the second
        // quad drawn uses 4, 5, 6 and 4, 6, 7.
        int base = static_cast<int>(item.vertices.size());
        for (int i = 0; i < 4; ++i) {
            Vec2 q = toTarget(corners[i]);
            item.vertices.push_back({q.x, q.y, c, uv[i][0], uv[i][1]});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) item.indices.push_back(base + i);
    }
    if (!item.vertices.empty()) out.Add(std::move(item));
}

}  // namespace engine::anim
