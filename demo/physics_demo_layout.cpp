#include "demo/physics_demo_layout.h"

#include <cmath>

namespace demo {

namespace {

constexpr float PEG_RADIUS = 0.035f;
constexpr float PEG_SPACING = 0.3f;
constexpr float FIRST_PEG_ROW = 0.4f;
constexpr float PEG_ROW_SPACING = 0.25f;
constexpr int PEG_ROWS = 6;

// A box from a to b of the given thickness.
DemoPart Slab(const char* kind, engine::Vec2 a, engine::Vec2 b, float thickness) {
    engine::Vec2 d = b - a;
    return {kind,
            DemoPart::BOX,
            (a + b) * 0.5f,
            {d.Length(), thickness},
            std::atan2(d.y, d.x) * engine::RAD_TO_DEG};
}

std::vector<DemoPart> Build() {
    std::vector<DemoPart> parts;
    // The frame: walls just outside the view, a floor below the cup to catch strays.
    parts.push_back({"Wall", DemoPart::BOX, {-1.45f, 0.0f}, {0.1f, 5.4f}});
    parts.push_back({"Wall", DemoPart::BOX, {1.45f, 0.0f}, {0.1f, 5.4f}});
    parts.push_back({"Wall", DemoPart::BOX, {0.0f, -2.6f}, {3.0f, 0.1f}});
    // Two ramps zig-zag the falling marbles into one stream at the middle.
    parts.push_back(Slab("Ramp", {-1.4f, 1.85f}, {0.05f, 1.55f}, 0.05f));
    parts.push_back(Slab("Ramp", {1.4f, 1.35f}, {-0.05f, 1.05f}, 0.05f));
    // The rocker under the stream tips them left or right.
    parts.push_back({"Rocker", DemoPart::BOX, {0.0f, 0.75f}, {0.6f, 0.04f}});
    // A staggered field of pegs spreads them out again.
    for (int row = 0; row < PEG_ROWS; ++row) {
        float y = FIRST_PEG_ROW - PEG_ROW_SPACING * static_cast<float>(row);
        float shift = row % 2 == 0 ? 0.0f : PEG_SPACING * 0.5f;
        for (float x = -1.2f + shift; x <= 1.2f + 1e-4f; x += PEG_SPACING) {
            parts.push_back({"Peg", DemoPart::CIRCLE, {x, y}, {PEG_RADIUS, PEG_RADIUS}});
        }
    }
    parts.push_back({"Spinner", DemoPart::CROSS, {0.75f, -1.15f}, {0.36f, 0.04f}});
    // The funnel leads into the cup.
    parts.push_back(Slab("Ramp", {-1.4f, -1.35f}, {-0.32f, -1.85f}, 0.05f));
    parts.push_back(Slab("Ramp", {1.4f, -1.35f}, {0.32f, -1.85f}, 0.05f));
    parts.push_back({"CupWall", DemoPart::BOX, {-0.33f, -2.1f}, {0.05f, 0.5f}});
    parts.push_back({"CupWall", DemoPart::BOX, {0.33f, -2.1f}, {0.05f, 0.5f}});
    parts.push_back({"CupWall", DemoPart::BOX, {0.0f, -2.35f}, {0.71f, 0.05f}});
    parts.push_back({"CupSensor", DemoPart::BOX, {0.0f, -2.15f}, {0.56f, 0.3f}});
    return parts;
}

}  // namespace

const std::vector<DemoPart>& PhysicsDemoParts() {
    static const std::vector<DemoPart> parts = Build();
    return parts;
}

}  // namespace demo
