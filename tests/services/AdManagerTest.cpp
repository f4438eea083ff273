// The ad facade over the mediation back end: show results, the reward slot, retries, revenue.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "AdsFixture.h"
#include "services/AppOpenAdManager.h"
#include "services/GamePlayController.h"
#include "services/HouseDisplayAds.h"
#include "services/IMediationManager.h"

using engine::LogLevel;

namespace {
using AdManagerTest = AdsFixture;
}  // namespace

TEST_F(AdManagerTest, RewardedWithNoVideoReturnsFalseAndNeverCallsBack) {
  net.Settings().fillRate = 0.0f;
  InitAndLoad();
  int calls = 0;
  EXPECT_FALSE(facade->ShowRewardedAd([&](int) { ++calls; }, "tryfreeplay"));
  // Long enough for later load attempts to run too; none of them may bring the callback back to
  // life.
  engine.StepSeconds(30.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(net.Overlay(), nullptr);

  // What the caller does then: the no-ads notice, closed by its button.
  auto& holder = engine.CreateObject("GamePlay").AddComponent<game::GamePlayController>();
  auto& panel = engine.CreateObject("NoAds");
  // Hidden first, so that finding it active below proves ShowNoAds did it.
  panel.SetActive(false);
  holder.noAds = &panel;
  game::GamePlayController::Ins->ShowNoAds();
  EXPECT_TRUE(panel.ActiveSelf());
}

TEST_F(AdManagerTest, ARewardGoesOnlyToTheCallerOfTheShowThatRanToItsEnd) {
  InitAndLoad();
  // The texts tell which show's callback ran and with what amount, so a reward sent to the wrong
  // caller would be seen as "first".
  std::vector<std::string> rewards;
  ASSERT_TRUE(facade->ShowRewardedAd(
      [&](int v) { rewards.push_back("first " + std::to_string(v)); }, "x2Btn"));
  // 2 s of the fixture's 5 s video.
  engine.StepSeconds(2.0f);
  net.CloseOverlay();  // closed early: nothing earned
  // A load takes 1 s, so 1.2 s is enough for the next video to be ready after the close.
  engine.StepSeconds(1.2f);
  ASSERT_TRUE(facade->ShowRewardedAd(
      [&](int v) { rewards.push_back("second " + std::to_string(v)); }, "luckySpin"));
  // 5.2 s runs past the 5 s countdown, so this show has earned its reward before it is closed.
  engine.StepSeconds(5.2f);
  net.CloseOverlay();
  // Time for a late or repeated reward to turn up; the list must still hold one entry.
  engine.StepSeconds(10.0f);
  EXPECT_EQ(rewards, (std::vector<std::string>{"second 1"}));
  EXPECT_TRUE(mediation->isCompeleteAdsRV);
}

TEST_F(AdManagerTest, ShowAdWithoutAFullScreenKindShowsNothing) {
  InitAndLoad();
  engine::HouseDisplayAds display(engine.Log(), engine.GetTime(), engine.Rng());
  // The facade is not handed this object, yet the last check finds its flag set: constructing it
  // is enough for the ad code to reach it.
  game::AppOpenAdManager appOpen(display, [] { return 0.0; });
  struct Case {
    int id;
    bool result;
  };
  // The result alone does not tell whether an ad opened: id 0 returns true and 3, -1 and 7 return
  // false, but all four leave the screen empty and ResumeFromAds unset.
  for (const Case c : {Case{0, true}, Case{3, false}, Case{-1, false}, Case{7, false}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(facade->ShowAd("home", c.id), c.result);
    EXPECT_EQ(net.Overlay(), nullptr);
    EXPECT_FALSE(appOpen.ResumeFromAds);
  }
  // Id 2 does open a full-screen ad, and with it ResumeFromAds is set, which keeps the app-open ad
  // quiet on the next return to the foreground.
  EXPECT_TRUE(facade->ShowAd("home", 2));
  EXPECT_NE(net.Overlay(), nullptr);
  EXPECT_TRUE(appOpen.ResumeFromAds);
}

TEST_F(AdManagerTest, InterstitialNotReadyAsksForOneAndShowsItNextTime) {
  facade->Init();
  engine.Step(1.0f / 60.0f);  // initialised: the back end asks for the first interstitial
  // The load asked for one frame ago still needs about 1 s, so the show is refused; the caller
  // simply tries again later.
  EXPECT_FALSE(facade->ShowInterstitialAd("free_mode"));
  engine.StepSeconds(1.2f);
  ASSERT_TRUE(facade->ShowInterstitialAd("free_mode"));
  ASSERT_NE(net.Overlay(), nullptr);
  EXPECT_EQ(net.Overlay()->Placement(), "free_mode");
  net.CloseOverlay();  // closing loads the next one at once
  engine.StepSeconds(1.2f);
  // No load is requested by the test after the close, so a ready interstitial here comes from the
  // back end's own request.
  EXPECT_TRUE(mediation->IsLoadInterstitialAd());
}

TEST_F(AdManagerTest, FailedLoadsRetryAfterTheirIntervals) {
  net.Settings().fillRate = 0.0f;
  facade->Init();
  // Loads start on the first frame and fail 1 s later; the interstitial retries 5 s after its
  // failure, the banner 3 s after its failure.
  auto failures = [&](const char* what) {
    return engine.Log().CountCapturedContaining(LogLevel::Info, what);
  };
  // By 4.9 s both first loads have failed at about 1 s. The banner asked again at about 4 s, but
  // that load is still running.
  engine.StepSeconds(4.9f);
  EXPECT_EQ(failures("Interstitial load failed"), 1);
  EXPECT_EQ(failures("Banner ad load failed"), 1);
  // Now at 5.2 s: the banner's second load, begun at about 4 s, has failed at about 5 s.
  engine.StepSeconds(0.3f);
  EXPECT_EQ(failures("Banner ad load failed"), 2);
  // Now at 6.9 s: the interstitial asked again at about 6 s and its answer is due at about 7 s, so
  // the count is still 1. The next 0.3 s passes that point.
  engine.StepSeconds(1.7f);
  EXPECT_EQ(failures("Interstitial load failed"), 1);
  engine.StepSeconds(0.3f);
  EXPECT_EQ(failures("Interstitial load failed"), 2);
  EXPECT_FALSE(facade->ShowBanner(1));
}

TEST_F(AdManagerTest, BannerShowsOnceLoadedAndHides) {
  InitAndLoad();
  EXPECT_TRUE(facade->ShowBanner(1));
  EXPECT_TRUE(net.IsBannerOnScreen());
  EXPECT_TRUE(facade->HideBanner(1));
  EXPECT_FALSE(net.IsBannerOnScreen());
}

TEST_F(AdManagerTest, EveryImpressionSendsTheAdRevenueEvent) {
  InitAndLoad();
  // The callback may be null; the impression is reported when the ad is shown, without waiting for
  // a reward.
  ASSERT_TRUE(facade->ShowRewardedAd(nullptr, "skin_shop"));
  // Read while the service is still alive, so the event has to be in the file by the time the show
  // returns.
  std::ifstream in(dir.Path() / "analytics.jsonl");
  std::string text;
  ASSERT_TRUE(std::getline(in, text));
  // ordered_json keeps the keys as written; the plain json type would sort them and the order
  // check below would mean nothing.
  const auto line = nlohmann::ordered_json::parse(text);
  EXPECT_EQ(line["event"], "ad_Impression_mediation");
  std::vector<std::string> keys;
  for (const auto& [key, value] : line["params"].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "currency",
                                            "value", "placement", "country_code", "ad_format"}));
  EXPECT_EQ(line["params"]["ad_platform"], "mediation_service");
  EXPECT_EQ(line["params"]["placement"], "skin_shop");
  EXPECT_EQ(line["params"]["ad_unit_name"], "rewarded_video");
  EXPECT_GT(line["params"]["value"].get<double>(), 0.0);
}

