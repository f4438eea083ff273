#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Reading the assembled content root of the build tree, as the game will find it.
namespace content_test {

std::filesystem::path ContentRoot();
nlohmann::json LoadJson(const std::filesystem::path& relative);

// Ids of the story/free list and of the mixed-character list, in menu order.
std::vector<std::string> SongIds();
std::vector<std::string> MixSongIds();
std::vector<std::string> AllSongIds();

// The gameplay record of a song: InGameSongData, or InGameSongDataMixChar for a mix song.
nlohmann::json MatchRecord(const std::string& id);

// One chart note with its side decided the way the game's chart reader decides it.
struct SidedNote {
  double timeMs = 0.0;
  int lane = 0;
  double lengthMs = 0.0;
  bool player = false;
};
std::vector<SidedNote> ReadNotes(const nlohmann::json& chart);

// Decoded audio: interleaved float samples.
struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;
  double Seconds() const {
    return channels > 0 ? static_cast<double>(samples.size()) / channels / rate : 0.0;
  }
  // Root mean square over [from, to) seconds, all channels.
  double Rms(double from, double to) const;
};
Pcm DecodeAudio(const std::filesystem::path& relative);

}  // namespace content_test
