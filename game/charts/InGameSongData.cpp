/*
 * Builds a song record from JSON, either already parsed or as text. FromText passes its text to
 * RecordFromText with this record type. FromJson sends every field through one RecordReader, and
 * the outcome comes from a single Result call at the end.
 */
#include "charts/InGameSongData.h"

#include <utility>

#include "charts/RecordReader.h"

namespace game {

std::optional<InGameSongData> InGameSongData::FromJson(const nlohmann::json& json,
                                                       std::string_view file, std::string& error) {
  InGameSongData r;
  RecordReader read(json, file);
  read.Text("beast", r.beast);
  read.Text("lyrics", r.lyrics);
  // Shares the same reader, so the fields read in this helper count towards the same Result.
  ReadChartsAndTuning(read, r);
  read.Text("iconRapper", r.iconRapper);
  read.Text("iconRapperAttacked", r.iconRapperAttacked);
  read.Text("BGSprite", r.BGSprite);
  read.Bool("CanOverrideBoySkin", r.CanOverrideBoySkin);
  read.Bool("CanOverrideGirlSkin", r.CanOverrideGirlSkin);
  ReadCharacters(read, r);
  read.Float("RotationZ", r.RotationZ);
  read.Vector("posBoy", r.posBoy);
  read.Vector("posOpponent", r.posOpponent);
  read.Vector("posGirl", r.posGirl);
  read.Vector("posTalk", r.posTalk);
  read.Vector("posCamPlayer", r.posCamPlayer);
  read.Vector("posCamOpponent", r.posCamOpponent);
  read.Bool("NeedResetCharacterLayer", r.NeedResetCharacterLayer);
  read.OptionalInt("playerLayer", r.playerLayer);
  read.OptionalInt("opponentLayer", r.opponentLayer);
  read.OptionalInt("girlLayer", r.girlLayer);
  read.OptionalText("Decor", r.Decor);
  read.Int("maxPvPScore", r.maxPvPScore);
  // No read above is checked on its own, so this must stay last. The record is moved out, and `r`
  // must not be used afterwards.
  return read.Result(std::move(r), error);
}

std::optional<InGameSongData> InGameSongData::FromText(std::string_view text, std::string_view file,
                                                       std::string& error) {
  return RecordFromText<InGameSongData>(text, file, error);
}

}  // namespace game
