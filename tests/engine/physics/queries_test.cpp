// Overlap queries and ray casts honour layer masks and see triggers; the layer matrix decides
// which layers touch.
#include <algorithm>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics::testing {
namespace {

constexpr int PIECES = 3;
constexpr int ATTACHMENTS = 5;

// Three things at the origin and one off to the side:
//   "Floor" layer 0 (solid box), "Piece" layer 3 (solid disc), "Point" layer 5 (trigger disc),
//   "Far" layer 3 at x = 2.
class Queries : public PhysicsTest {
  protected:
    // The order of creation matters: the expected lists in the mask cases name the hits in this
    // same order. No step is run here, so queries must find objects that have never been
    // simulated.
    void SetUp() override {
        Block("Floor", {0.0f, 0.0f}, {0.4f, 0.4f});
        Object* piece = world().CreateObject("Piece");
        piece->SetLayer(PIECES);
        piece->AddComponent<CircleCollider>()->SetRadius(0.1f);
        Object* point = Block("Point", {0.0f, 0.0f}, {0.1f, 0.1f}, true);
        point->SetLayer(ATTACHMENTS);
        Object* far = world().CreateObject("Far");
        far->SetLayer(PIECES);
        far->transform().SetPosition({2.0f, 0.0f, 0.0f});
        far->AddComponent<CircleCollider>()->SetRadius(0.1f);
    }

