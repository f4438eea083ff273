/*
 * Turns the content tree that the tests run against into ids, match records, chart notes and audio
 * samples. Paths are taken relative to ContentRoot, and a file that cannot be opened records a
 * test failure and gives an empty result, so the calling test runs on. Song ids come from one list
 * file, and an id's presence in the mix list decides which folder holds its record.
 */
#include "ContentFiles.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

namespace content_test {

std::filesystem::path ContentRoot() {
  return SINGBACK_CONTENT_DIR;
}

nlohmann::json LoadJson(const std::filesystem::path& relative) {
  std::ifstream in(ContentRoot() / relative);
  if (!in) {
    ADD_FAILURE() << "missing content file " << relative;
    return {};
  }
  // Exceptions are off, so malformed text gives a discarded value and no test failure; ListIds
  // then finds no key in it and returns an empty list.
  return nlohmann::json::parse(in, nullptr, false);
}

static std::vector<std::string> ListIds(const char* key) {
  const nlohmann::json list = LoadJson("settings/LoadListSong.json");
  if (!list.contains(key)) return {};
  return list.at(key).get<std::vector<std::string>>();
}

std::vector<std::string> SongIds() {
  return ListIds("listSongName");
}
std::vector<std::string> MixSongIds() {
  return ListIds("listSongMixModeName");
}

std::vector<std::string> AllSongIds() {
  std::vector<std::string> ids = SongIds();
  for (const std::string& id : MixSongIds()) ids.push_back(id);
  return ids;
}

nlohmann::json MatchRecord(const std::string& id) {
  const auto mix = MixSongIds();
  const bool isMix = std::find(mix.begin(), mix.end(), id) != mix.end();
  return LoadJson((isMix ? "InGameSongDataMixChar/" : "InGameSongData/") + id + ".json");
}

std::vector<SidedNote> ReadNotes(const nlohmann::json& chart) {
  std::vector<SidedNote> notes;
  for (const auto& section : chart.at("song").at("notes")) {
    const bool mustHit = section.at("mustHitSection").get<bool>();
    for (const auto& entry : section.at("sectionNotes")) {
      // Codes 0 to 3 belong to the side the section names, 4 and up to the other side. Code 6 is
      // lane 2: the opponent's when mustHitSection is true, the player's when it is false.
      const int code = entry.at(1).get<int>();
      const double length = entry.size() > 2 ? entry.at(2).get<double>() : 0.0;
      notes.push_back({entry.at(0).get<double>(), code % 4, length, mustHit == (code < 4)});
    }
  }
  return notes;
}

double Pcm::Rms(double from, double to) const {
  // Truncating to a whole frame before multiplying by channels keeps the range from starting in
  // the middle of a frame: 0.5 s at 44100 Hz stereo is frame 22050, sample 44100.
  const auto first = static_cast<std::size_t>(std::max(0.0, from) * rate) * channels;
  const auto last = std::min(samples.size(), static_cast<std::size_t>(to * rate) * channels);
  if (last <= first) return 0.0;
  double sum = 0.0;
  for (std::size_t i = first; i < last; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(last - first));
}

Pcm DecodeAudio(const std::filesystem::path& relative) {
  const std::filesystem::path path = ContentRoot() / relative;
  SF_INFO info{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_READ, &info),
                                                   sf_close);
  Pcm pcm;
  if (!file) {
    // With no handle to ask, a null argument makes libsndfile report the error of the failed open.
    ADD_FAILURE() << path << " does not decode: " << sf_strerror(nullptr);
    return pcm;
  }
  pcm.rate = info.samplerate;
  pcm.channels = info.channels;
  pcm.samples.resize(static_cast<std::size_t>(info.frames) * info.channels);
  const sf_count_t read = sf_readf_float(file.get(), pcm.samples.data(), info.frames);
  // Fewer frames may be decoded than the header announces; trimming drops the zero-filled tail,
  // which would otherwise lengthen Seconds and lower Rms.
  pcm.samples.resize(static_cast<std::size_t>(read) * info.channels);
  return pcm;
}

}  // namespace content_test
