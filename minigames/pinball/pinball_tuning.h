#pragma once

#include "engine/core/vec.h"

// The pinball table in one place: where its parts stand (world units, the table is about 3 wide
// and 6.5 tall) and how hard they push. The table is tilted, so the marble feels a little over
// half of the world's gravity. Tuned by playing it headless and in the window: a full pull of the
// plunger sends the marble round the top arc, a flipper lifts it back to the drums, and the
// drums and bricks kick it away without ever firing it through a wall.
namespace minigames::pinball::tuning {

constexpr float BALL_GRAVITY_SCALE = 0.55f;
constexpr float BALL_RADIUS = 0.078125f;
constexpr float BALL_DENSITY = 4.0f;
constexpr float BALL_FRICTION = 0.2f;
constexpr float BALL_RESTITUTION = 0.25f;
constexpr float BALL_LINEAR_DAMPING = 0.05f;

// The field between the outer walls; the launch lane on the right beyond LANE_X.
constexpr float LEFT_X = -1.5f;
constexpr float RIGHT_X = 1.55f;
constexpr float LANE_X = 1.2f;
constexpr float LANE_WALL_TOP = 2.1f;
constexpr float WALL_BOTTOM_LEFT = -1.2f;
constexpr float LANE_FLOOR = -0.9f;
// The top arc: half an ellipse over the field.
constexpr engine::Vec2 ARC_CENTRE{0.025f, 2.4f};
constexpr engine::Vec2 ARC_RADII{1.525f, 1.2f};
constexpr float FRAME_RESTITUTION = 0.2f;
constexpr float FRAME_FRICTION = 0.1f;

// Flippers: pivots, the angle at rest (degrees; the left one points down to the right, the
// right one mirrors it), length pivot to tip and radii of the round ends.
constexpr engine::Vec2 LEFT_FLIPPER_PIVOT{-0.70f, -1.90f};
constexpr engine::Vec2 RIGHT_FLIPPER_PIVOT{0.47f, -1.90f};
constexpr float FLIPPER_REST_DEGREES = -30.0f;
constexpr float FLIPPER_LENGTH = 0.488f;
constexpr float FLIPPER_PIVOT_RADIUS = 0.0625f;
constexpr float FLIPPER_TIP_RADIUS = 0.018f;
// Degrees per physics step and the full swing: up in two steps.
constexpr float FLIPPER_STEP_DEGREES = 35.0f;
constexpr float FLIPPER_SWING_DEGREES = 70.0f;
constexpr float FLIPPER_RESTITUTION = 0.15f;

// The plunger: where its top rests, its size and how far it pulls back.
constexpr engine::Vec2 PLUNGER_REST{1.375f, -0.72f};
constexpr engine::Vec2 PLUNGER_SIZE{0.30f, 0.10f};
constexpr float PLUNGER_PULL = 0.14f;
// Keyboard: seconds for Space to pull it all the way.
constexpr float PLUNGER_KEY_PULL_SECONDS = 0.6f;

// Drums: radius, kick (an impulse, N s) and the least upward share of a kick.
constexpr float DRUM_RADIUS = 0.14f;
constexpr float DRUM_STRENGTH = 0.2f;
constexpr float DRUM_MAX_DOWNWARD = -0.05f;
// Bricks: size and their sideways push (N s).
constexpr engine::Vec2 BRICK_SIZE{0.12f, 0.46f};
constexpr float BRICK_FORCE = 0.09f;

constexpr engine::Vec2 CARD_SIZE{0.22f, 0.30f};
constexpr float CARD_FLIP_SECONDS = 0.3f;

// Physics layers: the marble, and the table's solid parts.
constexpr int LAYER_TABLE = 12;

}  // namespace minigames::pinball::tuning
