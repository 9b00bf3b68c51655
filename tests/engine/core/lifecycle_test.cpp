/*
 * Takes objects and components through activation, frame steps and destruction, and compares the
 * hooks written to a log with the exact sequence expected. The activation table steps no frame, so
 * it covers just the hooks that the calls themselves set off. The tests after it step the runtime
 * to cover Start, the order within a frame and destruction, which takes effect at the end of a
 * frame. Small components that destroy things from inside their own hooks check that this is
 * allowed in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/runtime.h"
#include "tests/engine/core/recorder.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

struct ActivationCase {
    const char* name;
    // Builds objects, acts on them; returns after the log should hold `expected`.
    std::function<void(World&, Log&)> act;
    Log expected;
};

void PrintTo(const ActivationCase& c, std::ostream* os) { *os << c.name; }

class ActivationTable : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(ActivationTable, HooksInOrder) {
    Log log;  // outlives the runtime, whose teardown still logs
    Runtime runtime;
    GetParam().act(runtime.world(), log);
    // Compared while the runtime is still alive, so the hooks of its teardown are not part of the
    // expected logs.
    EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Core, ActivationTable,
    ::testing::Values(
        ActivationCase{"AddToActiveObject",
                       [](World& w, Log& log) { w.CreateObject("a")->AddComponent<Recorder>(log, "a"); },
                       {"a:Awake", "a:OnEnable"}},
        ActivationCase{"AddToInactiveObjectWaitsForActivation",
                       [](World& w, Log& log) {
                           Object* o = w.CreateObject("a");
                           // Switched off before the component is added, so even Awake is held
                           // back. The "--" entry separates what happens on adding from what
                           // happens on activation.
                           o->SetActive(false);
                           o->AddComponent<Recorder>(log, "a");
                           log.push_back("--");
                           o->SetActive(true);
                       },
                       {"--", "a:Awake", "a:OnEnable"}},
        ActivationCase{"DisabledComponentAwakesButIsNotEnabled",
                       [](World& w, Log& log) {
                           Object* o = w.CreateObject("a");
                           o->SetActive(false);
                           // Disabled before it has woken: activating the object still runs Awake,
                           // which depends on the object, but not OnEnable, which also needs the
                           // component's own switch.
                           o->AddComponent<Recorder>(log, "a")->SetEnabled(false);
                           o->SetActive(true);
                           log.push_back("--");
                           o->GetComponent<Recorder>()->SetEnabled(true);
                       },
                       {"a:Awake", "--", "a:OnEnable"}},
        ActivationCase{"ParentToggleReachesChildOnceAndNoSecondAwake",
                       [](World& w, Log& log) {
                           Object* p = w.CreateObject("p");
                           Object* c = w.CreateObject("c", p);
                           c->AddComponent<Recorder>(log, "c");
                           p->SetActive(false);
                           // The repeated call changes nothing, so the log holds one OnDisable and
                           // not two.
                           p->SetActive(false);
                           p->SetActive(true);
                       },
                       {"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}},
        ActivationCase{"InactiveChildStaysQuietWhenParentToggles",
                       [](World& w, Log& log) {
                           Object* p = w.CreateObject("p");
                           Object* c = w.CreateObject("c", p);
                           c->AddComponent<Recorder>(log, "c");
                           // The child's own switch is now off, so its one OnDisable comes from
                           // this line. Toggling the parent adds no entries, and with the parent
                           // active again the child still counts as inactive in the hierarchy.
                           c->SetActive(false);
                           p->SetActive(false);
                           p->SetActive(true);
                           log.push_back(c->activeInHierarchy() ? "active" : "inactive");
                       },
                       {"c:Awake", "c:OnEnable", "c:OnDisable", "inactive"}},
        ActivationCase{"ReparentUnderInactiveParentDisables",
                       [](World& w, Log& log) {
                           Object* p = w.CreateObject("p");
                           p->SetActive(false);
                           Object* c = w.CreateObject("c");
                           c->AddComponent<Recorder>(log, "c");
                           // The child's own switch stays on; it is the inactive parent that makes
                           // it inactive in the hierarchy and so brings OnDisable.
                           c->SetParent(p);
                       },
                       {"c:Awake", "c:OnEnable", "c:OnDisable"}},
        ActivationCase{"ConstructionScopeDefersAwakeUntilFieldsAreSet",
                       [](World& w, Log& log) {
                           // The scope ends when the lambda returns, and only then do Awake and
                           // OnEnable run. That is why "built" is logged first.
                           World::ConstructionScope scope(w);
                           auto* r = w.CreateObject("a")->AddComponent<Recorder>(log, "a");
                           r->setting = "configured";
                           log.push_back("built");
                       },
                       {"built", "a:Awake", "a:OnEnable"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, FrameOrderStartsOnceBeforeFirstUpdate) {
    Log log;  // outlives the runtime, whose teardown still logs
    Runtime runtime;
    runtime.world().CreateObject("a")->AddComponent<Recorder>(log, "a");
    // Drops the Awake and OnEnable that adding the component has logged, leaving only the frames.
    log.clear();
    runtime.Step(0.02);  // exactly one fixed step
    runtime.Step(0.02);
    // Within a frame Update comes before FixedUpdate, and LateUpdate closes it. Start appears
    // once, ahead of the first Update.
    EXPECT_EQ(log, (Log{"a:Start", "a:Update", "a:FixedUpdate", "a:LateUpdate", "a:Update",
                        "a:FixedUpdate", "a:LateUpdate"}));
}

TEST(Lifecycle, ConstructionScopeSeesConfiguredFields) {
    Log log;  // outlives the runtime, whose teardown still logs
    Runtime runtime;
    Recorder* r;
    {
        // The inner block matters: Awake runs as the scope closes, and the check below needs it to
        // have run. Recorder copies setting in Awake, so without the scope it would have seen the
        // field before it was set.
        World::ConstructionScope scope(runtime.world());
        r = runtime.world().CreateObject("a")->AddComponent<Recorder>(log, "a");
        r->setting = "configured";
    }
    EXPECT_EQ(r->seenInAwake, "configured");
}

// Destroys a victim from inside Update and checks what is visible before the frame ends.
class Destroyer : public Component {
public:
    Object* victim = nullptr;
    bool victimStillReadable = false;

protected:
    void Update() override {
        // Acts once per victim: the pointer is cleared after use, since the object is gone once
        // the frame ends and must not be touched in the next one.
        if (!victim) return;
        victim->Destroy();
        victimStillReadable = victim->isDestroyed() && victim->name() == "victim";
        victim = nullptr;
    }
};

TEST(Lifecycle, DestroyDuringUpdateIsDeferredAndTakesChildren) {
    Log log;
    Runtime runtime;
    World& w = runtime.world();
    Object* victim = w.CreateObject("victim");
    victim->SetTag("Target");
    Object* child = w.CreateObject("child", victim);
    victim->AddComponent<Recorder>(log, "v");
    child->AddComponent<Recorder>(log, "c");
    // A raw pointer cannot tell that its object is gone; this reference tests false once it is.
    auto victimRef = victim->Ref();
    auto* destroyer = w.CreateObject("destroyer")->AddComponent<Destroyer>();
    // Gets the Starts out of the way. The destroyer has no victim yet, so this frame destroys
    // nothing.
    runtime.Step(0.0);
    log.clear();
    destroyer->victim = victim;

    runtime.Step(1.0 / 60);
    EXPECT_TRUE(destroyer->victimStillReadable);
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(w.FindWithTag("Target"), nullptr);
    // Only the destroyer's object is left, as the child went with its parent.
    EXPECT_EQ(w.objectCount(), 1u);
    // The victim's own Update ran before the destroyer's (creation order); after the mark
    // nothing of it ran, and children are torn down before their parent.
    EXPECT_EQ(log, (Log{"v:Update", "c:Update", "c:OnDisable", "c:OnDestroy", "v:OnDisable",
                        "v:OnDestroy"}));
}

class DestroyInOnDestroy : public Component {
public:
    Object* other = nullptr;

protected:
    void OnDestroy() override {
        // This call arrives while destroyed objects are already being torn down, so the flush has
        // to take in objects marked while it runs.
        if (other) other->Destroy();
    }
};

TEST(Lifecycle, DestroyFromOnDestroyIsFlushedInTheSameFrame) {
    Runtime runtime;
    World& w = runtime.world();
    Object* a = w.CreateObject("a");
    Object* b = w.CreateObject("b");
    a->AddComponent<DestroyInOnDestroy>()->other = b;
    a->Destroy();
    // One step must remove both: a was marked before the frame, b only during a's teardown.
    runtime.Step(0.0);
    EXPECT_EQ(w.objectCount(), 0u);
}

TEST(Lifecycle, DestroyedComponentLeavesItsObject) {
    Log log;  // outlives the runtime, whose teardown still logs
    Runtime runtime;
    Object* o = runtime.world().CreateObject("o");
    auto* r = o->AddComponent<Recorder>(log, "r");
    // Lookups stop finding the component at once, while the object's component list is checked
    // only after a frame has ended.
    o->DestroyComponent(r);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    runtime.Step(0.0);
    EXPECT_EQ(o->components().size(), 0u);
    // Marked before its first frame, the component goes without ever getting Start or Update.
    EXPECT_EQ(log, (Log{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
}

}  // namespace
}  // namespace engine::test
