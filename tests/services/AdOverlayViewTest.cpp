// The full-screen ad's view and the no-ads notice, driven through their buttons.
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "services/AdOverlayView.h"
#include "services/HouseAdNetwork.h"
#include "services/NoAds.h"
#include "ui/Button.h"
#include "ui/Text.h"

// Builds the view by hand and leads one rewarded ad from load to close, checking the panel before,
// during and after.
TEST(AdOverlayView, ShowsTheCountdownAndConsentAndClosesFromItsButton) {
  engine::Engine engine;
  engine.Log().SetEcho(false);
  auto& net = engine.AddSystem<engine::HouseAdNetwork>(engine.Log(), engine.GetTime(), engine.Rng(),
                                                       engine::HouseAdSettings{});
  net.Settings().rewardedSeconds = 3.0f;
  auto& root = engine.CreateObject("Overlay");
  auto& panel = engine.CreateObject("Panel", &root);
  auto& countdown = engine.CreateObject("Countdown", &panel).AddComponent<engine::Text>();
  auto& consent = engine.CreateObject("Consent", &panel).AddComponent<engine::Text>();
  auto& close = engine.CreateObject("Close", &panel).AddComponent<engine::Button>();
  auto& view = root.AddComponent<engine::AdOverlayView>();
  view.mediation = &net;
  view.panel = &panel;
  view.countdown = &countdown;
  view.consent = &consent;
  view.closeButton = &close;
  // A frame with no ad showing: the view itself hides the panel, which the test left active.
  engine.Step(0.016f);
  EXPECT_FALSE(panel.ActiveSelf());

  net.Init("", false);
  engine.StepSeconds(1.2f);
  net.ShowRewardedVideo("x2Btn");
  // 1.5 s of the 3 s remain, and the countdown rounds up to whole seconds, hence "Reward in 2".
  engine.StepSeconds(1.5f);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(countdown.text, "Reward in 2");
  EXPECT_EQ(consent.text, "Non-personalised ads");
  // No frame is run after the click, so closing the ad and hiding the panel must both happen
  // within the click itself.
  close.onClick.Invoke();
  EXPECT_EQ(net.Overlay(), nullptr);
  EXPECT_FALSE(panel.ActiveSelf());
}

TEST(NoAdsNotice, ItsCloseButtonDeactivatesThePanel) {
  engine::Engine engine;
  auto& panel = engine.CreateObject("NoAds");
  auto& button = engine.CreateObject("Close", &panel).AddComponent<engine::Button>();
  // The button is assigned after the notice is created, so it cannot be picked up during
  // construction; the frame that follows comes before the click for this reason.
  panel.AddComponent<game::NoAds>().closeButton = &button;
  engine.Step(0.016f);
  button.onClick.Invoke();
  // The notice sits on the panel it closes, so it deactivates its own object.
  EXPECT_FALSE(panel.ActiveSelf());
}
