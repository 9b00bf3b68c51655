// The axle peg under a switch keeps upright below the hub. It stops placing itself while
// nothing moved, so every kind of move after quiet frames must still bring it back, whether
// the peg hangs from the switch (as built) or from the frame beside it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "level/parts/fixed_peg.h"

namespace level::test {
namespace {

struct Machine {
    engine::Object* frame;
    engine::Object* hub;
    TwoSidedSwitchPeg* peg;
};

TEST(SwitchPegTest, FollowsEveryMoveAfterQuietFrames) {
    struct Case {
        const char* move;
        void (*apply)(Machine&);
    };
    const Case cases[] = {
        {"the switch carried",
         [](Machine& m) {
             m.hub->transform().SetPosition({1.5f, -0.5f, 0.0f});
         }},
        {"the switch tipped", [](Machine& m) { m.hub->transform().SetRotation(20.0f); }},
        {"the frame under the switch moved",
         [](Machine& m) {
             m.frame->transform().Translate({0.0f, 0.75f});
         }},
        {"the peg pushed aside",
         [](Machine& m) {
             m.peg->transform().SetLocalPosition({0.3f, 0.2f, 0.0f});
         }},
        {"the peg turned",
         [](Machine& m) {
             m.peg->transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
         }},
        {"the offset changed", [](Machine& m) { m.peg->offsetY = 0.4f; }},
    };
    for (bool onSwitch : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.move) +
                         (onSwitch ? ", peg on the switch" : ", peg on the frame"));
            engine::Runtime runtime;
            engine::World& world = runtime.world();
            Machine m{world.CreateObject("Frame"), nullptr, nullptr};
            m.hub = world.CreateObject("Switch", m.frame);
            m.hub->transform().SetPosition({0.5f, 1.0f, 0.0f});
            m.hub->transform().SetRotation(-10.0f);
            engine::Object* picture = world.CreateObject("Peg", onSwitch ? m.hub : m.frame);
            m.peg = picture->AddComponent<TwoSidedSwitchPeg>();
            m.peg->parent = m.hub;
            m.peg->offsetY = 0.1f;
            runtime.StepFrames(3);
            c.apply(m);
            runtime.StepFrames(2);
            engine::Vec3 hub = m.hub->transform().position();
            engine::Vec3 at = picture->transform().position();
            EXPECT_NEAR(at.x, hub.x, 1e-5f);
            EXPECT_NEAR(at.y, hub.y - m.peg->offsetY, 1e-5f);
            float turn = picture->transform().rotation();
            EXPECT_NEAR(turn > 180.0f ? turn - 360.0f : turn, 0.0f, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace level::test
