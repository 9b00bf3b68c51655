// A transform's version tells a cache whether the world matrix it saw may have changed. It
// must move for every change that reaches the matrix, the parent's included, also when the
// matrix was never read in between.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/runtime.h"

namespace engine::test {
namespace {

struct VersionCase {
    const char* name;
    // Acts on parent p (or its child c); the child's matrix was read just before.
    std::function<void(Object& p, Object& c)> act;
    bool childMatrixChanges;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

class TransformVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(TransformVersion, MovesExactlyWhenTheMatrixMayHaveChanged) {
    Runtime runtime;
    Object* p = runtime.world().CreateObject("p");
    Object* c = runtime.world().CreateObject("c", p);
    c->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    Affine2 before = c->transform().LocalToWorld();
    std::uint64_t seen = c->transform().version();
    std::uint64_t seenChanges = runtime.world().changeCount();
    GetParam().act(*p, *c);
    Affine2 after = c->transform().LocalToWorld();
    bool changed = after.a != before.a || after.b != before.b || after.tx != before.tx ||
                   after.ty != before.ty;
    EXPECT_EQ(changed, GetParam().childMatrixChanges);
    EXPECT_EQ(c->transform().version() != seen, changed);
    // The scene's count moves with any matrix going stale: a system that saw it unchanged
    // may skip looking at the transforms.
    EXPECT_EQ(runtime.world().changeCount() != seenChanges, changed);
}

INSTANTIATE_TEST_SUITE_P(
    Core, TransformVersion,
    ::testing::Values(
        VersionCase{"ReadingOnly", [](Object& p, Object& c) {
                        (void)p.transform().position();
                        (void)c.transform().rotation();
                    }, false},
        VersionCase{"SameValuesSetAgain", [](Object& p, Object& c) {
                        c.transform().SetLocalPosition(c.transform().localPosition());
                        c.transform().SetLocalEulerAngles(c.transform().localEulerAngles());
                        p.transform().SetLocalScale(p.transform().localScale());
                    }, false},
        VersionCase{"OwnMove", [](Object&, Object& c) { c.transform().SetLocalPosition({2, 0, 0}); }, true},
        VersionCase{"ParentTurn", [](Object& p, Object&) { p.transform().SetRotation(30.0f); }, true},
        VersionCase{"ParentMovedTwiceWithTheParentReadBetween",
                    [](Object& p, Object&) {
                        p.transform().SetLocalPosition({0, 1, 0});
                        (void)p.transform().position();  // the parent alone is clean again
                        p.transform().SetLocalPosition({0, 2, 0});
                    },
                    true},
        VersionCase{"Reparented", [](Object& p, Object& c) {
                        Object* q = p.world().CreateObject("q");
                        q->transform().SetLocalPosition({5, 5, 0});
                        c.SetParent(q, false);
                    }, true}));

TEST(SceneChangeCount, MovesWithALayerChangeAndNotWithReads) {
    Runtime runtime;
    Object* o = runtime.world().CreateObject("o");
    (void)o->transform().LocalToWorld();
    std::uint64_t seen = runtime.world().changeCount();
    (void)o->transform().position();
    (void)o->layer();
    EXPECT_EQ(runtime.world().changeCount(), seen);
    o->SetLayer(3);
    EXPECT_NE(runtime.world().changeCount(), seen);
}

TEST(TransformVersion, ANegativeZeroIsStoredAsAChange) {
    // Only the very same bits are skipped: a sign flip of zero reaches the matrix.
    Runtime runtime;
    Object* o = runtime.world().CreateObject("o");
    (void)o->transform().LocalToWorld();
    std::uint64_t seen = o->transform().version();
    o->transform().SetLocalPosition({-0.0f, 0.0f, 0.0f});
    EXPECT_NE(o->transform().version(), seen);
    EXPECT_TRUE(std::signbit(o->transform().LocalToWorld().tx));
}

TEST(TransformVersionAfterReading, EveryLaterChangeMovesItAgain) {
    Runtime runtime;
    Object* o = runtime.world().CreateObject("o");
    std::uint64_t last = o->transform().version();
    for (int i = 1; i <= 3; ++i) {
        (void)o->transform().LocalToWorld();
        o->transform().SetLocalPosition({static_cast<float>(i), 0, 0});
        EXPECT_NE(o->transform().version(), last);
        last = o->transform().version();
    }
}

}  // namespace
}  // namespace engine::test
