// Lifecycle of objects and components: wake / enable / start / disable / destroy orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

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

namespace {
// Runs a hook from its Start (to change other components while Starts go out).
class StartHook : public engine::Component {
 public:
  std::function<void()> onStart;

 protected:
  void Start() override {
    if (onStart) onStart();
  }
};

Journal Starts(const Journal& j) {
  Journal out;
  std::copy_if(j.begin(), j.end(), std::back_inserter(out),
               [](const std::string& s) { return s.ends_with(":Start"); });
  return out;
}
}  // namespace

// Two components enabled before the first frame; what happens to "a" before that frame (and
// between the first and the second) decides when it starts.
TEST(Lifecycle, StartRunsOnceForComponentsEnabledWhenItsTurnComesInTheOrderTheyWereEnabled) {
  struct Case {
    const char* name;
    std::function<void(ProbeComponent& a, Engine& engine)> beforeFirst;
    Journal firstFrame;
    std::function<void(ProbeComponent& a)> beforeSecond;
    Journal secondFrame;
  };
  const std::vector<Case> cases{
      {"untouched: creation order", [](auto&, auto&) {}, {"a:Start", "b:Start"}, nullptr, {}},
      {"disabled: waits until enabled again",
       [](auto& a, auto&) { a.SetEnabled(false); },
       {"b:Start"},
       [](auto& a) { a.SetEnabled(true); },
       {"a:Start"}},
      {"disabled and enabled again: queues behind b",
       [](auto& a, auto&) {
         a.SetEnabled(false);
         a.SetEnabled(true);
       },
       {"b:Start", "a:Start"},
       nullptr,
       {}},
      {"object deactivated: starts once activated",
       [](auto& a, auto&) { a.GetGameObject().SetActive(false); },
       {"b:Start"},
       [](auto& a) { a.GetGameObject().SetActive(true); },
       {"a:Start"}},
      {"disabled twice over: still one Start",
       [](auto& a, auto&) {
         a.SetEnabled(false);
         a.GetGameObject().SetActive(false);
         a.SetEnabled(true);
       },
       {"b:Start"},
       [](auto& a) { a.GetGameObject().SetActive(true); },
       {"a:Start"}},
      {"destroyed: never starts",
       [](auto& a, auto& engine) { engine.Destroy(a); },
       {"b:Start"},
       nullptr,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    auto& a = engine.CreateObject("a").AddComponent<ProbeComponent>(j);
    auto& b = engine.CreateObject("b").AddComponent<ProbeComponent>(j);
    c.beforeFirst(a, engine);
    engine.Step(0.02f);
    EXPECT_EQ(Starts(j), c.firstFrame);
    EXPECT_EQ(b.updates, 1);
    j.clear();
    if (c.beforeSecond) c.beforeSecond(a);
    engine.StepFrames(2, 0.02f);
    EXPECT_EQ(Starts(j), c.secondFrame);
    if (c.beforeSecond) {
      EXPECT_EQ(a.updates, 2) << "starts before its first update";
    }
  }
}

TEST(Lifecycle, AStartThatDisablesAComponentStillQueuedKeepsItFromStartingUntilEnabled) {
  Journal j;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  auto& first = engine.CreateObject("first").AddComponent<StartHook>();
  auto& later = engine.CreateObject("later").AddComponent<ProbeComponent>(j);
  GameObject& spawned = engine.CreateObject("spawned");
  spawned.SetActive(false);
  auto& fresh = spawned.AddComponent<ProbeComponent>(j);
  first.onStart = [&] {
    later.SetEnabled(false);
    spawned.SetActive(true);  // enabled during the pass: starts in it
  };
  engine.Step(0.02f);
  EXPECT_EQ(Starts(j), Journal{"spawned:Start"});
  EXPECT_EQ(fresh.updates, 1);
  EXPECT_EQ(later.updates, 0);
  j.clear();
  later.SetEnabled(true);
  engine.Step(0.02f);
  EXPECT_EQ(Starts(j), Journal{"later:Start"});
  EXPECT_EQ(later.updates, 1);
}

namespace {
// Notes each frame update in the journal and runs a hook from it.
class UpdateHook : public engine::Component {
 public:
  UpdateHook(Journal& j, std::string name) : j_(j), name_(std::move(name)) {}
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    j_.push_back(name_);
    if (onUpdate) onUpdate();
  }

 private:
  Journal& j_;
  std::string name_;
};
}  // namespace

// The loop walks only the components that run; an Update that switches others on or off while
// the walk is under way must still leave each one called at most once, in creation order, and
// only if it runs when its turn comes.
TEST(Lifecycle, AnUpdateSwitchingOthersOnAndOffKeepsTheFrameInCreationOrder) {
  Journal j;
  Engine engine;
  std::vector<UpdateHook*> c;
  for (const char* name : {"a", "b", "c", "d", "e", "f"})
    c.push_back(&engine.CreateObject(name).AddComponent<UpdateHook>(j, name));
  engine.Step(1.0f / 60.0f);
  c[1]->SetEnabled(false);  // b and e sit out the next frame unless switched back on in time
  c[4]->GetGameObject().SetActive(false);
  j.clear();
  GameObject* spawned = nullptr;
  c[2]->onUpdate = [&] {
    c[1]->SetEnabled(true);                 // behind the walk: next frame
    c[3]->SetEnabled(false);                // ahead: skipped now
    c[4]->GetGameObject().SetActive(true);  // ahead: runs now
    c[2]->SetEnabled(false);                // itself: already called
    c[2]->SetEnabled(true);
    spawned = &engine.CreateObject("g");
    spawned->AddComponent<UpdateHook>(j, "g");  // starts before its first update, next frame
  };
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(j, (Journal{"a", "c", "e", "f"}));
  c[2]->onUpdate = nullptr;
  c[3]->SetEnabled(true);
  j.clear();
  engine.Step(1.0f / 60.0f);
  EXPECT_EQ(j, (Journal{"a", "b", "c", "d", "e", "f", "g"}));
}

// A pass that shares parents' frames (one stamp) must see what the chain walk sees, and a later
// stamp must see objects that moved since.
TEST(Transform, FramesSharedForOneStampMatchTheWalkUpTheParents) {
  Engine engine;
  GameObject& root = engine.CreateObject("root");
  root.localPosition = {300, -40, 2};
  root.localRotation = 30;
  root.localScale = {2, 0.5f, 1};
  GameObject& mid = root.CreateChild("mid");
  mid.localPosition = {-12, 7, 1};
  mid.localRotation = -75;
  mid.localScale = {-1, 3, 2};
  GameObject& leaf = mid.CreateChild("leaf");
  leaf.localPosition = {5, 9, 0};
  leaf.localRotation = 90;
  const auto expectSame = [&](std::uint64_t stamp) {
    for (const engine::Vec3 local : {engine::Vec3{0, 0, 0}, engine::Vec3{4, -6, 1}}) {
      const GameObject::Pose walked = leaf.WorldPose(local);
      const GameObject::Pose shared = leaf.WorldPoseAt(local, stamp);
      EXPECT_NEAR(shared.point.x, walked.point.x, 1e-3);
      EXPECT_NEAR(shared.point.y, walked.point.y, 1e-3);
      EXPECT_NEAR(shared.point.z, walked.point.z, 1e-4);
      EXPECT_FLOAT_EQ(shared.rotation, walked.rotation);
      EXPECT_EQ(shared.scale, walked.scale);
    }
  };
  expectSame(engine.NewFrameStamp());
  mid.localPosition.x += 50;
  root.localRotation = 180;
  expectSame(engine.NewFrameStamp());
}
