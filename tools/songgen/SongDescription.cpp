/*
 * Turns a song's JSON file into a SongDescription and checks it on the way, so that BuildSongPlan
 * can divide by the tempo and wrap around the chord progression without checks of its own.
 * Required fetches the fields a file must have, while the optional ones fall back to defaults
 * given at the call. KeyToMidi and ParseForm translate the compact key and form texts. Failed
 * checks go through Fail, which throws, so the first problem ends the load and no half-filled
 * description is returned.
 */
#include "SongDescription.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace songgen {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
  throw std::runtime_error(file.string() + ": " + what);
}

template <typename T>
T Required(const json& root, const char* key, const std::filesystem::path& file) {
  if (!root.contains(key)) Fail(file, std::string("missing key \"") + key + "\"");
  // A value of another JSON type makes get throw; it is rethrown through Fail so that the message
  // names the file and the key.
  try {
    return root.at(key).get<T>();
  } catch (const json::exception&) {
    Fail(file, std::string("key \"") + key + "\" has the wrong type");
  }
}

// Tonics stay between 56 and 67: from G# upwards the names drop into the octave below, so "G" is
// 67 but "G#" is 56. Sharps and flats of the same pitch share a number.
int KeyToMidi(const std::string& key, const std::filesystem::path& file) {
  static const std::map<std::string, int> kKeys = {
      {"C", 60},  {"C#", 61}, {"Db", 61}, {"D", 62},  {"D#", 63}, {"Eb", 63},
      {"E", 64},  {"F", 65},  {"F#", 66}, {"Gb", 66}, {"G", 67},  {"G#", 56},
      {"Ab", 56}, {"A", 57},  {"A#", 58}, {"Bb", 58}, {"B", 59}};
  auto it = kKeys.find(key);
  if (it == kKeys.end()) Fail(file, "unknown key \"" + key + "\"");
  return it->second;
}

// Maps each mark to a singer and a motif letter; spaces just group marks. "a A 1 ." becomes the
// opponent on motif a, the player on the same motif a, both on motif a, and a rest. Digits reach
// from 1 (a) to 9 (i).
std::vector<FormSection> ParseForm(const std::string& form, const std::filesystem::path& file) {
  std::vector<FormSection> sections;
  for (char c : form) {
    if (c == ' ') continue;
    FormSection s;
    if (c == '.') {
      s.singer = Singer::None;
    } else if (c >= 'a' && c <= 'z') {
      s = {Singer::Opponent, c};
    } else if (c >= 'A' && c <= 'Z') {
      s = {Singer::Player, static_cast<char>(c - 'A' + 'a')};
    } else if (c >= '1' && c <= '9') {
      s = {Singer::Both, static_cast<char>(c - '1' + 'a')};
    } else {
      Fail(file, std::string("\"form\" has an unknown section mark '") + c + "'");
    }
    sections.push_back(s);
  }
  // A form made of spaces alone also ends up here.
  if (sections.empty()) Fail(file, "\"form\" is empty");
  return sections;
}

}  // namespace

SongDescription LoadSongDescription(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) Fail(file, "cannot be opened");
  json root;
  try {
    root = json::parse(in);
  } catch (const json::parse_error& e) {
    Fail(file, std::string("is not valid JSON: ") + e.what());
  }
  SongDescription d;
  d.id = file.stem().string();
  d.title = Required<std::string>(root, "title", file);
  d.opponent = Required<std::string>(root, "opponent", file);
  d.character = Required<std::string>(root, "character", file);
  d.background = Required<std::string>(root, "background", file);
  d.bpm = Required<int>(root, "bpm", file);
  if (d.bpm < 60 || d.bpm > 200) Fail(file, "\"bpm\" must lie within 60-200");
  d.keyRoot = KeyToMidi(Required<std::string>(root, "key", file), file);
  // Any text other than "minor" counts as major.
  d.minor = root.value("mode", std::string("major")) == "minor";
  d.seed = Required<std::uint64_t>(root, "seed", file);
  d.speed = Required<double>(root, "speed", file);
  if (d.speed < 1.0 || d.speed > 2.8) Fail(file, "\"speed\" must lie within 1.0-2.8");
  d.energy = root.value("energy", 1.0);
  d.progression = root.value("progression", std::vector<int>{0, 4, 5, 3});
  // The plan picks chords with k % size, so an empty list would divide by zero.
  if (d.progression.empty()) Fail(file, "\"progression\" is empty");
  d.form = ParseForm(Required<std::string>(root, "form", file), file);
  if (root.contains("patterns")) {
    for (const auto& [name, p] : root.at("patterns").items()) {
      // The patterns are keyed by a single char, the same lower-case letter ParseForm stores as
      // the motif.
      if (name.size() != 1 || name[0] < 'a' || name[0] > 'z') {
        Fail(file, "pattern names are single letters a-z, not \"" + name + "\"");
      }
      // A missing rhythm becomes an empty string and fails the length check below, while missing
      // lanes fall back to a run from 0 to 3.
      MotifPattern m{p.value("rhythm", std::string()), p.value("lanes", std::string("0123"))};
      if (m.rhythm.size() != 16) Fail(file, "pattern \"" + name + "\" needs 16 rhythm steps");
      if (m.lanes.empty()) Fail(file, "pattern \"" + name + "\" has no lanes");
      d.patterns[name[0]] = m;
    }
  }
  d.price = Required<int>(root, "price", file);
  d.canPlayPvP = root.value("canPlayPvP", true);
  d.accuracyOpponent = root.value("accuracyOpponent", 20);
  d.charOrder = root.value("charOrder", std::vector<std::string>{});
  d.mixBackgrounds = root.value("mixBackgrounds", std::vector<std::string>{});
  // MixRecord walks both lists with one index, so their lengths must agree.
  if (d.IsMix() && d.mixBackgrounds.size() != d.charOrder.size()) {
    Fail(file, "\"mixBackgrounds\" needs one entry per \"charOrder\" entry");
  }
  return d;
}

}  // namespace songgen
