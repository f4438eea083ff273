#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// One thing wrong with a song folder: the file it is in (relative to the folder), where in that
// file (a JSON path such as "bpm" or "song.notes[3].sectionNotes", or "" for the file as a
// whole) and why.
struct CustomSongProblem {
  std::string file;
  std::string path;
  std::string reason;

  // "file: path: reason", leaving out what is empty.
  std::string Text() const;
};

// A song a player put in their data folder, as read from its folder: the record's values, which
// of the three charts it offers, and every problem found. A song with any problem is not played;
// the free list shows it greyed with its first problem.
struct CustomSong {
  static constexpr int kDifficulties = 3;

  std::string id;  // the folder's name; also the suffix of the song's preference keys
  std::filesystem::path folder;
  std::string title;
  std::string singer;
  std::string opponent;  // a shipped character's name
  double bpm = 0.0;
  double speed = 0.0;
  float sectionTime = 0.0f;
  int accuracyOpponent = 0;
  // Chart file per difficulty (easy, normal, hard) relative to the folder; empty when absent.
  std::array<std::string, kDifficulties> charts;
  std::array<int, kDifficulties> playerNotes{};
  std::string music;  // track files relative to the folder
  std::string voice;
  double lengthSeconds = 0.0;  // of the music track
  std::vector<CustomSongProblem> problems;

  bool IsSound() const { return problems.empty(); }
  bool Offers(int difficulty) const {
    return difficulty >= 0 && difficulty < kDifficulties && !charts[difficulty].empty();
  }
};

}  // namespace game
