#pragma once

#include "engine/core/vec.h"

// Every physics value of the puzzle machines, in one place. World units are metres: the level
// camera shows about 5 of height, a marble is 0.156 across. The values were tuned by watching
// headless runs frame by frame (tools/level_check --trace) and in the window: a marble
// crosses the screen in one to two seconds, switches tip crisply and stay, cups catch without
// spitting marbles out, and nothing jitters at rest.
//
// Box2D gives every polygon and edge a skin of 2 × its linear slop (1 cm) around the shape;
// a marble rests 1 cm above a plank's drawn surface unless the box is shrunk by the skin.
// Boxes below are therefore built SKIN smaller on every side than the art they carry.
namespace level::tuning {

// ---- world ------------------------------------------------------------------------------
// Earth gravity reads well at this scale: a free fall across the screen takes a second, a
// marble rolling down the usual 15-20 degree planks takes two to three.
constexpr engine::Vec2 GRAVITY{0.0f, -9.81f};
constexpr int VELOCITY_ITERATIONS = 10;
constexpr int POSITION_ITERATIONS = 4;
// Impacts slower than this do not bounce. Box2D's 1 m/s is tuned for metre-sized bodies; a
// marble dropping 0.2 units lands at 2 m/s, which should still hop a little, while rolling
// contacts (well under 0.3 m/s across the surface normal) must stay glued.
constexpr float BOUNCE_THRESHOLD = 0.5f;
constexpr float SKIN = 0.01f;

// ---- physics layers (object layers 0..31) ------------------------------------------------
// Placed pieces: found by touches and by the retry snapshot; solid for marbles.
constexpr int LAYER_TRACK_COMPONENT = 8;
// Attachment points: triggers that only queries see (they touch no layer).
constexpr int LAYER_ATTACHMENT = 9;

// ---- marbles ----------------------------------------------------------------------------
constexpr float BALL_RADIUS = 0.078125f;  // the body of the Ball.* sprites
constexpr float BALL_DENSITY = 4.0f;      // kg/m²: about 0.077 kg
constexpr float BALL_FRICTION = 0.35f;
constexpr float BALL_RESTITUTION = 0.1f;
// A little rolling resistance so a marble on a flat plank comes to rest within a second or
// two instead of rolling forever.
constexpr float BALL_ANGULAR_DAMPING = 0.3f;
constexpr float BALL_LINEAR_DAMPING = 0.05f;

// ---- fixed frame: planks, walls, pegs ---------------------------------------------------
constexpr float PLANK_THICKNESS = 0.0625f;
constexpr float FRAME_FRICTION = 0.4f;
constexpr float FRAME_RESTITUTION = 0.0f;
constexpr float PEG_RADIUS = 0.0390625f;
constexpr float PEG_RESTITUTION = 0.3f;

// ---- cups -------------------------------------------------------------------------------
constexpr float CUP_WIDTH = 0.40625f;
constexpr float CUP_HEIGHT = 0.34375f;
constexpr float CUP_INNER_WIDTH = 0.29296875f;
constexpr float CUP_WALL = 0.03125f;
// Dead cups: marbles that hit the rim lose their energy instead of bouncing out.
constexpr float CUP_RESTITUTION = 0.0f;
constexpr float CUP_FRICTION = 0.6f;

// ---- placeable switches ----------------------------------------------------------------
constexpr float SWITCH_LENGTH = 0.46875f;
constexpr float SWITCH_THICKNESS = 0.0625f;
// Tilt of each resting side, degrees; the hinge limits are ± this.
constexpr float SWITCH_ROTATION_AMOUNT = 20.0f;
// Mass decides what a marble's landing does. The two-sided switch is four times a marble
// (0.30 kg vs 0.077 kg): a marble landing near the hub barely rocks it and rolls off its low
// side, one landing on an arm tips it over. The one-sided switch is lighter (0.12 kg), so a
// marble on its raised arm can hold it down against the shifted centre of mass.
constexpr float TWO_SIDED_DENSITY = 16.0f;
constexpr float ONE_SIDED_DENSITY = 6.3f;
// Damping stops the switch ringing against its limit after it tipped.
constexpr float SWITCH_ANGULAR_DAMPING = 4.0f;
// Friction in the pivot (N m, a motor held at 0 degrees per second): a marble landing near
// the hub rolls off the low side instead of rocking the switch, one landing on an arm tips it.
// The one-sided switch has less, so its shifted centre of mass brings it back.
constexpr float TWO_SIDED_PIVOT_FRICTION = 0.04f;
constexpr float ONE_SIDED_PIVOT_FRICTION = 0.012f;
// Once no marble touches a switch, its pivot drives it at this speed (degrees per second, with
// the pivot's friction torque at most) against the stop of its resting side: a switch a marble
// only rocked settles back within a fifth of a second instead of staying a few degrees off.
constexpr float SWITCH_SETTLE_SPEED = 90.0f;
constexpr float SWITCH_FRICTION = 0.3f;
// The one-sided switch's centre of mass sits this far towards its pointed side (local x).
constexpr float ONE_SIDED_CENTER_OF_MASS_X = 0.04f;
// The axle peg drawn under a switch: straight below its hub by this much (0 for our art,
// whose hub is the switch's own origin).
constexpr float SWITCH_PEG_OFFSET_Y = 0.0f;

// ---- redirector -------------------------------------------------------------------------
// A fixed curved deflector: its surface is the art's shallow arc, 0.336 long, sagging 0.041
// at its middle.
constexpr float REDIRECTOR_LENGTH = 0.3359375f;
constexpr float REDIRECTOR_SAG = 0.041f;
constexpr float REDIRECTOR_FRICTION = 0.2f;

// ---- attachment points -----------------------------------------------------------------
constexpr float ATTACHMENT_RADIUS = 0.0625f;

// ---- trap flaps -------------------------------------------------------------------------
constexpr float TRAP_LENGTH = 0.296875f;
constexpr float TRAP_THICKNESS = 0.04296875f;
constexpr float TRAP_DENSITY = 1.5f;
constexpr float TRAP_OPEN_DEGREES = 95.0f;  // swing from rest to fully open

// ---- platforms, buttons, steps, spinners ------------------------------------------------
constexpr float PLATFORM_LENGTH = 0.609375f;
constexpr float PLATFORM_THICKNESS = 0.0546875f;
constexpr float BUTTON_WIDTH = 0.25f;
constexpr float BUTTON_HEIGHT = 0.109375f;
constexpr float STEP_WIDTH = 0.296875f;
constexpr float STEP_HEIGHT = 0.1015625f;
constexpr float PLUS_ARM_LENGTH = 0.40625f;  // tip to tip
constexpr float PLUS_ARM_WIDTH = 0.078125f;

// ---- pickups ----------------------------------------------------------------------------
constexpr float JEWEL_RADIUS = 0.0703125f;
constexpr float COIN_RADIUS = 0.06640625f;

}  // namespace level::tuning
