#pragma once

// The headless match with the flow's panels from MatchPanelsBuilder, a profile on the in-memory
// store, analytics into a temporary file, the house ad network (settable fill, 1 s loads, 5 s
// rewarded videos) behind the ad facade, the no-ads notice, and a router that only records.
#include <string>
#include <vector>

#include "../match/MatchFixture.h"
#include "match/UIRecoverControll.h"
#include "panels/UIMixPopup.h"
#include "panels/UIRateControll.h"
#include "profile/DataManager.h"
#include "pvp/UILosePvPControll.h"
#include "pvp/UIWinPvPControll.h"
#include "scenes/MatchPanelsBuilder.h"
#include "services/AdManager.h"
#include "services/AnalyticsService.h"
#include "services/GamePlayController.h"
#include "services/HouseAdNetwork.h"
#include "services/MediationManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace flowtest {

class FlowFixture : public matchtest::MatchFixture {
 protected:
  FlowFixture()
      : net(engine.AddSystem<engine::HouseAdNetwork>(engine.Log(), engine.GetTime(), engine.Rng(),
                                                     engine::HouseAdSettings{})),
        analytics(engine.AddSystem<engine::AnalyticsService>(engine.Log(), engine.GetTime(),
                                                             root / "analytics.jsonl")) {
    net.Settings().rewardedSeconds = 5.0f;
    auto& ads = engine.CreateObject("Ads");
    facade = &ads.AddComponent<game::AdManager>();
    auto& child = engine.CreateObject("Mediation", &ads);
    child.SetActive(false);
    auto& mediation = child.AddComponent<game::MediationManager>();
    mediation.network = &net;
    mediation.prefs = &store;
    mediation.analytics = &analytics;
    child.SetActive(true);

    profile = &engine.CreateObject("DataManager").AddComponent<game::DataManager>();
    profile->prefs = &store;
    noAds = &engine.CreateObject("NoAds");
    noAds->SetActive(false);
    engine.CreateObject("GamePlayController").AddComponent<game::GamePlayController>().noAds =
        noAds;

    game::MatchPanelsSettings settings;
    settings.analytics = &analytics;
    settings.songCount = [this] { return songCount; };
    game::MatchPanelsBuilder::Build(*panel, *driver, settings);
    driver->analytics = &analytics;
    game::MatchRoutes& r = driver->routes;
    r.activeHomeUI = [this](bool) { screens.push_back("home"); };
    r.activeStoryModeUI = [this] { screens.push_back("story"); };
    r.activeFreeModeUI = [this] { screens.push_back("free"); };
    r.activeMixModeUI = [this] { screens.push_back("mix"); };
    r.activeGamePlayUI = [this] { screens.push_back("match"); };
    r.setChoice = [this](const game::MatchChoice& c) { choice = c; };
    driver->links.songLabels = [](int i) {
      return std::optional<game::SongLabels>(
          {"Rosa", "Song " + std::to_string(i), "song-" + std::to_string(i)});
    };
    recoverer = driver->RecoverUI->GetComponent<game::UIRecoverControll>();
  }

  // Consent given and the first videos loaded (fill as set before).
  void InitAds(float fill = 1.0f) {
    net.Settings().fillRate = fill;
    facade->Init();
    engine.StepSeconds(1.2f);
  }
  void CloseAd() {
    if (net.Overlay() != nullptr) net.CloseOverlay();
  }
  // Watches the rewarded video on screen to its end.
  void WatchToTheEnd() {
    engine.StepSeconds(5.2f);
    net.CloseOverlay();
    Ticks(1);
  }

  // The match screen open with `score` points, then the whole 8-second win sequence.
  void Win(int score, int opponent = 0) {
    panel->SetActive(true);
    driver->PlusScore(score);
    driver->PlusOpponentScore(opponent);
    driver->StartSequence(driver->WinGame());
    Seconds(8.1f);
  }
  bool Shown(engine::GameObject* object) const { return object != nullptr && object->ActiveSelf(); }
  int Events(const std::string& name) {
    return engine.Log().CountCapturedContaining(engine::LogLevel::Info,
                                                "\"event\":\"" + name + "\"");
  }
  std::string Text(engine::Text* text) const { return text != nullptr ? text->text : "<none>"; }

  engine::HouseAdNetwork& net;
  engine::AnalyticsService& analytics;
  game::AdManager* facade = nullptr;
  game::DataManager* profile = nullptr;
  engine::GameObject* noAds = nullptr;
  game::UIRecoverControll* recoverer = nullptr;
  std::vector<std::string> screens;
  int songCount = 3;
};

}  // namespace flowtest
