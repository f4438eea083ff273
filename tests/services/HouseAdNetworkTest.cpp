// The house mediation network: fill rate, load delays, the rewarded countdown and its reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "services/HouseAdListener.h"
#include "services/HouseAdNetwork.h"

using engine::AdOverlay;
using engine::Engine;
using engine::HouseAdNetwork;

namespace {
// Writes the network's callbacks down as short texts in the order they arrive, so a test can count
// one kind or compare whole sequences.
struct Recorder : engine::HouseAdListener {
  std::vector<std::string> events;
  void OnInitialised() override { events.push_back("init"); }
  void OnInterstitialReady() override { events.push_back("interstitial ready"); }
  void OnInterstitialLoadFailed(const std::string&) override { events.push_back("i failed"); }
  void OnInterstitialClosed() override { events.push_back("i closed"); }
  void OnRewardedAvailabilityChanged(bool a) override { events.push_back(a ? "rv on" : "rv off"); }
  void OnRewardedLoadFailed(const std::string&) override { events.push_back("rv failed"); }
  void OnRewardedShowFailed(const std::string&) override { events.push_back("rv show failed"); }
  void OnRewardedRewarded(const std::string& p) override { events.push_back("reward " + p); }
  void OnRewardedClosed() override { events.push_back("rv closed"); }
  void OnImpression(const engine::AdImpression& imp) override {
    events.push_back("impression " + imp.adUnit);
    // An impression without revenue is stored as -1, so a check for more than 0 fails both for a
    // missing amount and for no impression at all.
    revenue = imp.revenue.value_or(-1.0);
  }
  int Count(const std::string& e) const {
    return static_cast<int>(std::count(events.begin(), events.end(), e));
  }
  double revenue = 0.0;
};

class HouseAdNetworkTest : public testing::Test {
 protected:
  HouseAdNetworkTest()
      : net(engine.AddSystem<HouseAdNetwork>(engine.Log(), engine.GetTime(), engine.Rng(),
                                             engine::HouseAdSettings{})) {
    engine.Log().SetEcho(false);
    engine.Rng().Seed(7);
    net.Settings().rewardedSeconds = 5.0f;
    net.SetListener(&rec);
  }
  Engine engine;
  HouseAdNetwork& net;
  Recorder rec;
};
}  // namespace

TEST_F(HouseAdNetworkTest, FillRateZeroNeverHasAVideoAndKeepsRetrying) {
  net.Settings().fillRate = 0.0f;
  net.Init("", false);
  net.LoadInterstitial();
  engine.StepSeconds(30.0f);
  EXPECT_FALSE(net.IsRewardedVideoAvailable());
  EXPECT_FALSE(net.IsInterstitialReady());
  // A load takes 1 s and the next begins 10 s after a failure, so failures lie 11 s apart; the
  // fourth would come at 34 s, after the 30 s run.
  EXPECT_EQ(rec.Count("rv failed"), 3);  // at 1 s, 12 s and 23 s
  // Showing without a video opens nothing but does tell the listener, so a caller waiting for an
  // answer gets one.
  net.ShowRewardedVideo("x2Btn");
  EXPECT_EQ(net.Overlay(), nullptr);
  EXPECT_EQ(rec.Count("rv show failed"), 1);
}

TEST_F(HouseAdNetworkTest, PartialFillIsRepeatableWithTheSameSeed) {
  // Each run has its own engine and generator, so no random draws carry over from one run to the
  // next.
  auto run = [](std::uint64_t seed) {
    Engine e;
    e.Log().SetEcho(false);
    e.Rng().Seed(seed);
    auto& n = e.AddSystem<HouseAdNetwork>(e.Log(), e.GetTime(), e.Rng(), engine::HouseAdSettings{});
    n.Settings().fillRate = 0.5f;
    Recorder r;
    n.SetListener(&r);
    n.Init("", true);
    for (int i = 0; i < 20; ++i) {
      n.LoadInterstitial();
      e.StepSeconds(1.1f);
      if (n.IsInterstitialReady()) {
        // Showing uses the ad up, so the next round depends on a new load and a new draw; without
        // this an old ad would count as ready again.
        n.ShowInterstitial("p");
        n.CloseOverlay();
      }
    }
    return r.events;
  };
  const auto a = run(11);
  // Compares every event in order, including the rewarded video's, not just the number of filled
  // loads.
  EXPECT_EQ(a, run(11));
  const auto filled = std::count(a.begin(), a.end(), "interstitial ready");
  // At half fill about 10 of the 20 loads succeed. The bounds accept 4 to 16, and the fixed seed
  // keeps the result the same from run to run.
  EXPECT_GT(filled, 3);
  EXPECT_LT(filled, 17);
}

