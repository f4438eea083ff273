// The rating link and the analytics preparation.
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "prefs/MemoryPreferenceStore.h"
#include "services/AnalyticsService.h"
#include "services/GameServices.h"
#include "services/RecordingAppStore.h"
#include "services/StaticClass.h"

// Checks that the IsRate preference follows the result of opening the page, not the mere attempt.
TEST(RateApp, OpensTheStorePageAndRecordsTheRatingOnlyWhenItOpened) {
  engine::Logger log;
  log.SetEcho(false);
  engine::MemoryPreferenceStore prefs(log);
  engine::RecordingAppStore store(log, "https://store.example/app?id=singback");
  EXPECT_TRUE(game::StaticClass::RateApp(store, prefs));
  EXPECT_EQ(store.Opened(), (std::vector<std::string>{"https://store.example/app?id=singback"}));
  EXPECT_EQ(prefs.GetInt("IsRate"), 1);

  // Fresh preferences, because the first set already holds IsRate from the successful call.
  engine::MemoryPreferenceStore unrated(log);
  engine::RecordingAppStore unset(log, "");
  EXPECT_FALSE(game::StaticClass::RateApp(unset, unrated));
  // The key must be absent altogether, not stored as 0.
  EXPECT_FALSE(unrated.HasKey("IsRate"));
}

// To pass, an address needs the http or https scheme, something after the "://", and no space or
// line break anywhere. A text that begins with dashes fails as it has no scheme; a command-line
// opener could take it for an option.
TEST(RateApp, OnlyPlainWebAddressesAreHandedToTheOpener) {
  const std::pair<const char*, bool> cases[] = {
      {"https://store.example/app", true},
      {"http://store.example", true},
      {"https://", false},
      {"--help", false},
      {"file:///etc/passwd", false},
      {"https://a.example/x y", false},
      {"https://a.example/\n--x", false},
      {"javascript:alert(1)", false},
  };
  for (const auto& [url, ok] : cases) EXPECT_EQ(engine::AppStore::IsOpenableUrl(url), ok) << url;
}

TEST(GameServicesSetup, ReadinessFollowsTheDependencyCheck) {
  // A new engine for each status, so that the error count starts from zero both times.
  for (const auto status :
       {engine::DependencyStatus::Available, engine::DependencyStatus::UnavailableDisabled}) {
    engine::Engine engine;
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    auto& analytics = engine.AddSystem<engine::AnalyticsService>(engine.Log(), engine.GetTime(),
                                                                 std::filesystem::path{});
    // Set before the component exists and the frame runs, so the status is in place when the
    // services check it.
    analytics.SetDependencyStatus(status);
    auto& services = engine.CreateObject("Services").AddComponent<game::GameServices>();
    services.analytics = &analytics;
    engine.Step(0.016f);
    const bool available = status == engine::DependencyStatus::Available;
    EXPECT_EQ(services.IsReady(), available);
    // An unavailable dependency is reported exactly once; an available one leaves no error about
    // analytics.
    EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "analytics"),
              available ? 0 : 1);
  }
}
