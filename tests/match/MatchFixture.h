#pragma once

// A headless match: the real play field from MatchStageBuilder, the chart reader, a chart written
// to a temporary content folder, an in-memory store and a loop stepped by hand at one physics
// tick (0.02 s) per frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "assets/AssetDatabase.h"
#include "charts/ReadSongData.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "match/ObjectPooler.h"
#include "match/UIGameplayControll.h"
#include "physics2d/TriggerSystem.h"
#include "prefs/MemoryPreferenceStore.h"
#include "scenes/MatchStageBuilder.h"
#include "tween/TweenSystem.h"
#include "ui/Canvas.h"
#include "ui/PointerInput.h"

#include <unistd.h>

namespace matchtest {

class MatchFixture : public ::testing::Test {
 protected:
  MatchFixture() : store(engine.Log()) {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    engine.Rng().Seed(7);
    engine::TriggerSystem::Of(engine);
    engine::TweenSystem::Of(engine);
    input = &engine.AddSystem<engine::PointerInput>(engine);
    root = std::filesystem::temp_directory_path() /
           ("singback-match-" + std::to_string(getpid()) + "-" +
            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(root);
    assets = std::make_unique<engine::AssetDatabase>(engine.Log(), root);
    store.SetInt("firsttime", 1);

    reader = &engine.CreateObject("ReadSongData").AddComponent<game::ReadSongData>();
    engine::GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    panel = &canvas.CreateChild("Match");
    panel->SetActive(false);
    driver = &panel->AddComponent<game::UIGameplayControll>();
    stage = game::MatchStageBuilder::Build(*panel, *driver, &store);
    driver->readSongData = reader;
    driver->assets = assets.get();
    driver->links.currentChoice = [this] { return choice; };
    driver->links.loadSongInGamePlay = [this](int) { return song; };
    driver->links.isCatalogLoaded = [] { return true; };
    driver->links.isProfileLoaded = [] { return false; };
    driver->links.songLabels = [](int) {
      return std::optional<game::SongLabels>({"Rosa", "Lovely", "Lovely-Song"});
    };
    recover = &panel->CreateChild("RecoverUI");
    recover->SetActive(false);
    driver->RecoverUI = recover;

    song.emplace();
    song->data = "chart.json";
    song->sectionTime = 2.4f;
    song->unitSlide = 5.0f;
    song->accuracyOpponent = 0;
    choice.freeDiff = 1;
  }
  ~MatchFixture() override { std::filesystem::remove_all(root); }

  // Notes are [time ms, lane code, length ms]; a must-hit section makes codes 0-3 the player's.
  // Each chart gets a file of its own: the asset database caches what it has read.
  void WriteChart(const std::string& sections, float speed = 1.0f) {
    const std::string name = "chart" + std::to_string(++charts) + ".json";
    std::ofstream(root / name) << R"({"bpm":120,"song":{"speed":)" << speed << R"(,"notes":[)"
                               << sections << "]}}";
    if (song) song->data = name;
  }
  // Activates the match screen and runs the six set-up steps; false when one stops.
  bool StartMatch(bool autoPlay = false) {
    driver->isAutoPlay = autoPlay;
    panel->SetActive(true);
    const int i = 0;
    return driver->GetDataSong(i) && driver->SetDataSong() && driver->SetOtherVariable() &&
           driver->SetDataPlayGame() && driver->ResetVariable(i) && driver->StartPlayGame(i);
  }
  void Ticks(int n) { engine.StepFrames(n, 0.02f); }
  void Seconds(float s) { Ticks(static_cast<int>(s / 0.02f + 0.5f)); }
  engine::Slider& Bar() { return *stage.slider; }

  engine::Engine engine;
  engine::MemoryPreferenceStore store;
  engine::PointerInput* input = nullptr;
  std::filesystem::path root;
  std::unique_ptr<engine::AssetDatabase> assets;
  game::ReadSongData* reader = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* recover = nullptr;
  game::UIGameplayControll* driver = nullptr;
  game::MatchStage stage;
  std::optional<game::InGameSongData> song;
  game::MatchChoice choice;
  int charts = 0;
};

}  // namespace matchtest
