#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace songgen {

// Who sings one chart section of the song body.
enum class Singer { None, Opponent, Player, Both };

// One section of the song body: its singer and the motif sung (a letter, 'a'..'z').
struct FormSection {
  Singer singer = Singer::None;
  char motif = 'a';
};

// A hand-written motif: per step of a section, the easiest difficulty that has a note there
// ('1' easy, '2' normal, '3' hard, '.' none; '=' holds the previous note one more step), and the
// lanes of its notes in order (digits 0-3, cycled).
struct MotifPattern {
  std::string rhythm;
  std::string lanes;
};

// The compact description of one song, read from content/songs/<id>.json. Everything the
// generator writes (charts, tracks, records) follows from it.
struct SongDescription {
  std::string id;
  std::string title;
  std::string opponent;    // the opponent's display name
  std::string character;   // the opponent's skeleton and art name
  std::string background;  // the stage art name
  int bpm = 120;
  int keyRoot = 60;  // MIDI note of the tonic
  bool minor = false;
  std::uint64_t seed = 1;
  double speed = 1.5;
  double energy = 1.0;           // scales the note density of every difficulty
  std::vector<int> progression;  // scale degrees of the chord of each section, cycled
  std::vector<FormSection> form;
  std::map<char, MotifPattern> patterns;
  int price = 0;
  bool canPlayPvP = true;
  int accuracyOpponent = 20;
  std::vector<std::string> charOrder;  // non-empty for a mixed-character song
  std::vector<std::string> mixBackgrounds;

  bool IsMix() const { return !charOrder.empty(); }
};

// Reads a description; throws std::runtime_error naming the file and key on bad content.
SongDescription LoadSongDescription(const std::filesystem::path& file);

}  // namespace songgen
