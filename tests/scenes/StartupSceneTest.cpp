// The start-up scene: consent first, then the seven-second bar and the main scene.
#include <gtest/gtest.h>

#include "audio/AudioDevice.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "prefs/PlayerPrefs.h"
#include "prefs/PreferenceStore.h"
#include "scenes/GameSystems.h"
#include "scenes/StartupSceneBuilder.h"
#include "screens/UIControll.h"
#include "services/HouseAdNetwork.h"
#include "services/HouseDisplayAds.h"
#include "startup/PopupGDPR.h"
#include "startup/UIFakeLoadingControll.h"
#include "ui/Button.h"

namespace {

// Drives the start-up scene through a first launch, where consent is refused, and a later one,
// where the popup stays away. Launch loads the real start-up scene, while the main scene is
// replaced by a single marker object, so reaching it is judged by the scene's name. The fields of
// `startup` are filled when the scene loads, so tests use them only after Launch.
class StartupSceneTest : public testing::Test {
 protected:
  StartupSceneTest() {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    engine.Rng().Seed(9);
    game::GameSystems::SetUp(engine, {SINGBACK_CONTENT_DIR, nullptr, nullptr, {}});
    store = &engine.GetSystem<engine::PlayerPrefs>()->Store();
    engine.RegisterScene(
        "Startup", [this](engine::Engine& e) { startup = game::StartupSceneBuilder::Build(e); });
    engine.RegisterScene("SampleScene", [](engine::Engine& e) { e.CreateObject("MainMarker"); });
  }

  void Launch() {
    engine.LoadScene("Startup");
    engine.StepFrames(2);
  }

  engine::Engine engine;
  engine::PreferenceStore* store = nullptr;
  game::StartupScene startup;
};

TEST_F(StartupSceneTest, FirstLaunchWaitsForConsentAndARefusalStillLoadsTheGame) {
  Launch();
  EXPECT_EQ(store->GetInt("showGDPR"), 1);
  ASSERT_TRUE(startup.popup->GetGameObject().ActiveSelf());
  // Longer than the seven-second bar, so still being here shows that the scene waits for an answer
  // and not for time.
  engine.StepSeconds(10.0f);
  EXPECT_FALSE(startup.loading->IsInitStarted());
  EXPECT_FALSE(engine.GetSystem<engine::HouseAdNetwork>()->Initialised());
  EXPECT_FALSE(engine.GetSystem<engine::HouseDisplayAds>()->Initialized());
  EXPECT_EQ(engine.CurrentScene().Name(), "Startup");

  startup.popup->btnNoAgree->onClick.Invoke();
  EXPECT_EQ(store->GetInt("agreeGDPR"), 2);
  EXPECT_FALSE(startup.popup->GetGameObject().ActiveSelf());
  // The bar counts from the answer: 6.9 s is just short of seven seconds, and the next 0.3 s
  // brings it to 7.2 s.
  engine.StepSeconds(6.9f);
  EXPECT_EQ(engine.CurrentScene().Name(), "Startup");
  engine.StepSeconds(0.3f);
  EXPECT_EQ(engine.CurrentScene().Name(), "SampleScene");
  EXPECT_TRUE(engine.GetSystem<engine::HouseAdNetwork>()->Initialised());
  // A refusal does not keep the ad network from starting; it starts with consent off.
  EXPECT_FALSE(engine.GetSystem<engine::HouseAdNetwork>()->Consent());
  EXPECT_TRUE(engine.GetSystem<engine::HouseDisplayAds>()->Initialized());
  engine.StepSeconds(0.2f);
  EXPECT_FALSE(startup.loading->GetGameObject().ActiveSelf());
}

TEST_F(StartupSceneTest, ALaterLaunchSkipsThePopupWhateverTheFirstAnswer) {
  // Only the mark that the popup was shown is stored, with no answer beside it.
  store->SetInt("showGDPR", 1);
  Launch();
  // Paced like the menus from the first frame, so a window without vsync does not spin.
  EXPECT_EQ(engine.GetTime().targetFrameRate, game::UIControll::kTargetFrameRate);
  EXPECT_FALSE(startup.popup->GetGameObject().ActiveSelf());
  EXPECT_TRUE(startup.loading->IsInitStarted());
  engine.StepSeconds(7.3f);
  EXPECT_EQ(engine.CurrentScene().Name(), "SampleScene");
}

}  // namespace
