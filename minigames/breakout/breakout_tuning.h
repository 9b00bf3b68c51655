#pragma once

#include "engine/core/vec.h"

// The breakout table's sizes and layers in one place (world units, seconds). The grid's own
// numbers are BreakoutGrid's.
namespace minigames::breakout::tuning {

// Physics layers: everything the marble's overlap queries look for sits on LAYER_FIELD; the
// marble itself on LAYER_MARBLE, which its queries leave out.
constexpr int LAYER_FIELD = 12;
constexpr int LAYER_MARBLE = 13;

// The marble's constant speed, 3 sqrt(2) units per second, and the box its queries use.
constexpr float BALL_SPEED = 4.2426405f;
constexpr engine::Vec2 BALL_BOX{0.12f, 0.12f};
// A physics step's move is split into pieces no longer than this along either axis, so even
// a marble far faster than the game's own never jumps over a paddle, brick or wall (each is
// thicker than this plus the marble's box). At the game's speed one piece is the whole step.
constexpr float MAX_SUB_MOVE = 0.08f;
// Below this height the marble counts as low (a new grid may be queued as it falls past).
constexpr float THRESHOLD_Y = -0.5f;

constexpr engine::Vec2 BRICK_SIZE{0.47f, 0.24f};
constexpr engine::Vec2 PADDLE_SIZE{0.62f, 0.09f};
constexpr float PADDLE_Y = -1.85f;
constexpr float PADDLE_MIN_X = -1.12f;
constexpr float PADDLE_MAX_X = 1.12f;
// Keyboard: units per second the paddle moves while an arrow or A/D is held.
constexpr float PADDLE_KEY_SPEED = 3.6f;
// The walls' inner faces and thickness.
constexpr float WALL_X = 1.56f;
constexpr float TOP_Y = 1.82f;
constexpr float WALL_THICKNESS = 0.3f;

// The missile carriers sweep across the field at this height and period.
constexpr float CARRIER_Y = 0.86f;
constexpr float CARRIER_HALF_WIDTH = 1.1f;
constexpr float CARRIER_PERIOD = 7.0f;
// Scale of a coin on the grid (our coin picture is 0.133 across).
constexpr float COIN_SCALE = 1.6f;

}  // namespace minigames::breakout::tuning
