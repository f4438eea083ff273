/*
 * Builds the JSON records that describe a song to the game and writes them to disk. WriteRecords
 * emits a menu record for any song and one gameplay record, whose kind depends on whether the song
 * has a character order. Both gameplay kinds take their chart and cast entries from AddCharts and
 * AddCast, so these stay alike. The records hold paths rather than content, and the paths must
 * match the names under which the song job writes its charts and tracks. Keys are stored in an
 * ordered JSON type, so the order of the assignments is the order in the file.
 */
#include "SongRecords.h"

#include <cmath>

#include "ChartWriter.h"

namespace songgen {
namespace {

using nlohmann::ordered_json;

std::string Sprite(const std::string& folder, const std::string& name) {
  return "sprites/" + folder + "/" + name + ".sprite.json";
}

std::string SongFile(const SongDescription& song, const std::string& file) {
  return "songs/" + song.id + "/" + file;
}

// Snaps to the nearest multiple of step. At 130 bpm a section lasts 1.8461538... s and is stored
// to the microsecond as about 1.846154.
double RoundTo(double v, double step) {
  return std::round(v / step) * step;
}

// Whole numbers passed in become doubles, so the components are stored as floating-point values
// throughout.
ordered_json Vec(double x, double y, double z) {
  return ordered_json::array({x, y, z});
}

// The parts every gameplay record shares, in the records' declared order.
void AddCharts(ordered_json& r, const SongDescription& song, const SongPlan& plan) {
  // The name without a suffix is the normal chart, as in ChartFileName of the song job.
  r["data"] = SongFile(song, song.id + ".json");
  r["dataEasy"] = SongFile(song, song.id + "-easy.json");
  r["dataHard"] = SongFile(song, song.id + "-hard.json");
  r["sectionTime"] = RoundTo(plan.sectionTime, 1e-6);
  r["accuracyOpponent"] = song.accuracyOpponent;
  r["unitSlide"] = kUnitSlide;
}

// The player's icons and the three characters' skeletons.
void AddCast(ordered_json& r, const SongDescription& song) {
  r["iconBoy"] = Sprite("icons", "boy");
  r["iconBoyAttacked"] = Sprite("icons", "boy_hurt");
  // Taken from the single character field for mixed songs as well; their character order does not
  // affect this entry.
  r["opponentAnim"] = "characters/" + song.character + ".skeleton.json";
  r["boyAnim"] = "characters/boy_SkeletonData.skeleton.json";
  r["girlAnim"] = "characters/girl.skeleton.json";
}

}  // namespace

int MaxPvPScore(const SongPlan& plan) {
  // Index 1 is the normal chart. With 200 player notes and 30 player holds the result is 10 * 230
  // = 2300.
  const ChartCounts c = CountChart(plan.charts[1], plan.sectionTime);
  return 10 * (c.playerNotes + c.playerHolds);
}

ordered_json MenuRecord(const SongDescription& song) {
  // A mixed song has several opponents, so the first in its order lends the menu its portrait.
  // front() is valid because IsMix means the list is not empty.
  const std::string face = song.IsMix() ? song.charOrder.front() : song.character;
  ordered_json r;
  r["nameSong"] = song.title;
  r["nameRapper"] = song.opponent;
  r["portraitOpponentImage"] = Sprite("portraits", face);
  r["priceSong"] = song.price;
  r["Bg"] = Sprite("backgrounds", song.background);
  r["isMixchar"] = song.IsMix();
  r["banner"] = Sprite("banners", song.id);
  r["board"] = Sprite("boards", song.id);
  r["canPlayPvP"] = song.canPlayPvP;
  return r;
}

ordered_json MatchRecord(const SongDescription& song, const SongPlan& plan) {
  ordered_json r;
  // The track keys here are "beast" and "lyrics", while MixRecord uses "beat" and "lyric". The
  // game looks records up by these exact names, so the two spellings must not be unified.
  r["beast"] = SongFile(song, "beat.ogg");
  r["lyrics"] = SongFile(song, "voice.ogg");
  AddCharts(r, song, plan);
  r["iconRapper"] = Sprite("icons", song.character);
  r["iconRapperAttacked"] = Sprite("icons", song.character + "_hurt");
  AddCast(r, song);
  r["BGSprite"] = Sprite("backgrounds", song.background);
  r["CanOverrideBoySkin"] = true;
  r["CanOverrideGirlSkin"] = true;
  r["scaleBoy"] = Vec(1, 1, 1);
  r["scaleGirl"] = Vec(1, 1, 1);
  r["scaleOpponent"] = Vec(1, 1, 1);
  r["RotationZ"] = 0.0;
  r["posBoy"] = Vec(1.54, -0.37, 0);
  r["posOpponent"] = Vec(-1.24, -0.27, 0);
  r["posGirl"] = Vec(0, 0, 0.35);
  r["posTalk"] = Vec(0.7, 1.5, 0);
  r["posCamPlayer"] = Vec(1, 0, 0);
  r["posCamOpponent"] = Vec(-0.542, 0, 0);
  r["NeedResetCharacterLayer"] = false;
  r["playerLayer"] = -2;
  r["opponentLayer"] = -2;
  r["girlLayer"] = -2;
  // Written as an explicit JSON null, so the key is still present in the record.
  r["Decor"] = nullptr;
  r["maxPvPScore"] = MaxPvPScore(plan);
  return r;
}

ordered_json MixRecord(const SongDescription& song, const SongPlan& plan) {
  ordered_json r;
  r["beat"] = SongFile(song, "beat.ogg");
  r["lyric"] = SongFile(song, "voice.ogg");
  AddCharts(r, song, plan);
  r["charOrder"] = song.charOrder;
  // Created as arrays from the start. Entry i of all three belongs to the i-th character of
  // charOrder, so they must be filled together.
  ordered_json icons = ordered_json::array();
  ordered_json hurt = ordered_json::array();
  ordered_json backgrounds = ordered_json::array();
  for (std::size_t i = 0; i < song.charOrder.size(); ++i) {
    icons.push_back(Sprite("icons", song.charOrder[i]));
    hurt.push_back(Sprite("icons", song.charOrder[i] + "_hurt"));
    // Indexing without a check relies on LoadSongDescription having rejected lists of different
    // lengths.
    backgrounds.push_back(Sprite("backgrounds", song.mixBackgrounds[i]));
  }
  r["iconRapper"] = icons;
  r["iconRapperAttacked"] = hurt;
  AddCast(r, song);
  r["scaleBoy"] = Vec(1, 1, 1);
  r["scaleGirl"] = Vec(1, 1, 1);
  r["scaleOpponent"] = Vec(1, 1, 1);
  r["BGSprites"] = backgrounds;
  return r;
}

void WriteRecords(const SongDescription& song, const SongPlan& plan,
                  const std::filesystem::path& contentDir) {
  // The menu record needs no plan: nothing in it depends on timing or notes.
  WriteText(contentDir / "InUISongData" / (song.id + ".json"), MenuRecord(song).dump(2) + "\n");
  // The two kinds have different keys and shapes, single icons against arrays, so they go to
  // separate folders.
  if (song.IsMix()) {
    WriteText(contentDir / "InGameSongDataMixChar" / (song.id + ".json"),
              MixRecord(song, plan).dump(2) + "\n");
  } else {
    WriteText(contentDir / "InGameSongData" / (song.id + ".json"),
              MatchRecord(song, plan).dump(2) + "\n");
  }
}

}  // namespace songgen
