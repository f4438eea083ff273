// Lifecycle of objects and components: wake / enable / start / disable / destroy orders.
#include <gtest/gtest.h>

#include "ProbeComponent.h"
#include "core/Engine.h"
#include "core/GameObject.h"

using engine::Engine;
using engine::GameObject;
using Journal = std::vector<std::string>;

TEST(Lifecycle, WakeComesBeforeEnableAndStartRunsOnceBeforeFirstUpdate) {
  Journal j;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  auto& probe = engine.CreateObject("a").AddComponent<ProbeComponent>(j);
  EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable"}));
  engine.StepFrames(3);
  EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable", "a:Start"}));
  EXPECT_EQ(probe.updates, 3);
}

TEST(Lifecycle, ComponentOnInactiveObjectWakesOnlyWhenActivated) {
  Journal j;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  GameObject& parent = engine.CreateObject("p");
  parent.SetActive(false);
  GameObject& child = parent.CreateChild("c");
  auto& probe = child.AddComponent<ProbeComponent>(j);
  engine.StepFrames(2);
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(probe.updates, 0);
  parent.SetActive(true);
  EXPECT_EQ(j, (Journal{"c:Awake", "c:OnEnable"}));
}

TEST(Lifecycle, ParentDeactivationDisablesChildrenParentFirstAndReactivationDoesNotWakeAgain) {
  Journal j;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  GameObject& parent = engine.CreateObject("p");
  parent.AddComponent<ProbeComponent>(j);
  parent.CreateChild("c").AddComponent<ProbeComponent>(j);
  j.clear();
  parent.SetActive(false);
  EXPECT_EQ(j, (Journal{"p:OnDisable", "c:OnDisable"}));
  EXPECT_FALSE(parent.Child(0).ActiveInHierarchy());
  EXPECT_TRUE(parent.Child(0).ActiveSelf());
  j.clear();
  parent.SetActive(true);
  EXPECT_EQ(j, (Journal{"p:OnEnable", "c:OnEnable"}));
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrameWithNoUpdateAfterTheCall) {
  Journal j;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  GameObject& a = engine.CreateObject("a");
  auto& probe = a.AddComponent<ProbeComponent>(j);
  engine.Step(0.016f);
  engine.Destroy(a);
  EXPECT_EQ(engine.Find("a"), nullptr);  // a destroyed object is no longer found
  EXPECT_EQ(probe.updates, 1);
  j.clear();
  engine.Step(0.016f);
  EXPECT_EQ(j, (Journal{"a:OnDisable", "a:OnDestroy"}));
  EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST(Lifecycle, DisabledComponentStillWakesButGetsNoEnableStartOrUpdate) {
  Journal j;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  GameObject& a = engine.CreateObject("a");
  a.SetActive(false);
  auto& probe = a.AddComponent<ProbeComponent>(j);
  probe.SetEnabled(false);
  a.SetActive(true);
  engine.StepFrames(2);
  EXPECT_EQ(j, (Journal{"a:Awake"}));
  EXPECT_EQ(probe.updates, 0);
  probe.SetEnabled(true);
  engine.Step(0.016f);
  EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable", "a:Start"}));
}

namespace {
// Spawns and destroys objects from inside its own callbacks.
class Churner : public engine::Component {
 public:
  explicit Churner(Journal& j) : j_(j) {}

 protected:
  void Update() override {
    Engine& e = GetEngine();
    GameObject& spawned = e.CreateObject("spawned");
    spawned.AddComponent<ProbeComponent>(j_);
    e.Destroy(spawned);
    e.Destroy(GetGameObject());
    GetGameObject().SetActive(false);
  }

 private:
  Journal& j_;
};
}  // namespace

TEST(Lifecycle, CreatingDeactivatingAndDestroyingInsideCallbacksIsSafe) {
  Journal j;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  engine.CreateObject("churner").AddComponent<Churner>(j);
  for (int i = 0; i < 3; ++i) engine.CreateObject("x").AddComponent<ProbeComponent>(j);
  engine.StepFrames(3);
  EXPECT_EQ(engine.ObjectCount(), 3u);
  EXPECT_EQ(std::count(j.begin(), j.end(), "spawned:OnDestroy"), 1);
}

TEST(Lifecycle, ChildrenKeepOrderAndMoveToLastSibling) {
  Engine engine;
  GameObject& p = engine.CreateObject("p");
  p.CreateChild("a");
  p.CreateChild("b");
  p.CreateChild("c");
  p.Child(0).SetAsLastSibling();
  EXPECT_EQ(p.Child(0).Name(), "b");
  EXPECT_EQ(p.Child(2).Name(), "a");
  EXPECT_EQ(p.Find("a")->SiblingIndex(), 2);
}

TEST(Lifecycle, ReparentingIntoAnInactiveParentDisables) {
  Journal j;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  GameObject& hidden = engine.CreateObject("hidden");
  hidden.SetActive(false);
  GameObject& a = engine.CreateObject("a");
  a.AddComponent<ProbeComponent>(j);
  j.clear();
  a.SetParent(&hidden);
  EXPECT_EQ(j, (Journal{"a:OnDisable"}));
  EXPECT_EQ(hidden.Find("a"), &a);
}

TEST(Transform, WorldPositionFollowsParentRotationAndScale) {
  Engine engine;
  GameObject& p = engine.CreateObject("p");
  p.localPosition = {10, 0, 0};
  p.localRotation = 90;
  p.localScale = {2, 2, 1};
  GameObject& c = p.CreateChild("c");
  c.localPosition = {1, 0, 0};
  const auto w = c.Position();
  EXPECT_NEAR(w.x, 10.0f, 1e-5);
  EXPECT_NEAR(w.y, 2.0f, 1e-5);
  c.SetPosition({0, 0, 0});
  EXPECT_NEAR(c.Position().x, 0.0f, 1e-5);
  EXPECT_NEAR(c.Position().y, 0.0f, 1e-5);
}
