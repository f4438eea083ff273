// Building the song lists and loading the song to play, on a content folder of the test's own.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../assets/TempContent.h"
#include "assets/AssetDatabase.h"
#include "catalog/LoadListSong.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "prefs/MemoryPreferenceStore.h"
#include "services/RemoteConfigManager.h"

namespace {

// Writes small song records and settings into a temporary content folder, starts the catalog for
// one engine frame and reads the result from its lists, the preference store and the captured log.
// Settings has to come before Start, because the catalog builds its lists in that frame. Records
// are found by id but preferences are keyed by title, and the titles here are the id with a "T" in
// front, so mixing up the two shows. The store outlives a Start, which lets a test play two runs
// in a row.
std::string UiRecord(const std::string& title) {
  return R"({"nameSong": ")" + title +
         R"(", "nameRapper": "R", "portraitOpponentImage": "", "priceSong": 0, "Bg": "",
             "isMixchar": false, "banner": "", "board": ""})";
}

// The text is one character long only before the first id, which decides whether a comma goes in
// front: A and B give ["A", "B"]. Ids are pasted in unescaped, so a caller must escape backslashes
// for JSON itself.
std::string Ids(const std::vector<std::string>& ids) {
  std::string text = "[";
  for (const auto& id : ids) text += (text.size() > 1 ? ", \"" : "\"") + id + "\"";
  return text + "]";
}

}  // namespace

class CatalogFixture : public ::testing::Test {
 protected:
  CatalogFixture() {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    // Only the menu records are written, none for play. Loading a song to play therefore fails
    // with a log line that names the id, which the test of the modes uses.
    for (const char* id : {"A", "B", "C", "D", "E", "M1", "M2", "M3"}) {
      content.Write(std::string("InUISongData/") + id + ".json", UiRecord(std::string("T") + id));
    }
    content.Write("InUISongData/Tutorial.json", UiRecord("Tutorial"));
  }

  // The extra text goes in raw just before the closing brace, so it must begin with a comma. The
  // mix mode list is the same for every test.
  void Settings(const std::vector<std::string>& songs, const std::string& extra = "") {
    content.Write("settings/LoadListSong.json",
                  "{\"listSongName\": " + Ids(songs) +
                      ", \"listSongMixModeName\": [\"M1\", \"M2\", \"M3\"]" + extra + "}");
  }

  // The flag, the store and the assets have to be set before the frame is stepped, since that
  // frame runs the catalog's start-up. A second call adds a new pair of objects and points the
  // members at them; the first pair stays in the engine.
  game::LoadListSong& Start(bool isAlphabet) {
    remote = &engine.CreateObject("Remote").AddComponent<game::RemoteConfigManager>();
    remote->isAlphabet = isAlphabet;
    catalog = &engine.CreateObject("Catalog").AddComponent<game::LoadListSong>();
    catalog->prefs = &store;
    catalog->assets = &assets;
    engine.StepFrames(1);
    return *catalog;
  }

  std::vector<std::string> Titles(const std::vector<std::optional<game::InUISongData>>& list) {
    std::vector<std::string> titles;
    for (const auto& r : list) titles.push_back(r ? r->nameSong : "<none>");
    return titles;
  }

  // The declaration order matters: the store and the assets take this engine's log, and the assets
  // also take the content folder's root, so both sources must be built before them and destroyed
  // after them.
  engine::Engine engine;
  engine::MemoryPreferenceStore store{engine.Log()};
  TempContent content;
  engine::AssetDatabase assets{engine.Log(), content.Root()};
  game::RemoteConfigManager* remote = nullptr;
  game::LoadListSong* catalog = nullptr;
};

