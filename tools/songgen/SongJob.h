#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "SongDescription.h"
#include "SongPlan.h"

namespace songgen {

// What one song's generation writes and reports. Audio is optional so that --summary and
// --records stay instant.
struct SongJobOptions {
  std::filesystem::path contentOut;  // charts and tracks go to songs/<id>/ below it
  bool writeCharts = true;
  bool writeAudio = true;
  int sampleRate = 44100;
};

// Writes the charts and tracks of a song and returns its summary: tempo, length, speed and the
// note counts of every difficulty.
nlohmann::ordered_json RunSongJob(const SongDescription& song, const SongPlan& plan,
                                  const SongJobOptions& options);

}  // namespace songgen
