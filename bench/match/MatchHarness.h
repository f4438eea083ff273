#pragma once

// A headless match for benchmarks: the engine systems as the game sets them up, the world
// camera where the main scene puts it, the real play field, a chart written to a content folder
// of this run's own and an in-memory store, one physics tick per frame.
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <system_error>

#include "assets/AssetDatabase.h"
#include "audio/AudioDevice.h"
#include "camera/Camera.h"
#include "charts/ReadSongData.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "match/UIGameplayControll.h"
#include "prefs/PlayerPrefs.h"
#include "prefs/PreferenceStore.h"
#include "scenes/GameSystems.h"
#include "scenes/MatchStageBuilder.h"
#include "ui/Canvas.h"

namespace matchbench {

// A dense chart of our own: `seconds` long, sections alternating sides every 2 s, a note every
// `stepMs` on the singing side and one every second step on the other, one in eight a hold.
inline std::string DenseChart(int seconds, int stepMs, float speed, int firstMs = 1000) {
  std::mt19937 rng(11);
  std::ostringstream out;
  out << R"({"bpm":150,"song":{"speed":)" << speed << R"(,"notes":[)";
  for (int s = 0; s * 2000 < seconds * 1000; ++s) {
    out << (s ? "," : "") << R"({"mustHitSection":)" << (s % 2 ? "false" : "true")
        << R"(,"sectionNotes":[)";
    bool first = true;
    for (int t = firstMs + s * 2000; t < firstMs + (s + 1) * 2000; t += stepMs) {
      const int lane = static_cast<int>(rng() % 4);
      const int hold = rng() % 8 == 0 ? 300 : 0;
      out << (first ? "" : ",") << "[" << t << "," << lane << "," << hold << "]";
      first = false;
      if ((t / stepMs) % 2 == 0)
        out << ",[" << t + stepMs / 2 << "," << 4 + (lane + 2) % 4 << ",0]";
    }
    out << "]}";
  }
  out << "]}}";
  return out.str();
}

// A content folder unique to this harness, so that runs at the same time never share one.
inline std::filesystem::path NewContentFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "singback-match-bench-XXXXXX");
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::filesystem::filesystem_error("no temporary content folder", pattern,
                                            std::error_code(errno, std::generic_category()));
  }
  return pattern;
}

class MatchHarness {
 public:
  MatchHarness() : root(NewContentFolder()) {
    engine.Log().SetEcho(false);
    engine.Log().SetInfoEnabled(false);
    engine.Rng().Seed(3);
    game::GameSystems::SetUp(engine, {root, nullptr, nullptr, {}});
    store = &engine.GetSystem<engine::PlayerPrefs>()->Store();
    assets = engine.GetSystem<engine::AssetDatabase>();
    store->SetInt("firsttime", 1);
    engine::GameObject& camera = engine.CreateObject("Main Camera");
    camera.localPosition = {0.0f, 0.0f, -10.0f};
    camera.AddComponent<engine::Camera>();
    reader = &engine.CreateObject("ReadSongData").AddComponent<game::ReadSongData>();
    engine::GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    panel = &canvas.CreateChild("Match");
    panel->SetActive(false);
    driver = &panel->AddComponent<game::UIGameplayControll>();
    stage = game::MatchStageBuilder::Build(*panel, *driver, store);
    driver->readSongData = reader;
    driver->assets = assets;
    driver->links.currentChoice = [] {
      game::MatchChoice choice;
      choice.freeDiff = 1;  // the chart under "data"
      return choice;
    };
    driver->links.loadSongInGamePlay = [this](int) { return song; };
    driver->links.isProfileLoaded = [] { return false; };
    song.emplace();
    song->data = "chart.json";
    song->sectionTime = 2.0f;
    song->unitSlide = 5.0f;
  }
  ~MatchHarness() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  MatchHarness(const MatchHarness&) = delete;
  MatchHarness& operator=(const MatchHarness&) = delete;

  void WriteChart(const std::string& text) { std::ofstream(root / "chart.json") << text; }
  bool Start(bool autoPlay) {
    driver->isAutoPlay = autoPlay;
    panel->SetActive(false);
    panel->SetActive(true);
    return driver->GetDataSong(0) && driver->SetDataSong() && driver->SetOtherVariable() &&
           driver->SetDataPlayGame() && driver->ResetVariable(0) && driver->StartPlayGame(0);
  }
  void Tick() { engine.Step(0.02f); }

  std::filesystem::path root;
  engine::Engine engine;
  engine::PreferenceStore* store = nullptr;
  engine::AssetDatabase* assets = nullptr;
  game::ReadSongData* reader = nullptr;
  engine::GameObject* panel = nullptr;
  game::UIGameplayControll* driver = nullptr;
  game::MatchStage stage;
  std::optional<game::InGameSongData> song;
};

}  // namespace matchbench
