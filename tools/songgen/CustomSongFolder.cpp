/*
 * Exports a planned song as a folder: the record first, then one chart per difficulty, then the
 * two rendered tracks. Any failure throws out of the function and leaves the files written so far
 * in place.
 */
#include "CustomSongFolder.h"

#include <array>
#include <nlohmann/json.hpp>

#include "BeatTrack.h"
#include "ChartWriter.h"
#include "OggWriter.h"
#include "VoiceTrack.h"

namespace songgen {

void WriteCustomSongFolder(const SongDescription& song, const SongPlan& plan,
                           const std::filesystem::path& out, int sampleRate) {
  const std::filesystem::path dir = out / song.id;
  // ordered_json keeps the keys in the order they are set below; plain json would sort them.
  nlohmann::ordered_json record;
  record["title"] = song.title;
  record["singer"] = song.opponent;
  record["opponent"] = song.character;
  record["bpm"] = song.bpm;
  record["speed"] = song.speed;
  record["sectionTime"] = plan.sectionTime;
  record["accuracyOpponent"] = song.accuracyOpponent;
  record["price"] = 0;
  WriteText(dir / "song.json", record.dump(2) + "\n");
  static constexpr std::array<const char*, 3> kCharts = {"easy.json", "normal.json", "hard.json"};
  // d indexes both arrays, so the file names must stay in the order of plan.charts.
  for (std::size_t d = 0; d < kCharts.size(); ++d) {
    WriteText(dir / kCharts[d], ChartToJson(plan.charts[d], song.title, song.bpm, song.speed));
  }
  WriteOgg(dir / "music.ogg", RenderBeat(song, plan, sampleRate));
  WriteOgg(dir / "voice.ogg", RenderVoice(plan, sampleRate));
}

}  // namespace songgen
