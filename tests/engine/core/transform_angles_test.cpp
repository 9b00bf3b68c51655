// The world angle a transform reports is the remainder of a turn: the same float, bit for bit,
// as the plain fmod rule gives, whichever way the answer is reached (the physics compares it).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/runtime.h"

namespace engine::test {
namespace {

float Remainder(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

TEST(TransformAngles, ReportedAngleIsTheRemainderBitForBit) {
    Runtime runtime;
    Object* o = runtime.world().CreateObject("o");
    for (float degrees :
         {0.0f, -0.0f, 1e-10f, -1e-10f, 45.5f, 359.99997f, 360.0f, -360.0f, -359.99997f, -180.0f,
          -0.5f, 540.25f, 719.99994f, 720.0f, 721.0f, -721.0f, 12345.678f, -98765.43f}) {
        o->transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
        float reported = o->transform().rotation();
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reported),
                  std::bit_cast<std::uint32_t>(Remainder(degrees)))
            << degrees;
        EXPECT_GE(reported, 0.0f);
        EXPECT_LE(reported, 360.0f);  // a tiny negative angle rounds up to a whole turn
    }
}

}  // namespace
}  // namespace engine::test