    // Keeps the order of the hits, so the comparisons check order as well as content.
    static std::vector<std::string> Names(const std::vector<Collider*>& hits) {
        std::vector<std::string> out;
        for (Collider* c : hits) out.push_back(c->object().name());
        return out;
    }
};

struct MaskCase {
    const char* name;
    LayerMask mask;
    // The expected hits for each of the three query shapes, in order. The point list also gives
    // the expected result of the single-hit query, which is its first entry.
    std::vector<std::string> point, circle, box;
};

class QueryMasks : public Queries, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(QueryMasks, HitsOnlyTheMaskedLayers) {
    const MaskCase& c = GetParam();
    using V = std::vector<std::string>;
    EXPECT_EQ(Names(physics.OverlapPointAll({0.0f, 0.0f}, c.mask)), c.point);
    // A circle reaching from the origin to x = 2.2 also finds "Far".
    EXPECT_EQ(Names(physics.OverlapCircleAll({1.1f, 0.0f}, 1.2f, c.mask)), c.circle);
    // A thin box turned upright over x = 2 finds only "Far".
    EXPECT_EQ(Names(physics.OverlapBoxAll({2.0f, 0.0f}, {1.0f, 0.05f}, 90.0f, c.mask)), c.box);
    // The single query returns null when nothing matches. Wrapping both sides in a vector of at
    // most one name lets one comparison cover the hit and the miss.
    Collider* first = physics.OverlapPoint({0.0f, 0.0f}, c.mask);
    EXPECT_EQ(first ? V{first->object().name()} : V{}, c.point.empty() ? V{} : V{c.point.front()});
}

// The cases cover every layer, a single one, a trigger's layer, two layers that skip the Piece
// lying between them, and an empty mask, which must match nothing.
INSTANTIATE_TEST_SUITE_P(
    Masks, QueryMasks,
    ::testing::Values(MaskCase{"All",
                               ALL_LAYERS,
                               {"Floor", "Piece", "Point"},
                               {"Floor", "Piece", "Point", "Far"},
                               {"Far"}},
                      MaskCase{"Pieces", LayerBit(PIECES), {"Piece"}, {"Piece", "Far"}, {"Far"}},
                      MaskCase{"TriggersToo", LayerBit(ATTACHMENTS), {"Point"}, {"Point"}, {}},
                      MaskCase{"DefaultAndAttachments",
                               LayerBit(0) | LayerBit(ATTACHMENTS),
                               {"Floor", "Point"},
                               {"Floor", "Point"},
                               {}},
                      MaskCase{"Nothing", 0, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// No step runs between the changes and the queries, so a new position, layer or active state must
// count at once.
TEST_F(Queries, SeeObjectsMovedSinceTheLastStep) {
    Object* piece = world().FindByName("Piece");
    piece->transform().SetPosition({-1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Names(physics.OverlapPointAll({-1.0f, 0.0f})), (std::vector<std::string>{"Piece"}));
    piece->SetLayer(0);
    EXPECT_TRUE(physics.OverlapPointAll({-1.0f, 0.0f}, LayerBit(PIECES)).empty());
    // The piece is on layer 0 by now and the query uses no mask, so only the deactivation can
    // explain the empty result.
    piece->SetActive(false);
    EXPECT_TRUE(physics.OverlapPointAll({-1.0f, 0.0f}).empty());
}

TEST_F(Queries, RaycastFindsTheNearestOnTheMask) {
    auto hit = physics.Raycast({-1.0f, 0.0f}, {1.0f, 0.0f}, 5.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->object().name(), "Floor");
    // The box's side is at x = -0.2. The accepted range runs from -0.221 to -0.199, so a hit
    // passes with or without a skin of 0.01.
    EXPECT_NEAR(hit->point.x, -0.2f - 0.01f, 0.011f);  // Box2D's skin may count
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
    // The ray starts at x = -1, so the distance is the hit's x plus 1: a hit at -0.2 gives 0.8.
    EXPECT_NEAR(hit->distance, hit->point.x + 1.0f, 1e-5f);

    // The direction has length 2 here and need not be a unit vector. The Floor is nearer but not
    // on the mask, so the ray must go on to the Piece, whose edge is at x = -0.1.
    hit = physics.Raycast({-1.0f, 0.0f}, {2.0f, 0.0f}, 5.0f, LayerBit(PIECES));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->object().name(), "Piece");
    EXPECT_NEAR(hit->point.x, -0.1f, 1e-4f);

    // The ray ends at x = -0.5, before the Floor begins at -0.2.
    EXPECT_FALSE(physics.Raycast({-1.0f, 0.0f}, {1.0f, 0.0f}, 0.5f).has_value());  // too short
    EXPECT_FALSE(physics.Raycast({-1.0f, 1.0f}, {1.0f, 0.0f}, 5.0f).has_value());  // passes over
}

struct MatrixCase {
    const char* name;
    bool collide;
};

class LayerPairs : public PhysicsTest, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(LayerPairs, DecideWhetherBodiesMeet) {
    physics.SetLayerCollision(2, 7, GetParam().collide);
    // Set as (2, 7) and read as (7, 2): the order of the two layers must make no difference.
    EXPECT_EQ(physics.GetLayerCollision(7, 2), GetParam().collide);
    Object* floor = Block("Floor", {0.0f, 0.0f}, {2.0f, 0.1f});
    floor->SetLayer(7);
    Object* ball = Ball("Ball", {0.0f, 0.3f});
    ball->SetLayer(2);
    auto* log = floor->AddComponent<Recorder>();
    Steps(50);
    // One second is enough to tell the cases apart by sign: a ball that is held rests near y =
    // 0.1, while one that passes through is metres below zero.
    bool resting = ball->transform().position().y > 0.0f;
    EXPECT_EQ(resting, GetParam().collide);
    EXPECT_EQ(log->collisionEnter, GetParam().collide ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Matrix, LayerPairs,
                         ::testing::Values(MatrixCase{"Collide", true},
                                           MatrixCase{"Ignore", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Switching a pair of layers off must also end a contact that already exists, and let the resting
// ball go.
TEST_F(PhysicsTest, ChangingTheMatrixEndsExistingContacts) {
    Object* floor = Block("Floor", {0.0f, 0.0f}, {2.0f, 0.1f});
    floor->SetLayer(7);
    Object* ball = Ball("Ball", {0.0f, 0.2f});
    ball->SetLayer(2);
    auto* log = ball->AddComponent<Recorder>();
    Steps(30);
    ASSERT_EQ(log->collisionEnter, 1);
    physics.SetLayerCollision(2, 7, false);
    Steps(30);
    EXPECT_EQ(log->collisionExit, 1);
    // In 0.6 s a released ball falls about 1.8 m. One whose contact ended but which was never set
    // moving would still be near y = 0.1.
    EXPECT_LT(ball->transform().position().y, -0.5f);
}

}  // namespace
}  // namespace engine::physics::testing
