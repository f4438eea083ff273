/*
 * Builds the menu record and the match record of a custom song from the song itself and a shipped
 * song's record, stage. Asset turns the song's file names into asset paths, and the opponent's
 * name gives the character paths.
 */
#include "customsongs/CustomSongRecords.h"

#include <string>

#include "customsongs/CustomSongReader.h"

namespace game {

namespace {

std::string Asset(const CustomSong& song, const std::string& file) {
  return std::string(CustomSongReader::kAssetFolder) + "/" + song.id + "/" + file;
}

}  // namespace

InUISongData CustomSongRecords::Menu(const CustomSong& song, const InGameSongData& stage) {
  InUISongData menu;
  menu.nameSong = song.id;
  menu.nameRapper = song.singer;
  menu.portraitOpponentImage = "sprites/portraits/" + song.opponent + ".sprite.json";
  menu.priceSong = 0;
  menu.Bg = stage.BGSprite;
  menu.isMixchar = false;
  menu.canPlayPvP = false;
  return menu;
}

InGameSongData CustomSongRecords::Match(const CustomSong& song, const InGameSongData& stage) {
  // Starting from a full copy means that a field not replaced below keeps the stage's value.
  InGameSongData match = stage;
  match.beast = Asset(song, song.music);
  match.lyrics = Asset(song, song.voice);
  // A difficulty the folder does not offer is never chosen; its path stays empty.
  const auto chart = [&](int d) { return song.Offers(d) ? Asset(song, song.charts[d]) : ""; };
  // 0, 1 and 2 follow the order of kChartFiles, so data is normal.json.
  match.dataEasy = chart(0);
  match.data = chart(1);
  match.dataHard = chart(2);
  match.sectionTime = song.sectionTime;
  match.accuracyOpponent = song.accuracyOpponent;
  match.opponentAnim = "characters/" + song.opponent + ".skeleton.json";
  match.iconRapper = "sprites/icons/" + song.opponent + ".sprite.json";
  match.iconRapperAttacked = "sprites/icons/" + song.opponent + "_hurt.sprite.json";
  // The stage's Decor would otherwise come along with the copy.
  match.Decor.reset();
  return match;
}

}  // namespace game
