#include "scenes/GameScenes.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "assets/AssetDatabase.h"
#include "assets/TextAsset.h"
#include "charts/ReadSongData.h"
#include "core/Engine.h"
#include "core/Logger.h"
#include "scenes/SampleSceneBuilder.h"
#include "scenes/SongListSettings.h"
#include "scenes/StartupSceneBuilder.h"

namespace singback {

namespace {
std::shared_ptr<const engine::TextAsset> ReadChart(const std::string& file, engine::Logger& log) {
  std::error_code error;
  std::ifstream in;
  if (std::filesystem::is_regular_file(file, error)) in.open(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in.is_open() || in.bad()) {
    log.Error("Cannot read the chart file \"" + file + "\"; the game does not start");
    return nullptr;
  }
  return std::make_shared<const engine::TextAsset>(engine::TextAsset{file, text.str()});
}
}  // namespace

bool RegisterGameScenes(engine::Engine& engine, const GameOptions& options) {
  engine::Logger& log = engine.Log();
  game::SampleSceneSettings settings;
  settings.isAutoPlay = options.autoplay;
  if (!options.song.empty()) {
    auto* assets = engine.GetSystem<engine::AssetDatabase>();
    const auto songs =
        assets != nullptr ? game::SongListSettings::Load(*assets, log) : std::nullopt;
    const auto index = songs ? songs->IndexOf(options.song, options.mode) : std::nullopt;
    if (!index) {
      log.Error("There is no song \"" + options.song + "\" in this mode's song list");
      return false;
    }
    if (options.difficulty < 0 || options.difficulty > 2) {
      log.Error("Difficulty " + std::to_string(options.difficulty) +
                " is not 0 (easy), 1 (normal) or 2 (hard)");
      return false;
    }
    settings.startMatch = game::StartMatch{*index, options.difficulty, options.mode};
  }
  if (!options.chart.empty()) {
    if (!settings.startMatch) {
      log.Error("A chart file needs a song to play it with (--song)");
      return false;
    }
    const auto chart = ReadChart(options.chart, log);
    if (!chart) return false;
    settings.chartOverride = [chart] {
      return game::ReadSongData::Ins != nullptr && game::ReadSongData::Ins->ReadDataNew(*chart);
    };
  }
  engine.RegisterScene(game::StartupSceneBuilder::kSceneName,
                       [](engine::Engine& e) { game::StartupSceneBuilder::Build(e); });
  engine.RegisterScene(game::SampleSceneBuilder::kSceneName, [settings](engine::Engine& e) {
    game::SampleSceneBuilder::Build(e, settings);
  });
  engine.LoadScene(settings.startMatch ? game::SampleSceneBuilder::kSceneName
                                       : game::StartupSceneBuilder::kSceneName);
  return true;
}

}  // namespace singback
