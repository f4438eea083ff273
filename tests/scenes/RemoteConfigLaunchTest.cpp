// The remote values of a launch, through the start-up scene into the main scene as the game
// builds them: they arrive between 6 and 7 s after launch, and the catalog the main scene
// builds after them is the variant the remote file asks for.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/AudioDevice.h"
#include "catalog/LoadListSong.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "prefs/PlayerPrefs.h"
#include "prefs/PreferenceStore.h"
#include "scenes/GameSystems.h"
#include "scenes/SampleSceneBuilder.h"
#include "scenes/StartupSceneBuilder.h"
#include "services/RemoteConfigManager.h"
#include "startup/PopupGDPR.h"
#include "ui/Button.h"

namespace {

namespace fs = std::filesystem;

class DataFolder {
 public:
  DataFolder()
      : path_(fs::temp_directory_path() / ("singback-remote-" + std::to_string(getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~DataFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

TEST(RemoteConfigLaunch, TheFilesCatalogFlagArrivesBeforeTheMainSceneOnAFirstLaunch) {
  for (const bool isAlphabet : {true, false}) {
    SCOPED_TRACE(isAlphabet);
    const DataFolder data;
    std::ofstream(data.Path() / "remote_config.json")
        << "{\"is_alphabet\": " << (isAlphabet ? "true" : "false")
        << ", \"start_song_full_show\": true}";
    engine::Engine engine;
    engine.Log().SetEcho(false);
    game::GameSystems::SetUp(engine, {SINGBACK_CONTENT_DIR, nullptr, nullptr, data.Path()});
    game::StartupScene startup;
    engine.RegisterScene("Startup",
                         [&](engine::Engine& e) { startup = game::StartupSceneBuilder::Build(e); });
    engine.RegisterScene("SampleScene",
                         [](engine::Engine& e) { game::SampleSceneBuilder::Build(e, {}); });
    engine.LoadScene("Startup");
    engine.StepSeconds(1.0f);
    // The first launch's consent answer; the remote wait has counted from the launch.
    startup.popup->btnAgree->onClick.Invoke();

    engine.StepSeconds(4.9f);
    const game::RemoteConfigManager* remote = game::RemoteConfigManager::Ins;
    ASSERT_NE(remote, nullptr);
    EXPECT_FALSE(remote->IsFetchComplete);
    EXPECT_FALSE(remote->isStartSongFullShow);
    engine.StepSeconds(1.1f);  // 7 s after launch
    EXPECT_TRUE(remote->IsFetchComplete);
    EXPECT_EQ(remote->isAlphabet, isAlphabet);
    EXPECT_TRUE(remote->isStartSongFullShow);

    engine.StepSeconds(1.5f);
    ASSERT_EQ(engine.CurrentScene().Name(), "SampleScene");
    ASSERT_EQ(game::RemoteConfigManager::Ins, remote);  // kept across the load
    const game::LoadListSong* catalog = game::LoadListSong::Ins;
    ASSERT_NE(catalog, nullptr);
    const bool hasRoadTrip = std::find(catalog->listSongName.begin(), catalog->listSongName.end(),
                                       "5_2023_RoadTrip") != catalog->listSongName.end();
    EXPECT_EQ(hasRoadTrip, isAlphabet);
    engine::PreferenceStore& store = engine.GetSystem<engine::PlayerPrefs>()->Store();
    EXPECT_EQ(store.GetString("statusSongOfRoad Trip", ""), isAlphabet ? "bought" : "");
  }
}

}  // namespace
