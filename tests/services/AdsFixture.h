#pragma once

#include <gtest/gtest.h>

#include "TempDir.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "prefs/MemoryPreferenceStore.h"
#include "services/AdManager.h"
#include "services/AnalyticsService.h"
#include "services/HouseAdNetwork.h"
#include "services/MediationManager.h"

// The facade object with its mediation back end as first child, over a house network with full
// fill, 1 s loads and 5 s rewarded videos; seeded; the log captured.
class AdsFixture : public testing::Test {
 protected:
  AdsFixture()
      : net(engine.AddSystem<engine::HouseAdNetwork>(engine.Log(), engine.GetTime(), engine.Rng(),
                                                     engine::HouseAdSettings{})),
        analytics(engine.AddSystem<engine::AnalyticsService>(engine.Log(), engine.GetTime(),
                                                             dir.Path() / "analytics.jsonl")),
        prefs(engine.Log()) {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    engine.Rng().Seed(3);
    net.Settings().rewardedSeconds = 5.0f;
    auto& root = engine.CreateObject("Ads");
    facade = &root.AddComponent<game::AdManager>();
    auto& child = engine.CreateObject("Mediation", &root);
    child.SetActive(false);
    mediation = &child.AddComponent<game::MediationManager>();
    mediation->network = &net;
    mediation->prefs = &prefs;
    mediation->analytics = &analytics;
    child.SetActive(true);
  }

  // Init, then wait until the first rewarded video has loaded.
  void InitAndLoad() {
    facade->Init();
    engine.StepSeconds(1.2f);
  }

  TempDir dir;
  engine::Engine engine;
  engine::HouseAdNetwork& net;
  engine::AnalyticsService& analytics;
  engine::MemoryPreferenceStore prefs;
  game::AdManager* facade = nullptr;
  game::MediationManager* mediation = nullptr;
};
