// The song records: what a song's files must hold, and how a broken file is reported.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "charts/InGameSongData.h"
#include "charts/InGameSongDataMixChar.h"
#include "charts/InUISongData.h"

namespace game {
namespace {

using nlohmann::json;

// Builds complete menu, match and mixed-song records as JSON, alters copies of them, and checks
// what the three record readers return or which error text they leave behind. The mixed record is
// made from the match record, so a change to the match builder also reaches the mixed tests. A
// reader's result tests true on success and false on failure, and the message arrives through the
// error argument. That message starts with the file name the test passed in, followed by the key
// path and the problem.
json MenuRecord() {
  return {{"nameSong", "Road Trip"},
          {"nameRapper", "Dex"},
          {"portraitOpponentImage", "sprites/portraits/dex.sprite.json"},
          {"priceSong", 300},
          {"Bg", "sprites/backgrounds/road.sprite.json"},
          {"isMixchar", false},
          {"banner", ""},
          {"board", ""},
          {"canPlayPvP", false}};
}

// Returns a new object on each call, so a test can erase or overwrite keys without affecting the
// next one. playerLayer is 3 here, not the -2 that a left-out layer reads as, so reading back 3
// proves the key was used.
json MatchRecord() {
  json r = {{"beast", "songs/RoadTrip/beat.ogg"},
            {"lyrics", "songs/RoadTrip/voice.ogg"},
            {"data", "songs/RoadTrip/RoadTrip.json"},
            {"dataEasy", "songs/RoadTrip/RoadTrip-easy.json"},
            {"dataHard", "songs/RoadTrip/RoadTrip-hard.json"},
            {"sectionTime", 2.4},
            {"accuracyOpponent", 30},
            {"unitSlide", 40},
            {"iconRapper", "sprites/icons/dex.sprite.json"},
            {"iconRapperAttacked", "sprites/icons/dex_hurt.sprite.json"},
            {"iconBoy", "sprites/icons/boy.sprite.json"},
            {"iconBoyAttacked", "sprites/icons/boy_hurt.sprite.json"},
            {"opponentAnim", "characters/dex.skeleton.json"},
            {"boyAnim", "characters/boy.skeleton.json"},
            {"girlAnim", "characters/girl.skeleton.json"},
            {"BGSprite", "sprites/backgrounds/road.sprite.json"},
            {"CanOverrideBoySkin", true},
            {"CanOverrideGirlSkin", false},
            {"RotationZ", 0.0},
            {"NeedResetCharacterLayer", true},
            {"playerLayer", 3},
            {"opponentLayer", 1},
            {"girlLayer", -2},
            {"Decor", nullptr},
            {"maxPvPScore", 1480}};
  for (const char* key : {"scaleBoy", "scaleGirl", "scaleOpponent", "posBoy", "posOpponent",
                          "posGirl", "posTalk", "posCamPlayer", "posCamOpponent"}) {
    // 1.5 and -0.25 are exact in binary floating point, so the vectors can be compared with ==
    // after narrowing to float. The last part is the integer 0, which means a reader must accept
    // whole numbers as vector parts too.
    r[key] = json::array({1.5, -0.25, 0});
  }
  return r;
}

json MixRecord() {
  json r = MatchRecord();
  // The erasing has to come before the assignments below: iconRapper and iconRapperAttacked leave
  // here as single texts and return as lists. Erasing afterwards would drop the new lists as well.
  for (const char* key : {"beast",
                          "lyrics",
                          "iconRapper",
                          "iconRapperAttacked",
                          "BGSprite",
                          "CanOverrideBoySkin",
                          "CanOverrideGirlSkin",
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
                          "maxPvPScore"}) {
    r.erase(key);
  }
  r["beat"] = "songs/Relay/beat.ogg";
  r["lyric"] = "songs/Relay/voice.ogg";
  // nlohmann turns a braced list into an object only when each element is itself a pair starting
  // with a text, so these plain texts stay an array. The two names set the length the other
  // per-opponent lists must have.
  r["charOrder"] = {"dex", "mira"};
  r["iconRapper"] = {"sprites/icons/dex.sprite.json", "sprites/icons/mira.sprite.json"};
  r["iconRapperAttacked"] = {"sprites/icons/dex_hurt.sprite.json",
                             "sprites/icons/mira_hurt.sprite.json"};
  r["BGSprites"] = {"sprites/backgrounds/a.sprite.json", "sprites/backgrounds/b.sprite.json"};
  return r;
}

TEST(SongRecords, CompleteRecordsReadEveryField) {
  std::string error;
  auto menu = InUISongData::FromJson(MenuRecord(), "InUISongData/RoadTrip.json", error);
  ASSERT_TRUE(menu) << error;
  EXPECT_EQ(menu->nameSong, "Road Trip");
  EXPECT_EQ(menu->priceSong, 300);
  EXPECT_FALSE(menu->canPlayPvP);

  // Goes through dump and FromText, so the parsing of text is covered as well; the other two
  // records are handed over as ready JSON.
  auto match =
      InGameSongData::FromText(MatchRecord().dump(), "InGameSongData/RoadTrip.json", error);
  ASSERT_TRUE(match) << error;
  EXPECT_EQ(match->dataHard, "songs/RoadTrip/RoadTrip-hard.json");
  // The record holds the double 2.4. Narrowed to float it equals 2.4f exactly, whereas comparing
  // with the double 2.4 would fail.
  EXPECT_EQ(match->sectionTime, 2.4f);
  EXPECT_EQ(match->unitSlide, 40.0f);
  EXPECT_EQ(match->posCamOpponent, (engine::Vec3{1.5f, -0.25f, 0.0f}));
  EXPECT_EQ(match->playerLayer, 3);
  // The record has the key with a null value, which must read as no decoration, not as an error.
  EXPECT_FALSE(match->Decor.has_value());
  EXPECT_EQ(match->maxPvPScore, 1480);

  auto mix = InGameSongDataMixChar::FromJson(MixRecord(), "mix.json", error);
  ASSERT_TRUE(mix) << error;
  EXPECT_EQ(mix->charOrder, (std::vector<std::string>{"dex", "mira"}));
  EXPECT_EQ(mix->BGSprites.size(), 2u);
  EXPECT_EQ(mix->scaleOpponent.x, 1.5f);
}

TEST(SongRecords, FieldsWithADefaultMayBeLeftOut) {
  json menu = MenuRecord();
  menu.erase("canPlayPvP");
  json match = MatchRecord();
  for (const char* key : {"playerLayer", "opponentLayer", "girlLayer", "Decor"}) match.erase(key);
  std::string error;
  // The full record says false, so true here can come from nothing but the default for a missing
  // key.
  EXPECT_TRUE(InUISongData::FromJson(menu, "m.json", error)->canPlayPvP);
  auto read = InGameSongData::FromJson(match, "g.json", error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->playerLayer, -2);
  EXPECT_EQ(read->opponentLayer, -2);
  EXPECT_EQ(read->girlLayer, -2);
  EXPECT_FALSE(read->Decor.has_value());
  // The layer keys are still missing at this point, so this also shows that Decor is read without
  // them.
  match["Decor"] = "decor/confetti.json";
  EXPECT_EQ(InGameSongData::FromJson(match, "g.json", error)->Decor, "decor/confetti.json");
}

TEST(SongRecords, ABrokenFieldIsReportedWithFileAndKeyPath) {
  // breakIt receives a complete record by reference and spoils one thing in it; message is the
  // whole expected error, not a part of it.
  struct Case {
    const char* name;
    std::function<void(json&)> breakIt;
    const char* message;
  };
  // 5000000000 is past the largest signed 32-bit value, 2147483647, and 1e300 is a valid double
  // but far above the largest float, about 3.4e38. A bad part inside a vector is reported with its
  // index, as in posTalk[1], while a vector of the wrong length is reported under the key alone. A
  // record that is no object has no key to name, so its path is (root).
  const Case cases[] = {
      {"missing", [](json& r) { r.erase("unitSlide"); }, "g.json: unitSlide: missing"},
      {"text expected", [](json& r) { r["data"] = 5; }, "g.json: data: expected text"},
      {"fraction for a whole number", [](json& r) { r["maxPvPScore"] = 1.5; },
       "g.json: maxPvPScore: expected a whole number"},
      {"too large", [](json& r) { r["accuracyOpponent"] = 5000000000; },
       "g.json: accuracyOpponent: out of the 32-bit range"},
      {"flag as number", [](json& r) { r["CanOverrideBoySkin"] = 1; },
       "g.json: CanOverrideBoySkin: expected true or false"},
      {"short vector",
       [](json& r) {
         r["posBoy"] = {1, 2};
       },
       "g.json: posBoy: expected [x, y, z]"},
      {"vector part", [](json& r) { r["posTalk"][1] = "up"; },
       "g.json: posTalk[1]: expected a number in the single-precision range"},
      {"float overflow", [](json& r) { r["sectionTime"] = 1e300; },
       "g.json: sectionTime: out of the single-precision range"},
      {"decor not text", [](json& r) { r["Decor"] = 3; }, "g.json: Decor: expected text"},
      {"not an object", [](json& r) { r = json::array(); }, "g.json: (root): expected an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new record and a new error text per case keep one case's damage or message from passing
    // for the next one's.
    json record = MatchRecord();
    c.breakIt(record);
    std::string error;
    EXPECT_FALSE(InGameSongData::FromJson(record, "g.json", error));
    EXPECT_EQ(error, c.message);
  }
}

TEST(SongRecords, MixListsMustHaveOneEntryPerOpponent) {
  json record = MixRecord();
  // One background against the two names in charOrder: the message must give both counts, 2
  // expected and 1 found.
  record["BGSprites"] = {"sprites/backgrounds/a.sprite.json"};
  std::string error;
  EXPECT_FALSE(InGameSongDataMixChar::FromJson(record, "mix.json", error));
  EXPECT_EQ(error, "mix.json: BGSprites: expected one entry per charOrder entry (2), found 1");
  // Starts again from a complete record so that the short background list cannot be what fails the
  // second half.
  record = MixRecord();
  record["charOrder"][1] = 7;
  EXPECT_FALSE(InGameSongDataMixChar::FromJson(record, "mix.json", error));
  EXPECT_EQ(error, "mix.json: charOrder[1]: expected text");
}

TEST(SongRecords, TextThatIsNotJsonNamesTheFile) {
  std::string error;
  // The text stops after the colon, so parsing fails before there is a field to look at.
  EXPECT_FALSE(InUISongData::FromText("{\"nameSong\": ", "InUISongData/X.json", error));
  // rfind with position 0 tests for a prefix. What follows it is left open and printed on failure.
  EXPECT_EQ(error.rfind("InUISongData/X.json: not JSON", 0), 0u) << error;
}

}  // namespace
}  // namespace game
