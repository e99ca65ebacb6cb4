/*
 * Drives nodes, components, routines and scene loading through a simulated app and checks the
 * order and timing of what happens. Probe writes its lifecycle calls into a shared trace string,
 * which a test has to clear before it builds anything. StepCounter sets fixed steps against
 * updates, so a test can tell game time, which can be stopped, from frames, which go on.
 */
#include "engine/scene/scene.h"

#include "support/near.h"
#include "support/test_app.h"

namespace mt {
namespace {

std::string trace;

class Probe : public Component {
public:
    std::string mark = "unset";
    // Empty by default, so that Update can call it in a test that sets nothing.
    std::function<void()> onUpdate = [] {};

private:
    void OnEnable() override { trace += "enable "; }
    void Start() override { trace += "start:" + mark + ' '; }
    void Update() override {
        trace += "update ";
        onUpdate();
    }
    void OnDisable() override { trace += "disable "; }
    void OnDestroy() override { trace += "destroy "; }
};

class StepCounter : public Component {
public:
    int fixedSteps = 0, updates = 0;

private:
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { ++updates; }
};

Routine Count(int& count, int times) {
    for (int i = 0; i < times; ++i) {
        ++count;
        co_await Seconds(1);
    }
}

// The second count starts the moment the first one ends, so counts fall at 0, 1 and 2 seconds.
Routine CountTwice(int& count) {
    co_await Count(count, 2);
    co_await Count(count, 100);
}

}  // namespace

TEST(Scene, AComponentIsEnabledAtOnceStartsLateAndStaysReadableUntilTheFrameEnds) {
    TestApp app;
    trace.clear();
    Node& parent = Node::Create("parent", {1, 0, 0});
    const Ref<Probe> probe = parent.AddChild("child", {0, 2, 0}).Add<Probe>();
    EXPECT_EQ(trace, "enable ");
    probe->mark = "set";
    // Destroying the node inside Update takes it from its parent at once, yet the component
    // answers until the frame ends, still at (1, 0, 0) + (0, 2, 0).
    probe->onUpdate = [&] {
        probe->Owner().Destroy();
        EXPECT_EQ(parent.ChildCount(), 0);
        EXPECT_TRUE(probe && probe->IsDestroyed());
        EXPECT_TRUE(Near(probe->Position(), {1, 2, 0}));
    };
    app.Step(2);
    EXPECT_EQ(trace, "enable start:set update disable destroy ");
    EXPECT_FALSE(probe);
}

TEST(Scene, AnInactiveAncestorPutsOffTheStartAndARemovedComponentLeavesItsNode) {
    TestApp app;
    trace.clear();
    Node& parent = Node::Create("parent");
    Node& child = parent.AddChild("child");
    child.Add<Probe>().DestroyAfter(0.03f);
    parent.SetActive(false);
    app.Step();
    parent.SetActive(true);
    app.Step(3);
    EXPECT_EQ(trace, "enable disable enable start:unset update disable destroy ");
    EXPECT_EQ(child.Get<Probe>(), nullptr);
}

TEST(Scene, ChildrenInheritStretchAtOnceAndReparentingKeepsEitherPose) {
    Node& parent = Node::Create("parent", {10, 0, 0}, YawRotation(90));
    Node& child = parent.AddChild("child", {0, 0, 1});
    EXPECT_TRUE(Near(child.Position(), {11, 0, 0}));
    // The parent's yaw turns local z into world x, so a stretch of 3 along z moves the child from
    // 10 + 1 to 10 + 3.
    parent.SetLocalScale({1, 2, 3});
    EXPECT_TRUE(Near(child.Position(), {13, 0, 0}));

    child.SetParent(nullptr, Keep::WorldPose);
    EXPECT_TRUE(Near(child.LocalPosition(), {13, 0, 0}));
    EXPECT_TRUE(Near(child.LocalScale(), {1, 2, 3}));
    EXPECT_NEAR(child.Yaw(), 90, 1e-3);
    child.SetParent(&parent, Keep::LocalPose);
    EXPECT_TRUE(Near(child.Position(), {10, 0, -13}));
}

TEST(Scene, RoutinesRunToTheirFirstWaitNestWaitInGameTimeAndDieWithTheirComponent) {
    TestApp app;
    int count = 0;
    StepCounter& owner = Node::Create("owner").Add<StepCounter>();
    owner.Run(CountTwice(count));
    EXPECT_EQ(count, 1);
    app.RunFor(2);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(owner.fixedSteps, 100);

    Clock::SetTimeScale(0);
    app.RunFor(2);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(owner.fixedSteps, 100);
    EXPECT_EQ(owner.updates, 200);

    Clock::SetTimeScale(1);
    // The next count is due a full second of game time from here, so an owner gone after half a
    // second leaves it at 3.
    owner.After(0.5f, [&] { owner.Owner().Destroy(); });
    app.RunFor(3);
    EXPECT_EQ(count, 3);
}

TEST(Scene, ALoadWaitsForTheFramesEndAndClearsAllButWhatIsKept) {
    TestApp app;
    const Ref<Node> old = Node::Create("old");
    const Ref<Node> kept = old->AddChild("kept");
    kept->KeepAcrossScenes();
    // The builder must run after the old node is gone, or the new node gets the other name and the
    // search below finds nothing.
    Scene::Define("next", [&] { Node::Create(old ? "too early" : "new"); });
    Scene::Load("next");
    EXPECT_TRUE(old);
    app.Step();
    EXPECT_TRUE(kept);
    EXPECT_NE(Scene::Find("new"), nullptr);
}

}  // namespace mt
