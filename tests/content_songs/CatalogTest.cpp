// The song lists and records the menus and the match load by id.

#include <gtest/gtest.h>

#include <filesystem>

#include "ContentFiles.h"

namespace content_test {
namespace {

// Checks the song lists and the JSON records under the content root against each other and against
// fixed expectations. A song id ties the pieces together: it names the menu record, the match
// record and the folder holding the song's charts. Plain and mixed songs share the menu record
// folder but keep their match records in separate folders with different keys. The tests share no
// state; each one loads the files it needs again.
TEST(SongCatalog, ListsTheSongsTheGameStartsWith) {
  const std::vector<std::string> ids = SongIds();
  // Must come first and must be an ASSERT: the lines below index ids up to 4 without checking.
  ASSERT_GE(ids.size(), 10u);
  // Removing the three entries after the first (the non-alphabet variant) must leave Lovely second.
  const std::vector<std::pair<std::size_t, std::string>> expected = {
      {0, "Tutorial"}, {1, "Road Trip"}, {2, "Driftwood"}, {4, "Lovely"}};
  EXPECT_EQ(ids[0], "Tutorial");
  EXPECT_EQ(ids[1], "5_2023_RoadTrip");
  EXPECT_EQ(ids[2], "5_2023_Driftwood");
  // Once positions 1, 2 and 3 are removed, position 4 moves up to 1, the second place. Position 3
  // is not pinned to a particular song.
  EXPECT_EQ(ids[4], "Lovely");
  for (const auto& [index, title] : expected) {
    // Ids and titles differ, as with 5_2023_RoadTrip and "Road Trip", so both are checked. A
    // missing nameSong reads as an empty text here and shows up as a mismatch instead of an
    // exception.
    EXPECT_EQ(LoadJson("InUISongData/" + ids[index] + ".json").value("nameSong", ""), title);
  }
  const nlohmann::json list = LoadJson("settings/LoadListSong.json");
  EXPECT_TRUE(list.at("enableLog").get<bool>());
  EXPECT_FALSE(list.at("hackCoin").get<bool>());
  EXPECT_FALSE(list.at("unlockAll").get<bool>());
}

TEST(SongCatalog, PricesRiseAlongTheListAndEnoughSongsArePvP) {
  // Below zero, so that a first song with price 0 passes the strict comparison.
  int previous = -1;
  int pvp = 0;
  for (const std::string& id : SongIds()) {
    const nlohmann::json ui = LoadJson("InUISongData/" + id + ".json");
    // Equal prices fail as well: 0, 300, 300 is rejected at the third song. A song inserted into
    // the list must be priced between its neighbours.
    EXPECT_GT(ui.at("priceSong").get<int>(), previous) << id;
    previous = ui.at("priceSong").get<int>();
    pvp += ui.at("canPlayPvP").get<bool>() ? 1 : 0;
    EXPECT_FALSE(ui.at("isMixchar").get<bool>()) << id;
  }
  EXPECT_GE(pvp, 5);
}

TEST(SongCatalog, EveryRecordHasExactlyTheGameKeys) {
  const std::vector<std::string> ui = {"nameSong",  "nameRapper", "portraitOpponentImage",
                                       "priceSong", "Bg",         "isMixchar",
                                       "banner",    "board",      "canPlayPvP"};
  const std::vector<std::string> match = {"beast",
                                          "lyrics",
                                          "data",
                                          "dataEasy",
                                          "dataHard",
                                          "sectionTime",
                                          "accuracyOpponent",
                                          "unitSlide",
                                          "iconRapper",
                                          "iconRapperAttacked",
                                          "iconBoy",
                                          "iconBoyAttacked",
                                          "opponentAnim",
                                          "boyAnim",
                                          "girlAnim",
                                          "BGSprite",
                                          "CanOverrideBoySkin",
                                          "CanOverrideGirlSkin",
                                          "scaleBoy",
                                          "scaleGirl",
                                          "scaleOpponent",
                                          "RotationZ",
                                          "posBoy",
                                          "posOpponent",
                                          "posGirl",
                                          "posTalk",
                                          "posCamPlayer",
                                          "posCamOpponent",
                                          "NeedResetCharacterLayer",
                                          "playerLayer",
                                          "opponentLayer",
                                          "girlLayer",
                                          "Decor",
                                          "maxPvPScore"};
  // Differs from the plain list in more than length: beat and lyric stand in for beast and lyrics,
  // BGSprites for BGSprite, and charOrder is added. The position, layer and maxPvPScore keys have
  // no place here, so adding one to a mixed record fails the test.
  const std::vector<std::string> mix = {"beat",
                                        "lyric",
                                        "data",
                                        "dataEasy",
                                        "dataHard",
                                        "sectionTime",
                                        "accuracyOpponent",
                                        "unitSlide",
                                        "charOrder",
                                        "iconRapper",
                                        "iconRapperAttacked",
                                        "iconBoy",
                                        "iconBoyAttacked",
                                        "opponentAnim",
                                        "boyAnim",
                                        "girlAnim",
                                        "scaleBoy",
                                        "scaleGirl",
                                        "scaleOpponent",
                                        "BGSprites"};
  // Both sides are sorted before comparing, so the order in the lists above is free. Comparing
  // whole lists catches an extra key as well as a missing one.
  auto keys = [](const nlohmann::json& j) {
    std::vector<std::string> k;
    for (const auto& item : j.items()) k.push_back(item.key());
    std::sort(k.begin(), k.end());
    return k;
  };
  // Takes its argument by value, so the expected lists keep their own order and can be used again
  // for each song.
  auto sorted = [](std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  for (const std::string& id : SongIds()) {
    EXPECT_EQ(keys(LoadJson("InUISongData/" + id + ".json")), sorted(ui)) << id;
    EXPECT_EQ(keys(LoadJson("InGameSongData/" + id + ".json")), sorted(match)) << id;
  }
  for (const std::string& id : MixSongIds()) {
    EXPECT_EQ(keys(LoadJson("InUISongData/" + id + ".json")), sorted(ui)) << id;
    EXPECT_EQ(keys(LoadJson("InGameSongDataMixChar/" + id + ".json")), sorted(mix)) << id;
  }
}

TEST(SongCatalog, MixSongsHaveThreeOpponentsWithArtForEach) {
  const std::vector<std::string> ids = MixSongIds();
  // Also keeps the loop below from passing on an empty list.
  ASSERT_GE(ids.size(), 2u);
  for (const std::string& id : ids) {
    EXPECT_TRUE(LoadJson("InUISongData/" + id + ".json").at("isMixchar").get<bool>()) << id;
    const nlohmann::json r = LoadJson("InGameSongDataMixChar/" + id + ".json");
    // The other lists are measured against charOrder itself, so a record with four names and three
    // icons fails at both the fixed count and the icon check.
    const std::size_t n = r.at("charOrder").size();
    EXPECT_EQ(n, 3u) << id;
    EXPECT_EQ(r.at("iconRapper").size(), n) << id;
    EXPECT_EQ(r.at("iconRapperAttacked").size(), n) << id;
    EXPECT_EQ(r.at("BGSprites").size(), n) << id;
  }
}

TEST(SongCatalog, RecordsPointAtGeneratedChartsAndTracks) {
  for (const std::string& id : AllSongIds()) {
    const nlohmann::json r = MatchRecord(id);
    // A beat key marks a mixed record, whose track keys are spelled differently. Asking for the
    // wrong spelling would make at() throw.
    const bool mix = r.contains("beat");
    for (const char* key :
         {mix ? "beat" : "beast", mix ? "lyric" : "lyrics", "data", "dataEasy", "dataHard"}) {
      const std::string path = r.at(key).get<std::string>();
      // False for a directory as well as for a missing path, so a folder with the right name does
      // not pass.
      EXPECT_TRUE(std::filesystem::is_regular_file(ContentRoot() / path)) << id << " " << key;
    }
    // The normal chart's path is fixed by the id: Lovely must have songs/Lovely/Lovely.json. The
    // other four paths only have to lead to a file.
    EXPECT_EQ(r.at("data").get<std::string>(), "songs/" + id + "/" + id + ".json");
  }
}

}  // namespace
}  // namespace content_test
