/*
 * Checks scene loading, object lookup and the object hierarchy with its transforms. Loads are
 * asked for first and finish in a later frame step, so the scene tests look at the world both
 * before and after stepping. The lookup and hierarchy tests step no frame: their changes must show
 * at once.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"

namespace engine::test {
namespace {

TEST(Scenes, LoadCompletesOnALaterFrameAndSurvivorsSurvive) {
    Runtime runtime;
    auto& scenes = runtime.scenes();
    scenes.Register("A", [](World& w) { w.CreateObject("fromA")->SetTag("Scene"); });
    scenes.Register("B", [](World& w) { w.CreateObject("fromB")->SetTag("Scene"); });
    // A name that was never registered gives no operation at all, rather than one that fails
    // later.
    EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);

    auto opA = scenes.LoadSceneAsync("A");
    ASSERT_NE(opA, nullptr);
    EXPECT_FALSE(opA->done);
    runtime.StepFrames(1);
    EXPECT_TRUE(opA->done);
    EXPECT_EQ(scenes.activeSceneName(), "A");

    Object* survivor = runtime.world().CreateObject("survivor");
    Object* child = runtime.world().CreateObject("child", survivor);
    child->DontDestroyOnLoad();  // marks the root
    auto opB = scenes.LoadSceneAsync("B");
    // The old scene is still there until the frame ends.
    EXPECT_EQ(runtime.world().FindWithTag("Scene")->name(), "fromA");
    runtime.StepFrames(1);
    EXPECT_TRUE(opB->done);
    EXPECT_EQ(runtime.world().FindWithTag("Scene")->name(), "fromB");
    EXPECT_EQ(runtime.world().FindByName("survivor"), survivor);
    EXPECT_EQ(survivor->Find("child"), child);
    // The survivor, its child and fromB: the first scene's object is gone.
    EXPECT_EQ(runtime.world().objectCount(), 3u);
}

class Marker : public Component {};

TEST(Scenes, FindByTypeAndTagSkipInactive) {
    Runtime runtime;
    World& w = runtime.world();
    Object* a = w.CreateObject("a");
    Object* b = w.CreateObject("b", a);
    b->AddComponent<Marker>();
    b->SetTag("T");
    EXPECT_EQ(w.FindObjectsOfType<Marker>().size(), 1u);
    // Only the parent is switched off, yet b drops out of the searches as well, because they go by
    // the state in the hierarchy. Passing true brings inactive ones back.
    a->SetActive(false);
    EXPECT_EQ(w.FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(w.FindObjectsOfType<Marker>(true).size(), 1u);
    EXPECT_EQ(w.FindWithTag("T"), nullptr);
}

TEST(Hierarchy, SiblingIndicesAndWorldTransforms) {
    Runtime runtime;
    World& w = runtime.world();
    Object* parent = w.CreateObject("parent");
    parent->transform().SetLocalPosition({2, 1});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    Object* c1 = w.CreateObject("c1", parent);
    Object* c2 = w.CreateObject("c2", parent);
    c1->transform().SetLocalPosition({1, 0});
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by (2, 1)
    // to (2, 3).
    EXPECT_NEAR(c1->transform().position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(c1->transform().position().y, 3.0f, 1e-5f);
    EXPECT_NEAR(c1->transform().rotation(), 90.0f, 1e-4f);

    c2->SetSiblingIndex(0);
    EXPECT_EQ(c2->GetSiblingIndex(), 0);
    EXPECT_EQ(parent->GetChild(1), c1);

    // Moving a parent moves the child; re-parenting keeps the world pose.
    parent->transform().SetLocalPosition({0, 0});
    EXPECT_NEAR(c1->transform().position().y, 2.0f, 1e-5f);
    // To stay where it was, the child takes over the parent's scale of 2 and turn of 90 degrees as
    // its own local values.
    c1->SetParent(nullptr);
    EXPECT_NEAR(c1->transform().position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(c1->transform().localScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(c1->transform().localEulerAngles().z, 90.0f, 1e-4f);
    // A parent cannot become its own descendant.
    parent->SetParent(c2);
    // The request is ignored and the parent stays a root.
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST(Hierarchy, TurningAboutYForeshortensX) {
    Runtime runtime;
    Object* card = runtime.world().CreateObject("card");
    card->transform().SetLocalEulerAngles({0, 60, 0});
    // x shrinks by cos 60 = 0.5, while y lies along the axis of the turn and keeps its length.
    EXPECT_NEAR(card->transform().TransformPoint({1, 1}).x, 0.5f, 1e-5f);
    EXPECT_NEAR(card->transform().TransformPoint({1, 1}).y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine::test
