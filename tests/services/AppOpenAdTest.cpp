// App-open advertisements (first show, freshness, tiers, the foreground trigger) and the
// collapsible banner's views.
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "services/AppOpenAdLauncher.h"
#include "services/AppOpenAdManager.h"
#include "services/BannerAdManager.h"
#include "services/BannerView.h"
#include "services/HouseDisplayAds.h"

using engine::AppState;
using engine::LogLevel;
using game::AppOpenAdManager;

namespace {
class DisplayAdsTest : public testing::Test {
 protected:
  DisplayAdsTest()
      : display(engine.AddSystem<engine::HouseDisplayAds>(
            engine.Log(), engine.GetTime(), engine.Rng(), engine::HouseAdSettings{})) {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    engine.Rng().Seed(5);
  }
  // The object is inactive while the launcher is added, so displayAds is set before activation
  // starts the launcher's work. Adding it to an active object would let it start without its
  // network.
  game::AppOpenAdLauncher& Launch() {
    auto& obj = engine.CreateObject("AppOpen");
    obj.SetActive(false);
    auto& launcher = obj.AddComponent<game::AppOpenAdLauncher>();
    launcher.displayAds = &display;
    obj.SetActive(true);
    return launcher;
  }
  int Lines(const char* text) { return engine.Log().CountCaptured(text); }

  engine::Engine engine;
  engine::HouseDisplayAds& display;
};
}  // namespace

TEST_F(DisplayAdsTest, TheFirstAdIsShownOnArrivalAndTheForegroundShowsTheNextOnes) {
  Launch();
  AppOpenAdManager& m = *AppOpenAdManager::Instance;
  // Nothing asks for the show here: the first ad opens by itself once its 1 s load is done.
  engine.StepSeconds(1.2f);
  ASSERT_NE(display.Overlay(), nullptr);
  EXPECT_TRUE(m.isShowingAd);
  EXPECT_TRUE(m.showFirstOpen);
  display.CloseOverlay();
  EXPECT_EQ(Lines("Closed app open ad"), 1);
  EXPECT_FALSE(m.isShowingAd);

  engine.StepSeconds(1.2f);  // the next one loads but waits for a return to the foreground
  ASSERT_TRUE(m.IsAdAvailable());
  EXPECT_EQ(display.Overlay(), nullptr);
  // Going to the background must not use up the loaded ad; the return to the foreground shows it.
  display.NotifyAppState(AppState::Background);
  EXPECT_EQ(display.Overlay(), nullptr);
  display.NotifyAppState(AppState::Foreground);
  ASSERT_NE(display.Overlay(), nullptr);
  display.CloseOverlay();
  // Gives another ad time to load, so the silence below comes from the flag and not from an empty
  // slot.
  engine.StepSeconds(1.2f);

  // After any interstitial or rewarded show the launcher's trigger stays silent.
  m.ResumeFromAds = true;
  display.NotifyAppState(AppState::Foreground);
  EXPECT_EQ(display.Overlay(), nullptr);
  // One show on arrival and one on the return to the foreground; the last notification added none.
  EXPECT_EQ(Lines("Displayed app open ad"), 2);
}

TEST_F(DisplayAdsTest, AnAdLoadedFourHoursAgoIsNotShown) {
  double now = 100.0;
  // Freshness is measured on this clock, not on engine time, so the test can jump hours without
  // stepping frames. The lambda holds a reference, so changes to now are seen at once.
  AppOpenAdManager m(display, [&] { return now; });
  m.ConfigOpenApp = false;
  display.Initialize(nullptr);
  m.LoadAd();
  engine.StepSeconds(1.2f);
  ASSERT_NE(m.ad, nullptr);
  // The ad was loaded at 100. At an age of 14399 s it is still good; one second later, at exactly
  // 14400 s, it has expired, so the limit itself is already too old.
  now += 4 * 3600.0 - 1.0;
  EXPECT_TRUE(m.IsAdAvailable());
  now += 1.0;
  EXPECT_FALSE(m.IsAdAvailable());
  m.ShowAdIfAvailable();
  EXPECT_EQ(display.Overlay(), nullptr);
}

TEST_F(DisplayAdsTest, ThreeFailedLoadsStopAtTierOne) {
  display.Settings().fillRate = 0.0f;
  Launch();
  AppOpenAdManager& m = *AppOpenAdManager::Instance;
  // Three 1 s loads are over after about 3 s; the remaining time shows that no fourth attempt
  // follows.
  engine.StepSeconds(10.0f);
  EXPECT_EQ(engine.Log().CountCapturedContaining(LogLevel::Info, "Failed to load the ad."), 3);
  EXPECT_EQ(Lines("Start request Open App Ads Tier 3"), 1);
  EXPECT_EQ(Lines("Failed to load the ad. (reason: no fill), tier 3"), 1);
  // The walk goes down from tier 3 through 2 to 1 and stays there.
  EXPECT_EQ(m.tierIndex, 1);
  m.LoadAd();  // only a new request starts the walk again
  engine.StepSeconds(5.0f);
  // Three more failures, 3 + 3 = 6: the new request went through all the tiers again instead of
  // trying tier 1 alone.
  EXPECT_EQ(engine.Log().CountCapturedContaining(LogLevel::Info, "Failed to load the ad."), 6);
}

TEST_F(DisplayAdsTest, ShowingALoadedBannerReplacesItsViewAndAPendingOneRestarts) {
  game::BannerAdManager banner(display, "unit");
  display.Initialize(nullptr);
  banner.LoadAd();
  EXPECT_EQ(banner.ad->Extras().at("collapsible"), "bottom");
  banner.HideBanner();
  banner.ShowBanner();  // still pending: same view, request restarted, shown again
  EXPECT_EQ(Lines("Creating banner view."), 1);
  EXPECT_EQ(Lines("Loading banner ad."), 2);
  engine.StepSeconds(1.2f);
  EXPECT_TRUE(banner.isLoadedBanner);
  EXPECT_TRUE(banner.ad->OnScreen());
  EXPECT_EQ(Lines("Banner view recorded an impression."), 1);  // the first answer was dropped

  // With the banner already loaded, showing it takes the other path: the old view is destroyed, a
  // second one is created and its load begins.
  banner.ShowBanner();
  EXPECT_EQ(Lines("Destroying banner view."), 1);
  EXPECT_EQ(Lines("Creating banner view."), 2);
  // The flag describes the current view, so it falls back to false until the new load is answered.
  EXPECT_FALSE(banner.isLoadedBanner);
  EXPECT_TRUE(banner.ad->IsLoading());
}

TEST_F(DisplayAdsTest, AFailedBannerLoadAsksAgainAtOnce) {
  display.Settings().fillRate = 0.0f;
  game::BannerAdManager banner(display, "unit");
  display.Initialize(nullptr);
  banner.LoadAd();
  engine.StepSeconds(3.5f);
  EXPECT_EQ(Lines("Loading banner ad."), 4);  // at 0 s and after each failure at 1, 2 and 3 s
  // The retries reuse the first view; a new one per attempt would give four of these lines.
  EXPECT_EQ(Lines("Creating banner view."), 1);
  EXPECT_FALSE(banner.isLoadedBanner);
}
