/*
 * Carries out the file output of one song and reports its figures. RunSongJob counts the notes of
 * the finished plan, writes the chart files and then renders the beat and voice tracks, both from
 * that same plan so that they share its timing. The options switch off writing, not counting, so
 * the summary is complete even when no file is written.
 */
#include "SongJob.h"

#include <cmath>

#include "BeatTrack.h"
#include "ChartWriter.h"
#include "OggWriter.h"
#include "SongRecords.h"
#include "VoiceTrack.h"

namespace songgen {
namespace {

// Difficulty 0 is easy, 1 normal (no suffix) and 2 hard. The song records spell out the same three
// names, so a change here must be made there too.
std::string ChartFileName(const std::string& id, int difficulty) {
  static constexpr std::array<const char*, 3> kSuffix = {"-easy", "", "-hard"};
  return id + kSuffix[difficulty] + ".json";
}

}  // namespace

nlohmann::ordered_json RunSongJob(const SongDescription& song, const SongPlan& plan,
                                  const SongJobOptions& options) {
  const std::filesystem::path dir = options.contentOut / "songs" / song.id;
  nlohmann::ordered_json summary;
  summary["id"] = song.id;
  summary["title"] = song.title;
  summary["bpm"] = song.bpm;
  summary["lengthSec"] = std::round(plan.lengthSec * 100.0) / 100.0;
  summary["speed"] = song.speed;
  summary["sectionTime"] = plan.sectionTime;
  summary["maxPvPScore"] = MaxPvPScore(plan);
  for (int d = 0; d < 3; ++d) {
    const ChartCounts c = CountChart(plan.charts[d], plan.sectionTime);
    nlohmann::ordered_json& j = summary["charts"][kDifficultyNames[d]];
    j["playerNotes"] = c.playerNotes;
    j["playerHolds"] = c.playerHolds;
    j["opponentNotes"] = c.opponentNotes;
    j["opponentHolds"] = c.opponentHolds;
    j["firstNoteSec"] = c.firstNoteSec;
    // A chart without player time reports 0 instead of dividing by zero. Otherwise the rate keeps
    // two decimals: 130 notes in 48 s give 2.71.
    j["playerNotesPerSecond"] =
        c.playerSeconds > 0.0 ? std::round(100.0 * c.playerNotes / c.playerSeconds) / 100.0 : 0.0;
    if (options.writeCharts) {
      WriteText(dir / ChartFileName(song.id, d),
                ChartToJson(plan.charts[d], song.title, song.bpm, song.speed));
    }
  }
  if (options.writeAudio) {
    WriteOgg(dir / "beat.ogg", RenderBeat(song, plan, options.sampleRate));
    WriteOgg(dir / "voice.ogg", RenderVoice(plan, options.sampleRate));
  }
  return summary;
}

}  // namespace songgen