TEST_F(CatalogFixture, AlphabetVariantKeepsEverySongAndOpensRoadTrip) {
  Settings({"A", "B", "C", "D", "E"});
  game::LoadListSong& c = Start(true);
  EXPECT_TRUE(game::LoadListSong::isLoadData);
  EXPECT_EQ(Titles(c.listSongUI), (std::vector<std::string>{"TA", "TB", "TC", "TD", "TE"}));
  EXPECT_EQ(Titles(c.listSongMixModeUI), (std::vector<std::string>{"TM1", "TM2", "TM3"}));
  EXPECT_EQ(store.GetString("statusSongOfTutorial"), "bought");
  EXPECT_EQ(store.GetString("statusSongOfRoad Trip"), "bought");
  EXPECT_EQ(store.GetInt("isOpenOfRoad Trip"), 1);
  // Each variant gives away its own song, so the other variant's free song must leave no key at
  // all.
  EXPECT_FALSE(store.HasKey("statusSongOfLovely"));
}

TEST_F(CatalogFixture, OtherVariantDropsTheSecondToFourthSongsAndOpensLovely) {
  Settings({"A", "B", "C", "D", "E"});
  game::LoadListSong& c = Start(false);
  // Positions 1 to 3 go, which leaves A and E. The ids and the records have to shrink together,
  // because an index into one is used for the other.
  EXPECT_EQ(c.listSongName, (std::vector<std::string>{"A", "E"}));
  EXPECT_EQ(Titles(c.listSongUI), (std::vector<std::string>{"TA", "TE"}));
  EXPECT_EQ(store.GetString("statusSongOfLovely"), "bought");
  EXPECT_EQ(store.GetInt("isOpenOfLovely"), 1);
  EXPECT_EQ(store.GetInt("isOpenOfTutorial"), 1);
}

TEST_F(CatalogFixture, ShortListInTheOtherVariantIsReportedNotOverrun) {
  Settings({"A", "B"});
  game::LoadListSong& c = Start(false);
  // B at position 1 is dropped although positions 2 and 3 do not exist. The error is logged once
  // and the load still completes.
  EXPECT_EQ(c.listSongName, std::vector<std::string>{"A"});
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "fewer than the 4"), 1);
  EXPECT_TRUE(game::LoadListSong::isLoadData);
}

TEST_F(CatalogFixture, FreeSongsAreOwnedAgainAtEveryStartAndBoughtOnesStay) {
  Settings({"A", "B", "C", "D", "E"});
  store.SetString("statusSongOfTB", "bought");
  store.SetInt("highscoreOfTA", 900);
  Start(true);
  // Removes one key of each kind from two free songs, so the second start has to write them again
  // and not rely on the first run.
  store.DeleteKey("statusSongOfTutorial");
  store.DeleteKey("isOpenOfRoad Trip");
  Start(true);  // the next run of the main scene
  EXPECT_EQ(store.GetString("statusSongOfTutorial"), "bought");
  EXPECT_EQ(store.GetInt("isOpenOfRoad Trip"), 1);
  EXPECT_EQ(store.GetString("statusSongOfTB"), "bought");
  EXPECT_EQ(store.GetInt("highscoreOfTA"), 900);
}

TEST_F(CatalogFixture, MissingAndUnsafeIdsLeaveAnEmptyEntryAndOpenNothing) {
  // The file exists and is well formed, so an empty entry for it shows that the path was refused
  // and not that the file was missing.
  content.Write("secret.json", UiRecord("Secret"), true);  // beside the content folder
  // The last id is sub\\x in the JSON text and sub\x once read. It is refused along with the
  // parent path and the absolute one, which makes three; "Nope" is a plain id whose record is
  // missing.
  Settings({"A", "../secret", "/etc/passwd", "Nope", "sub\\\\x"});
  game::LoadListSong& c = Start(true);
  EXPECT_EQ(Titles(c.listSongUI),
            (std::vector<std::string>{"TA", "<none>", "<none>", "<none>", "<none>"}));
  const auto& log = engine.Log();
  EXPECT_EQ(log.CountCapturedContaining(engine::LogLevel::Error, "refused to open a record"), 3);
  EXPECT_TRUE(log.HasCaptured("null data in resources - UI is : Nope"));
  EXPECT_TRUE(log.HasCaptured("null data in resources - UI is : ../secret"));
}

