// The house ads as the start-up scene builds them: a rewarded video closed early pays nothing and
// says so, one watched to its end pays once; the app's pause stops the countdown; an
// interstitial can be closed only after its first seconds. Touches go through the pointer input,
// as a player's would.
#include <gtest/gtest.h>

#include "audio/AudioDevice.h"
#include "audio/AudioManager.h"
#include "audio/AudioSource.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "prefs/PlayerPrefs.h"
#include "prefs/PreferenceStore.h"
#include "scenes/AdOverlayBuilder.h"
#include "scenes/GameSystems.h"
#include "scenes/StartupSceneBuilder.h"
#include "services/AdManager.h"
#include "services/AdOverlay.h"
#include "services/AdOverlayView.h"
#include "services/AdPromo.h"
#include "services/HouseAdNetwork.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/PointerInput.h"
#include "ui/Text.h"

namespace {

class AdOverlayTest : public testing::Test {
 protected:
  AdOverlayTest() {
    engine.Log().SetEcho(false);
    engine.Rng().Seed(4);
    game::GameSystems::SetUp(engine, {SINGBACK_CONTENT_DIR, nullptr, nullptr, {}});
    engine.GetSystem<engine::PlayerPrefs>()->Store().SetInt("showGDPR", 1);  // a later launch
    net = engine.GetSystem<engine::HouseAdNetwork>();
    engine.RegisterScene("Startup", [](engine::Engine& e) { game::StartupSceneBuilder::Build(e); });
    engine.RegisterScene("SampleScene", [](engine::Engine&) {});
    engine.LoadScene("Startup");
    engine.StepFrames(2);
    ads = game::AdOverlayBuilder::Build(engine);
    // The game's music, as the main scene's audio manager holds it.
    engine::GameObject& audio = engine.CreateObject("AudioManager");
    audio.SetActive(false);
    auto& manager = audio.AddComponent<game::AudioManager>();
    music = &audio.CreateChild("Music").AddComponent<engine::AudioSource>();
    manager.audioSource = {music,
                           &audio.CreateChild("Interface").AddComponent<engine::AudioSource>()};
    audio.SetActive(true);
    // A launch shows the first app-open ad as soon as it loads; the player closes it.
    engine.StepSeconds(1.5f);
    const engine::AdOverlay* appOpen = ads.view->Current();
    EXPECT_TRUE(appOpen != nullptr && appOpen->GetKind() == engine::AdOverlay::Kind::AppOpen);
    EXPECT_TRUE(Tap(ads.view->closeButton->GetGameObject()));
    EXPECT_EQ(ads.view->Current(), nullptr);
  }

  // A tap where the player sees `object`; false when something else is on top there.
  bool Tap(const engine::GameObject& object) {
    auto* pointers = engine.GetSystem<engine::PointerInput>();
    const engine::Vec2 at{object.Position().x, object.Position().y};
    if (pointers->Raycast(at) != &object) return false;
    pointers->QueuePointerDown(0, at);
    pointers->QueuePointerUp(0, at);
    engine.StepFrames(1);
    return true;
  }

  bool Shown(const engine::GameObject* object) const {
    return object != nullptr && object->ActiveInHierarchy();
  }

  bool ShowVideo() {
    return game::AdManager::Instance->ShowRewardedAd([this](int) { ++rewards; }, "x2Btn",
                                                     [this] { ++closes; });
  }

  engine::Engine engine;
  engine::HouseAdNetwork* net = nullptr;
  game::AdOverlays ads;
  engine::AudioSource* music = nullptr;
  int rewards = 0;
  int closes = 0;
};

TEST_F(AdOverlayTest, ARewardedVideoClosedEarlyPaysNothingAndSaysSoWatchedToTheEndPaysOnce) {
  ASSERT_TRUE(ShowVideo());
  engine.StepSeconds(2.5f);
  engine::AdOverlayView& view = *ads.view;
  ASSERT_TRUE(Shown(view.panel));
  EXPECT_EQ(view.countdown->text, "Reward in 13");
  EXPECT_GT(view.progress->FillAmount(), 0.1f);
  EXPECT_GE(ads.promo->Current(), 0);
  EXPECT_TRUE(ads.promo->sound->IsPlaying());
  EXPECT_FLOAT_EQ(music->Volume(), ads.promo->duckVolume);

  ASSERT_TRUE(Tap(view.closeButton->GetGameObject()));
  EXPECT_FALSE(Shown(view.panel));
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(Shown(view.earlyCloseNotice));
  EXPECT_FALSE(ads.promo->sound->IsPlaying());
  EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
  engine.StepSeconds(2.6f);
  EXPECT_FALSE(Shown(view.earlyCloseNotice));

  // The next video (loaded since) is watched to its end.
  ASSERT_TRUE(ShowVideo());
  engine.StepSeconds(15.2f);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(view.countdown->text, "Reward earned");
  engine.StepSeconds(3.0f);
  ASSERT_TRUE(Tap(view.closeButton->GetGameObject()));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(Shown(view.earlyCloseNotice));
}

TEST_F(AdOverlayTest, TheCountdownStandsStillWhileTheAppIsInTheBackground) {
  ASSERT_TRUE(ShowVideo());
  engine.StepSeconds(5.0f);
  engine.SetApplicationPaused(true);
  EXPECT_TRUE(net->Paused());
  engine.StepSeconds(20.0f);
  EXPECT_EQ(rewards, 0);
  EXPECT_NEAR(net->Overlay()->RemainingSeconds(), 10.0f, 0.05f);
  engine.SetApplicationPaused(false);
  EXPECT_FALSE(net->Paused());
  engine.StepSeconds(10.2f);
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdOverlayTest, AnInterstitialCanBeClosedOnlyAfterItsFirstSeconds) {
  ASSERT_TRUE(game::AdManager::Instance->ShowInterstitialAd("Win game"));
  engine.StepFrames(1);
  engine::AdOverlayView& view = *ads.view;
  ASSERT_TRUE(Shown(view.panel));
  EXPECT_FALSE(Shown(&view.closeButton->GetGameObject()));
  EXPECT_FALSE(Shown(view.progressBar));
  EXPECT_EQ(view.countdown->text, "Close in 3");
  engine.StepSeconds(3.1f);
  ASSERT_TRUE(Tap(view.closeButton->GetGameObject()));
  EXPECT_FALSE(Shown(view.panel));
  EXPECT_EQ(net->Overlay(), nullptr);
  EXPECT_FALSE(Shown(view.earlyCloseNotice));
}

}  // namespace
