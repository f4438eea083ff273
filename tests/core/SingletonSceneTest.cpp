// Singleton instances and scene loads.
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/Singleton.h"

using engine::Engine;

namespace {
// The base takes the derived type as its parameter, so Profile::Ins and Router::Ins are separate
// pointers.
struct Profile : engine::Singleton<Profile> {
  int loads = 0;
};
struct Router : engine::Singleton<Router> {
  // Set in the constructor, so the flag already holds when the component wakes.
  Router() { needDontDestroy = true; }
};
}  // namespace

TEST(Singleton, SetAtWakeReplacedByALaterInstanceAndClearedOnDestroy) {
  Engine engine;
  engine::GameObject& hidden = engine.CreateObject("first");
  // Must come before AddComponent: on an active object the component registers during the add, as
  // the second one does below.
  hidden.SetActive(false);
  auto& first = hidden.AddComponent<Profile>();
  EXPECT_EQ(Profile::Ins, nullptr);  // no lazy creation, nothing until active
  hidden.SetActive(true);
  EXPECT_EQ(Profile::Ins, &first);
  auto& second = engine.CreateObject("second").AddComponent<Profile>();
  EXPECT_EQ(Profile::Ins, &second);
  engine.Destroy(first.GetGameObject());
  // Ins is read only after a frame step, so the test holds whether Destroy acts at once or later.
  engine.Step(0.016f);
  EXPECT_EQ(Profile::Ins, &second);  // destroying the replaced one leaves the newer in place
  engine.Destroy(second.GetGameObject());
  engine.Step(0.016f);
  EXPECT_EQ(Profile::Ins, nullptr);
}

TEST(Scene, AsyncLoadReplacesTheSceneKeepsDontDestroyObjectsAndReportsOnALaterFrame) {
  Engine engine;
  engine.RegisterScene("Start", [](Engine& e) {
    e.CreateObject("splash");
    e.CreateObject("router").AddComponent<Router>();
  });
  engine.RegisterScene("SampleScene", [](Engine& e) { e.CreateObject("home"); });
  engine.LoadScene("Start");
  engine.Step(0.016f);
  ASSERT_NE(engine.Find("splash"), nullptr);
  // Kept to compare after the load: the same address shows that this instance survived, since
  // SampleScene builds no router.
  Router* router = Router::Ins;
  ASSERT_NE(router, nullptr);

  auto op = engine.LoadSceneAsync("SampleScene");
  bool reported = false;
  op->completed.push_back([&] { reported = true; });
  // The first step already swaps the scene while done stays false; the second sets done and runs
  // the callback.
  engine.Step(0.016f);
  EXPECT_EQ(engine.CurrentScene().Name(), "SampleScene");
  EXPECT_FALSE(op->done);
  engine.Step(0.016f);
  EXPECT_TRUE(op->done);
  EXPECT_TRUE(reported);
  EXPECT_EQ(engine.Find("splash"), nullptr);
  EXPECT_NE(engine.Find("home"), nullptr);
  EXPECT_EQ(Router::Ins, router);
  EXPECT_NE(engine.Find("router"), nullptr);
}

TEST(Scene, LoadingAnUnknownSceneLogsAnError) {
  Engine engine;
  engine.Log().SetEcho(false);
  engine.Log().StartCapture();
  engine.LoadScene("Nowhere");
  // Exactly one: an error logged twice fails too.
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "Nowhere"), 1);
}
