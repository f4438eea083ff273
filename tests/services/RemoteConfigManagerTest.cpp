// Remote values reach the game's fields only after the start-up delay, or never.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TempDir.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "services/RemoteConfigManager.h"
#include "services/RemoteConfigService.h"

using engine::LogLevel;
using game::RemoteConfigManager;

namespace {
// Each test gets its own engine, capture log and folder, so a warning or error count covers that
// one test.
class RemoteConfigManagerTest : public testing::Test {
 protected:
  RemoteConfigManagerTest()
      : service(engine.AddSystem<engine::RemoteConfigService>(
            engine.Log(), engine.GetTime(),
            engine::RemoteConfigSettings{dir.Path() / "remote.json", 0.5f})) {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
  }
  // The service pointer is filled in after AddComponent returns, so the component has no service
  // until this helper is done. Tests set other starting fields on the returned reference before
  // they step the engine.
  RemoteConfigManager& Manager(const char* name = "RemoteConfig") {
    auto& obj = engine.CreateObject(name);
    auto& m = obj.AddComponent<RemoteConfigManager>();
    m.service = &service;
    return m;
  }
  // Declaration order is construction order: the service's initialiser reads both dir and engine,
  // so they must stay above it. Destruction runs the other way, so the engine goes before its
  // folder is deleted.
  TempDir dir;
  engine::Engine engine;
  engine::RemoteConfigService& service;
};
}  // namespace

TEST_F(RemoteConfigManagerTest, RemoteValuesReplaceTheStartingOnesOnlyAfterTheDelay) {
  dir.Write("remote.json",
            R"({"bg_sound_index": 2.9, "is_alphabet": true, "start_song_full_show": true,
                "full_capping_time": 30})");
  RemoteConfigManager& m = Manager();
  engine.SetTimeScale(0.0f);  // the delay is real time
  // The fetch alone takes 0.5 s here. At 6.4 s the fields must still hold their starting values,
  // and at 6.6 s they must have changed, so the whole wait ends between the two.
  engine.StepSeconds(6.4f);
  EXPECT_EQ(m.bgSoundIndex, 1);
  EXPECT_FALSE(m.isStartSongFullShow);
  EXPECT_FALSE(m.IsFetchComplete);
  engine.StepSeconds(0.2f);
  EXPECT_TRUE(m.IsFetchComplete);
  // The file says 2.9 and the field is an int: the fraction is dropped, not rounded to 3.
  EXPECT_EQ(m.bgSoundIndex, 2);
  EXPECT_TRUE(m.isAlphabet);
  EXPECT_TRUE(m.isStartSongFullShow);
  EXPECT_FLOAT_EQ(m.fullCappingTime, 30.0f);
  EXPECT_EQ(RemoteConfigManager::Ins, &m);
}

TEST_F(RemoteConfigManagerTest, AMalformedFileLeavesTheDefaultsWithAWarning) {
  dir.Write("remote.json", R"({"bg_sound_index": )");
  RemoteConfigManager& m = Manager();
  m.bgSoundIndex = 3;  // a starting value set with the component is the registered default
  engine.StepSeconds(7.0f);
  EXPECT_TRUE(m.IsFetchComplete);
  EXPECT_EQ(m.bgSoundIndex, 3);
  EXPECT_FALSE(m.isStartSongFullShow);
  EXPECT_EQ(engine.Log().CountCapturedContaining(LogLevel::Warning, "remote.json"), 1);
}

TEST_F(RemoteConfigManagerTest, AnUnavailableServiceKeepsTheStartingValuesForTheProcess) {
  dir.Write("remote.json", R"({"start_song_full_show": true})");
  // The status is set before the component exists, so its first look at the service already finds
  // it unavailable.
  service.SetDependencyStatus(engine::DependencyStatus::UnavailableMissing);
  RemoteConfigManager& m = Manager();
  // Twenty seconds is far beyond the 6.6 s in which a working service delivers, so an unchanged
  // field means no delivery rather than a late one.
  engine.StepSeconds(20.0f);
  EXPECT_FALSE(m.isStartSongFullShow);
  EXPECT_FALSE(m.IsFetchComplete);
  EXPECT_EQ(engine.Log().CountCapturedContaining(LogLevel::Error, "UnavailableMissing"), 1);
}

TEST_F(RemoteConfigManagerTest, ASecondComponentDestroysItsOwnRootObject) {
  RemoteConfigManager& first = Manager();
  // One frame lets the first component register itself as Ins before the second one is created.
  engine.Step(0.016f);
  auto& root = engine.CreateObject("Reloaded start-up");
  // The component sits on a child, so the check on the parent's name shows that the whole tree
  // goes, not just the object that holds the component.
  auto& child = engine.CreateObject("Config", &root);
  child.AddComponent<RemoteConfigManager>().service = &service;
  engine.StepFrames(2);
  EXPECT_EQ(engine.Find("Reloaded start-up"), nullptr);
  EXPECT_EQ(RemoteConfigManager::Ins, &first);
}

TEST(RemoteConfigManagerValues, MenuTrackIndexTruncatesTowardsZeroWithinInt) {
  // Converting a double outside the range of int is undefined in C++, so 1e20 has to be clamped to
  // kMax and NaN needs a value of its own, 0.
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const std::pair<double, int> cases[] = {{2.9, 2},     {-1.0, -1},    {-2.9, -2},
                                          {1e20, kMax}, {-1e20, kMin}, {std::nan(""), 0}};
  for (const auto& [value, index] : cases) {
    EXPECT_EQ(RemoteConfigManager::TruncateToInt(value), index) << value;
  }
}