TEST_F(AdManagerTest, ConsentComesFromTheStoredAnswer) {
  for (const auto& [answer, consent] :
       {std::pair{1, true}, std::pair{2, false}, std::pair{0, false}}) {
    // Consent is read again at each Init, so a changed answer takes effect at the next one. Just
    // the value 1 counts as yes; 2 and 0 both give no.
    prefs.SetInt("agreeGDPR", answer);
    facade->Init();
    EXPECT_EQ(net.Consent(), consent) << answer;
  }
}

namespace {
// A component, so that it can sit on a child object, and a mediation manager, so that the facade
// can bind to it. Init does nothing and succeeds; ShowBanner alone throws, which puts the failure
// in a call made after binding.
struct ThrowingBackEnd : engine::Component, game::IMediationManager {
  void Init() override {}
  bool IsLoadInterstitialAd() override { return false; }
  void LoadInterstitialAd() override {}
  void ShowInterstitialAd(const std::string&) override {}
  bool IsLoadRewardedAd() override { return false; }
  void ShowRewardedAd(const std::string&) override {}
  void HideBanner() override {}
  bool ShowBanner() override { throw std::runtime_error("banner view gone"); }
};
}  // namespace

TEST(AdManagerUnbound, OperationsBeforeInitShowNothingAndBackEndFailuresAreLogged) {
  engine::Engine engine;
  engine.Log().SetEcho(false);
  engine.Log().StartCapture();
  auto& root = engine.CreateObject("Ads");
  auto& facade = root.AddComponent<game::AdManager>();
  int calls = 0;
  EXPECT_FALSE(facade.ShowRewardedAd([&](int) { ++calls; }, "x2Btn"));
  EXPECT_FALSE(facade.ShowInterstitialAd("back"));
  EXPECT_FALSE(facade.ShowAd("back", 1));
  // Three refused calls, each with at least one error; the lower bound leaves room for a call that
  // logs more than once.
  EXPECT_GE(engine.Log().CountCapturedContaining(LogLevel::Error, "before Init"), 3);

  facade.Init();  // no child yet: logged, still unbound
  EXPECT_EQ(facade.mediation, nullptr);
  engine.CreateObject("Throwing", &root).AddComponent<ThrowingBackEnd>();
  // Init can be repeated after a failed attempt: the root now has a child with a back end, so this
  // call binds it.
  facade.Init();
  // The facade catches the back end's exception, returns false and logs the exception's own text
  // once, so callers need no try block.
  EXPECT_FALSE(facade.ShowBanner(1));
  EXPECT_EQ(engine.Log().CountCapturedContaining(LogLevel::Error, "banner view gone"), 1);
}

TEST(AdManagerUnbound, ASecondFacadeDestroysItsOwnObject) {
  engine::Engine engine;
  auto& first = engine.CreateObject("Ads").AddComponent<game::AdManager>();
  auto& secondObject = engine.CreateObject("Ads again");
  secondObject.AddComponent<game::AdManager>();
  // The second object is looked up after a frame has run, which gives its destruction time to take
  // effect.
  engine.Step(0.016f);
  // The first facade must stay the shared instance; the arrival and removal of the second may not
  // replace or clear it.
  EXPECT_EQ(game::AdManager::Instance, &first);
  EXPECT_EQ(engine.Find("Ads again"), nullptr);
}