TEST_F(CatalogFixture, DebugSwitchesUnlockEverythingAndSetCoins) {
  Settings({"A", "B", "C", "D", "E"},
           R"(, "enableLog": false, "hackCoin": true, "unlockAll": true)");
  Start(true);
  EXPECT_EQ(store.GetInt("coint"), 99999);
  // TC and TE are not free songs, so these keys can only come from the unlock switch. Mix mode
  // songs are stored under a prefix of their own and with the word "unlock", not "bought".
  EXPECT_EQ(store.GetString("statusSongOfTC"), "bought");
  EXPECT_EQ(store.GetInt("isOpenOfTE"), 1);
  EXPECT_EQ(store.GetString("statusSongMixModeOfTM2"), "unlock");
  EXPECT_FALSE(engine.Log().InfoEnabled());
}

TEST_F(CatalogFixture, SongToPlayComesFromTheListOfTheMode) {
  Settings({"A", "B", "C", "D", "E"});
  game::LoadListSong& c = Start(true);
  // Index 2 is M3 in the mix list and C in the main one, so the id in each log line tells which
  // list was used.
  c.LoadSongInGamePlay(2, game::GameMode::MixChar);
  EXPECT_FALSE(c.SongInGamePlayMixCharCurrent.has_value());
  EXPECT_TRUE(
      engine.Log().HasCaptured("null data in resources InGameSongDataMixChar - GP is : M3"));
  c.LoadSongInGamePlay(2, game::GameMode::PvP);
  EXPECT_TRUE(engine.Log().HasCaptured("null data in resources - GP is : C"));

  c.LoadSongInGamePlay(9, game::GameMode::Normal);  // past the end of the list
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "no song at index 9"), 1);
  c.LoadSongInGamePlay(0);  // no router wired yet
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "mode is not wired"), 1);
}

// The shipped catalog: every listed song has its records, in both variants.
TEST(ShippedCatalog, BuildsWithoutErrorsAndLoadsEverySong) {
  for (const bool isAlphabet : {true, false}) {
    engine::Engine engine;
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    engine::MemoryPreferenceStore store{engine.Log()};
    // Reads the real content folder, whose path the build passes in, so a record missing for a
    // listed song fails here.
    engine::AssetDatabase assets{engine.Log(), SINGBACK_CONTENT_DIR};
    auto& remote = engine.CreateObject("Remote").AddComponent<game::RemoteConfigManager>();
    remote.isAlphabet = isAlphabet;
    auto& c = engine.CreateObject("Catalog").AddComponent<game::LoadListSong>();
    c.prefs = &store;
    c.assets = &assets;
    engine.StepFrames(1);
    // The second variant drops three songs, so two must still remain for the test to say anything.
    ASSERT_GE(c.listSongName.size(), 2u);
    EXPECT_EQ(c.listSongName[0], "Tutorial");
    for (int i = 0; i < static_cast<int>(c.listSongName.size()); ++i) {
      c.LoadSongInGamePlay(i, game::GameMode::Normal);
      EXPECT_TRUE(c.SongInGamePlayCurrent.has_value()) << c.listSongName[i];
    }
    for (int i = 0; i < static_cast<int>(c.listSongMixModeName.size()); ++i) {
      c.LoadSongInGamePlay(i, game::GameMode::MixChar);
      EXPECT_TRUE(c.SongInGamePlayMixCharCurrent.has_value()) << c.listSongMixModeName[i];
    }
    // The message is only evaluated when the count is not zero, and then at least one line has
    // been captured, so front() has something to return.
    EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, ""), 0)
        << engine.Log().Captured().front().text;
    // The free songs' titles match the records: what start-up opens is what the menus show.
    const std::string freeSong = isAlphabet ? "Road Trip" : "Lovely";
    bool listed = false;
    // Compares by title, since the start-up keys are built from titles; entries without a record
    // are passed over.
    for (const auto& r : c.listSongUI) listed = listed || (r && r->nameSong == freeSong);
    EXPECT_TRUE(listed) << freeSong;
  }
}