TEST_F(HouseAdNetworkTest, RewardedCountdownRewardsOnceAtItsEndAndClosingEarlyEarnsNothing) {
  net.Init("key", true);
  engine.StepSeconds(1.2f);
  ASSERT_TRUE(net.IsRewardedVideoAvailable());

  net.ShowRewardedVideo("early");
  ASSERT_NE(net.Overlay(), nullptr);
  EXPECT_EQ(net.Overlay()->CountdownText(), "Reward in 5");
  EXPECT_EQ(net.Overlay()->ConsentText(), "Personalised ads");
  // 0.1 s is left, which rounds up to 1: the text does not reach zero before the reward is earned.
  engine.StepSeconds(4.9f);
  EXPECT_EQ(net.Overlay()->CountdownText(), "Reward in 1");
  net.CloseOverlay();
  // Closing 0.1 s before the end is still early: the close is reported, the reward is not.
  EXPECT_EQ(rec.Count("reward early"), 0);
  EXPECT_EQ(rec.Count("rv closed"), 1);

  engine.StepSeconds(1.2f);  // the next video loads by itself after a close
  ASSERT_TRUE(net.IsRewardedVideoAvailable());
  net.ShowRewardedVideo("full");
  EXPECT_GT(rec.revenue, 0.0);
  engine.SetTimeScale(0.0f);  // a paused game does not stop a real-time countdown
  // 5.1 s of real time passes the 5 s countdown although the time scale is 0.
  engine.StepSeconds(5.1f);
  EXPECT_EQ(rec.Count("reward full"), 1);
  EXPECT_EQ(net.Overlay()->CountdownText(), "Reward earned");
  // The ad stays open after the reward until it is closed; neither the extra time nor the close
  // may pay a second time.
  engine.StepSeconds(3.0f);
  net.CloseOverlay();
  EXPECT_EQ(rec.Count("reward full"), 1);
  EXPECT_EQ(net.Overlay(), nullptr);
}

TEST_F(HouseAdNetworkTest, AppPauseHoldsTheCountdown) {
  net.Init("", false);
  engine.StepSeconds(1.2f);
  net.ShowRewardedVideo("p");
  net.SetPaused(true);
  // Twice the length of the video, so a countdown that ran on during the pause would have paid by
  // now.
  engine.StepSeconds(10.0f);
  EXPECT_EQ(rec.Count("reward p"), 0);
  net.SetPaused(false);
  // The pause began right after the show, so nearly the full 5 s are still to run once it ends.
  engine.StepSeconds(5.1f);
  EXPECT_EQ(rec.Count("reward p"), 1);
}

TEST_F(HouseAdNetworkTest, InterstitialClosesAtOnceAndLoadsFailBeforeInit) {
  // A request before Init is not dropped silently: it ends in a load failure the listener hears
  // about.
  net.LoadInterstitial();
  engine.StepSeconds(1.2f);
  EXPECT_EQ(rec.Count("i failed"), 1);

  net.Init("", false);
  // Unlike the rewarded video, which loads by itself after Init, the interstitial has to be asked
  // for.
  net.LoadInterstitial();
  engine.StepSeconds(1.2f);
  ASSERT_TRUE(net.IsInterstitialReady());
  net.ShowInterstitial("Win game");
  ASSERT_NE(net.Overlay(), nullptr);
  EXPECT_EQ(net.Overlay()->GetKind(), AdOverlay::Kind::Interstitial);
  EXPECT_EQ(net.Overlay()->CountdownText(), "");
  EXPECT_FALSE(net.IsInterstitialReady());  // a shown ad is used up
  net.CloseOverlay();
  EXPECT_EQ(rec.Count("i closed"), 1);
  EXPECT_EQ(rec.Count("impression interstitial"), 1);
}

TEST_F(HouseAdNetworkTest, BannerIsOnScreenOnlyWhenLoadedAndDisplayed) {
  net.Init("", false);
  // Displaying before loading is allowed: the wish is kept and the banner appears as soon as its
  // load is done.
  net.DisplayBanner();
  net.LoadBanner();
  EXPECT_FALSE(net.IsBannerOnScreen());
  engine.StepSeconds(1.2f);
  EXPECT_TRUE(net.IsBannerOnScreen());
  net.HideBanner();
  EXPECT_FALSE(net.IsBannerOnScreen());
  // Hiding takes the banner off the screen but keeps it loaded, so these two states must be
  // tracked apart.
  EXPECT_TRUE(net.IsBannerLoaded());
}
