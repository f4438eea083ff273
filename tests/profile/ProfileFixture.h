#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../assets/TempContent.h"
#include "assets/AssetDatabase.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "prefs/MemoryPreferenceStore.h"
#include "profile/DataManager.h"
#include "profile/DateTime.h"

// A profile on an in-memory store and a content folder of the test's own, with a clock the test
// sets and a loop stepped by hand. Nothing starts until Begin(), so a test can lay out content
// and seed the store first.
class ProfileFixture : public ::testing::Test {
 protected:
  ProfileFixture() {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    engine.Rng().Seed(7);
    assets = &engine.AddSystem<engine::AssetDatabase>(engine.Log(), content.Root());
  }

  // Creates the profile and runs its start (which starts loading the containers).
  game::DataManager& Begin() {
    auto& object = engine.CreateObject("DataManager");
    profile = &object.AddComponent<game::DataManager>();
    profile->prefs = &store;
    profile->assets = assets;
    profile->now = [this] { return clock; };
    engine.StepFrames(1);
    return *profile;
  }
  // Steps until the containers are loaded (a few frames: one per container).
  void LoadAll() {
    for (int i = 0; i < 20 && !profile->isDataLoaded; ++i) engine.StepFrames(1);
    ASSERT_TRUE(profile->isDataLoaded);
  }

  static game::DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *game::DateTime::FromParts(y, mo, d, h, mi, s, 0, game::DateTimeKind::Local);
  }

  engine::Engine engine;
  engine::MemoryPreferenceStore store{engine.Log()};
  TempContent content;
  engine::AssetDatabase* assets = nullptr;
  game::DateTime clock = Local(2024, 3, 10, 12, 0, 0);
  game::DataManager* profile = nullptr;
};
