#include "scenes/GameScenes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <system_error>

#include "assets/AssetDatabase.h"
#include "assets/AssetPath.h"
#include "assets/BoundedFile.h"
#include "assets/TextAsset.h"
#include "core/Engine.h"
#include "core/Logger.h"
#include "customsongs/CustomSongReader.h"
#include "scenes/SampleSceneBuilder.h"
#include "scenes/StartupSceneBuilder.h"
#include "scenes/StoreNoticeBuilder.h"

namespace singback {

namespace {
std::shared_ptr<const engine::TextAsset> ReadChart(const std::string& file, engine::Logger& log) {
  std::string text;
  std::string error;
  if (!engine::BoundedFile::Read(file, engine::BoundedFile::kChartLimit, text, error)) {
    log.Error("Cannot read the chart file \"" + file + "\" (" + error +
              "); the game does not start");
    return nullptr;
  }
  return std::make_shared<const engine::TextAsset>(engine::TextAsset{file, std::move(text)});
}

// Whether the player's songs folder has a folder of this id; the catalog decides at the match's
// start whether the song in it can be played.
bool IsCustomSongFolder(const engine::AssetDatabase& assets, const std::string& song) {
  const auto folder = assets.MountedFolder(game::CustomSongReader::kAssetFolder);
  std::error_code error;
  return folder && !engine::CheckAssetPath(song) && song.find('/') == std::string::npos &&
         song != "." && song != ".." && std::filesystem::is_directory(*folder / song, error);
}

// Whether the shipped song lists name `song` (an id, or an index written as digits) for `mode`.
// The catalog may still leave a listed song out when it builds its variant; the match start
// reports that one.
bool IsListed(engine::AssetDatabase& assets, const std::string& song, game::GameMode mode) {
  const auto settings = assets.LoadJson("settings/LoadListSong");
  const char* key = mode == game::GameMode::MixChar ? "listSongMixModeName" : "listSongName";
  if (!settings || !settings->is_object() || !settings->contains(key)) return false;
  const auto& ids = (*settings)[key];
  if (!ids.is_array()) return false;
  const bool named = std::any_of(ids.begin(), ids.end(), [&](const auto& id) {
    return id.is_string() && id.template get<std::string>() == song;
  });
  const bool digits =
      !song.empty() && song.size() < 6 &&
      std::all_of(song.begin(), song.end(), [](char c) { return c >= '0' && c <= '9'; });
  return named || (digits && std::stoul(song) < ids.size()) ||
         (mode == game::GameMode::Normal && IsCustomSongFolder(assets, song));
}
}  // namespace

bool RegisterGameScenes(engine::Engine& engine, const GameOptions& options) {
  engine::Logger& log = engine.Log();
  game::SampleSceneSettings settings;
  settings.isAutoPlay = options.autoplay;
  settings.autoPlayHitRate = options.hitRate;
  settings.vibrate = options.vibrate;
  settings.drawCharacter = options.drawCharacter;
  settings.onNoSong = options.onNoSong;
  settings.displayRefreshRate = options.displayRefreshRate;
  settings.appStore = options.appStore;
  settings.windowMode = options.windowMode;
  if (!options.song.empty()) {
    auto* assets = engine.GetSystem<engine::AssetDatabase>();
    if (assets == nullptr || !IsListed(*assets, options.song, options.mode)) {
      log.Error("There is no song \"" + options.song + "\" in this mode's song list");
      return false;
    }
    if (options.difficulty < 0 || options.difficulty > 2) {
      log.Error("Difficulty " + std::to_string(options.difficulty) +
                " is not 0 (easy), 1 (normal) or 2 (hard)");
      return false;
    }
    settings.startMatch = game::StartMatch{options.song, options.difficulty, options.mode};
  }
  if (!options.chart.empty()) {
    if (!settings.startMatch) {
      log.Error("A chart file needs a song to play it with (--song)");
      return false;
    }
    settings.chart = ReadChart(options.chart, log);
    if (!settings.chart) return false;
  }
  if (!options.storeNotice.empty()) game::StoreNoticeBuilder::Build(engine, options.storeNotice);
  game::StartupSceneSettings startup;
  startup.askConsent = !settings.startMatch;
  startup.appOpenAtStart = !settings.startMatch;
  if (!options.windowModeChosen) startup.windowMode = options.windowMode;
  engine.RegisterScene(game::StartupSceneBuilder::kSceneName, [startup](engine::Engine& e) {
    game::StartupSceneBuilder::Build(e, startup);
  });
  engine.RegisterScene(game::SampleSceneBuilder::kSceneName, [settings](engine::Engine& e) {
    game::SampleSceneBuilder::Build(e, settings);
  });
  // Every launch goes through the start-up scene: the services it starts (ads, remote values)
  // are the ones the main scene reads.
  engine.LoadScene(game::StartupSceneBuilder::kSceneName);
  return true;
}

}  // namespace singback
