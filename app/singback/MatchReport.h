#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "LaunchOptions.h"
#include "match/MatchChoice.h"

namespace game {
class UIGameplayControll;
}

namespace singback {

// The runner's view of one match, looked at after every frame, and its one-line JSON result.
//
// The score is final when a loss panel shows (the revival offer, the game-over panel or the PvP
// loss), or when the win sequence has started — both sides have spawned their last note — and
// no player note is left in play, so the last one has been judged. The match is over once its
// end sequence has run as for a player: a loss panel, the win screen or a PvP result panel
// shows (or the story chain has moved on), so high score, coins, counters and analytics are
// stored. A PvP match the player ends with fewer points than the opponent is a loss.
//
// With no song on the command line, the report follows the first match the player starts from
// the menus and takes its song, difficulty and mode from it; a match left for the menus before
// its end is forgotten and the next one followed.
class MatchReport {
 public:
  enum class Status { Running, Over, Failed };

  explicit MatchReport(const LaunchOptions& options);

  // `realSeconds` since launch bounds a match that never ends.
  Status Check(double realSeconds);
  // The result line (without a newline) with the player's coin balance and the number of script
  // events run. Before the match is over its outcome is "none", with the figures so far.
  // Memory, when given, is added as "rssKiB" (resident now), "peakRssKiB" (the most so far) and
  // "heapKiB" (the heap in use now).
  struct Memory {
    long residentKiB = 0;
    long peakKiB = 0;
    long heapKiB = 0;
  };
  std::string Json(int coins, std::size_t events, std::optional<Memory> memory = {}) const;
  const std::string& Failure() const { return failure_; }

  // Once the match has started: the router's choice it was started with.
  bool Started() const { return started_; }
  const game::MatchChoice& Choice() const { return choice_; }
  bool Lost() const { return lost_; }
  // For --repeat, after a match is over: follows the next match the player starts, and takes
  // its song, difficulty and mode from it.
  void Next();

 private:
  static bool PlayerNoteInPlay();
  static bool LossShown();
  void Follow(const game::UIGameplayControll& match);
  void TakeFigures(const game::UIGameplayControll& match);
  void Forget();

  // As the command line gave them; a match from the menus brings its own.
  std::string launchSong_;
  int launchDifficulty_ = 1;
  std::string launchMode_;
  std::string song_;
  int difficulty_ = 1;
  std::string mode_;
  bool started_ = false;
  game::MatchChoice choice_;
  double startedAt_ = 0.0;
  bool over_ = false;
  bool scored_ = false;  // the figures are final; the end sequence may still be running
  int winStartsAtStart_ = 0;
  std::size_t opponentQueued_ = 0;  // the opponent's notes when the clock started
  bool lost_ = false;
  int score_ = 0;
  int misses_ = 0;
  float accuracy_ = 0.0f;
  int playerNotes_ = 0;
  std::size_t opponentNotes_ = 0;
  std::string failure_;
};

}  // namespace singback
