/*
 * Turns or moves objects, steps frames and reads back what the components made of it: pictures
 * that cross-fade with the angle, random turning, a child held upright and a follower placed on
 * its leader. Transforms are set before the frame is stepped, since the components respond during
 * that frame. The random test builds runtimes of its own so that it can choose the seed; the
 * others share the fixture's.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/follow.h"
#include "presentation/freeze_rotation.h"
#include "presentation/random_rotation.h"
#include "presentation/rotating_sprite.h"
#include "tests/presentation/presentation_fixture.h"

namespace presentation::test {
namespace {

using RotationTest = PresentationTest;

// A wheel angle in degrees, the indexes of the two sprites that should be enabled, and the alpha
// of the upper one. For 315 = 3 * 90 + 45 the bottom is sprite 3, the top wraps round to sprite 0,
// and its alpha is 45 / 90 = 0.5.
struct QuarterCase {
    float angle;
    int bottom, top;
    float alpha;
};

TEST_F(RotationTest, FourPicturesCrossFadeThroughEachQuarter) {
    engine::Object* wheel = world().CreateObject("Wheel");
    auto* rotating = wheel->AddComponent<RotatingSprite>();
    std::array<engine::render::SpriteRenderer*, 4> sprites{};
    for (int i = 0; i < 4; ++i) {
        sprites[static_cast<std::size_t>(i)] =
            world()
                .CreateObject("Quarter" + std::to_string(i), wheel)
                ->AddComponent<engine::render::SpriteRenderer>();
    }
    rotating->sprite1 = sprites[0];
    rotating->sprite2 = sprites[1];
    rotating->sprite3 = sprites[2];
    rotating->sprite4 = sprites[3];
    // The order belongs to the role, not to the picture: sprite 0 is drawn at 3 when the wheel
    // stands at 45 and at 4 when it stands at 315.
    rotating->bottomSpriteOrder = 3;
    rotating->topSpriteOrder = 4;
    const QuarterCase cases[] = {
        {0, 0, 1, 0.0f},
        {45, 0, 1, 0.5f},
        {89, 0, 1, 89.0f / 90.0f},
        // Exactly on a quarter: the next picture opaque, the one after it not yet showing.
        {90, 1, 2, 0.0f},
        {180, 2, 3, 0.0f},
        {270, 3, 0, 0.0f},
        {315, 3, 0, 0.5f},
        {-45, 3, 0, 0.5f},
        {-360, 0, 1, 0.0f},
        {405, 0, 1, 0.5f},
        {1170, 1, 2, 0.0f},
        {-0.001f, 3, 0, 89.999f / 90.0f},
    };
    for (const QuarterCase& c : cases) {
        SCOPED_TRACE(c.angle);
        // Angles outside one turn must act like their equal inside it: -45 as 315, and 1170 = 3 *
        // 360 + 90 as 90. The angle -0.001 is 359.999, the very end of the last quarter, so its
        // top picture is almost opaque.
        wheel->transform().SetLocalEulerAngles({0, 0, c.angle});
        Frame();
        for (int i = 0; i < 4; ++i) {
            auto* s = sprites[static_cast<std::size_t>(i)];
            EXPECT_EQ(s->enabled(), i == c.bottom || i == c.top) << i;
        }
        auto* bottom = sprites[static_cast<std::size_t>(c.bottom)];
        auto* top = sprites[static_cast<std::size_t>(c.top)];
        EXPECT_FLOAT_EQ(bottom->color().a, 1.0f);
        EXPECT_EQ(bottom->sortingOrder(), 3);
        EXPECT_NEAR(top->color().a, c.alpha, 1e-3f);
        EXPECT_EQ(top->sortingOrder(), 4);
    }
    // The last row left two pictures enabled, so this shows that switching the display off hides
    // those as well.
    rotating->SetDisplay(false);
    Frame();
    for (auto* s : sprites) EXPECT_FALSE(s->enabled());
}

TEST_F(RotationTest, RandomAnglesStayInOneTurnAndRepeatWithTheSeed) {
    // The angles of a sparkle (and of a second one beside it) over 40 frames; the game's next
    // draw after them.
    struct Run {
        std::vector<float> angles, beside;
        std::uint32_t gameDraw = 0;
    };
    // Plays 40 frames in a new runtime with the given seed. Without sparkles it steps the same
    // number of frames, so the draw taken afterwards can be compared with that of a run which had
    // them.
    auto play = [](std::uint64_t seed, bool sparkles) {
        engine::Runtime::Options options;
        options.seed = seed;
        engine::Runtime runtime(options);
        Run out;
        if (!sparkles) {
            runtime.StepFrames(40);
            out.gameDraw = runtime.random().NextUInt();
            return out;
        }
        engine::Object* sparkle = runtime.world().CreateObject("Sparkle");
        sparkle->transform().SetLocalEulerAngles({10, 0, 0});
        sparkle->AddComponent<RandomRotation>();
        // Both objects exist before the first frame and live through the same frames, so a
        // difference between their angles cannot come from their age.
        engine::Object* twin = runtime.world().CreateObject("Twin");
        twin->transform().SetLocalPosition({0.5f, 0.25f, 0});
        twin->AddComponent<RandomRotation>();
        for (int i = 0; i < 40; ++i) {
            runtime.StepFrames(1);
            engine::Vec3 e = sparkle->transform().localEulerAngles();
            EXPECT_FLOAT_EQ(e.x, 10.0f);  // only the view axis turns
            out.angles.push_back(e.z);
            out.beside.push_back(twin->transform().localEulerAngles().z);
        }
        out.gameDraw = runtime.random().NextUInt();
        return out;
    };
    Run first = play(7, true);
    EXPECT_NE(first.angles, first.beside);  // two sparkles started together turn apart
    EXPECT_EQ(first.gameDraw, play(7, false).gameDraw) << "the sparkles took the game's draws";
    auto run = [&](std::uint64_t seed) { return play(seed, true).angles; };
    std::vector<float> a = run(7), b = run(7), c = run(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // More than 30 different values in 40 frames leaves room for a few repeats but not for an
    // angle that sticks or cycles briefly.
    std::set<float> distinct(a.begin(), a.end());
    EXPECT_GT(distinct.size(), 30u);
    for (float angle : a) {
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
    }
}

TEST_F(RotationTest, FrozenChildKeepsUprightWhileItsParentTurns) {
    engine::Object* spinner = world().CreateObject("Spinner");
    engine::Object* label = world().CreateObject("Label", spinner);
    label->transform().SetLocalPosition({0.5f, 0, 0});
    label->AddComponent<FreezeRotation>();
    for (float angle : {30.0f, 135.0f, -80.0f}) {
        spinner->transform().SetRotation(angle);
        Frame();
        // Upright lies on the seam of the turn, where a tiny error below zero reads as almost 360.
        // Adding 180 moves it to the middle of the range, so an error to either side stays within
        // the tolerance.
        EXPECT_NEAR(RotatingSprite::NormalizeAngle(label->transform().rotation() + 180.0f), 180.0f,
                    1e-3f)
            << angle;
        // The parent must keep its own turn. At -80 its rotation reads as 280, and the difference
        // of 360 normalizes to 0.
        EXPECT_NEAR(RotatingSprite::NormalizeAngle(spinner->transform().rotation() - angle), 0.0f,
                    1e-3f);
    }
}

TEST_F(RotationTest, FollowerTakesTheLeadersWorldPosition) {
    engine::Object* marble = world().CreateObject("Marble");
    marble->transform().SetPosition({1, 2, 0});
    engine::Object* holder = world().CreateObject("Holder");
    holder->transform().SetPosition({-3, 0, 0});
    // The holder is moved and turned so that local and world positions differ: the leader's (1, 2)
    // copied as a local position would put the glow somewhere else.
    holder->transform().SetRotation(90);
    engine::Object* glow = world().CreateObject("Glow", holder);
    glow->AddComponent<Follow>()->SetLeader(marble);
    Frame();
    EXPECT_NEAR(glow->transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(glow->transform().position().y, 2.0f, 1e-4f);
    marble->transform().SetPosition({0.25f, -1, 0});
    Frame();
    EXPECT_NEAR(glow->transform().position().x, 0.25f, 1e-4f);
    EXPECT_NEAR(glow->transform().position().y, -1.0f, 1e-4f);
    // The leader gone, the follower stays where it was.
    marble->Destroy();
    // Two frames, so that the follower is updated with its leader already gone.
    Frame();
    Frame();
    EXPECT_NEAR(glow->transform().position().x, 0.25f, 1e-4f);
}

}  // namespace
}  // namespace presentation::test
