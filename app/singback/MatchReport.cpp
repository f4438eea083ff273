#include "MatchReport.h"

#include <cstdio>

#include "core/GameObject.h"
#include "match/Accuracy.h"
#include "match/ObjectPooler.h"
#include "match/UIGameplayControll.h"
#include "profile/Constants.h"
#include "screens/UILoadingControll.h"

namespace singback {

namespace {
// Longer than any song with its loading and win sequence; a match still running then is stuck.
constexpr double kGiveUpSeconds = 30.0 * 60.0;

bool Shown(const engine::GameObject* panel) {
  return panel != nullptr && panel->ActiveInHierarchy();
}

std::string ModeName(const LaunchOptions& options) {
  if (!options.mode) return "normal";
  switch (*options.mode) {
    case GameModeChoice::PvP:
      return "pvp";
    case GameModeChoice::Mix:
      return "mix";
    case GameModeChoice::Normal:
      break;
  }
  return "normal";
}

// A song id as a JSON string: quotes, backslashes and control characters escaped.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}
}  // namespace

MatchReport::MatchReport(const LaunchOptions& options)
    : song_(options.songId),
      difficulty_(options.difficulty.value_or(1)),
      mode_(ModeName(options)) {}

bool MatchReport::PlayerNoteInPlay() {
  const game::ObjectPooler* pool = game::ObjectPooler::Instance;
  if (pool == nullptr) return false;
  for (const engine::GameObject* note : pool->listP) {
    if (note->ActiveSelf() && note->CompareTag(game::Constants::TAG_ARROW)) return true;
  }
  return false;
}

bool MatchReport::LossShown() {
  const game::UIGameplayControll* match = game::UIGameplayControll::Ins;
  return Shown(match->RecoverUI) || Shown(match->RetryUI) || Shown(match->losePvP);
}

MatchReport::Status MatchReport::Check(double realSeconds) {
  const game::UILoadingControll* loading = game::UILoadingControll::Ins;
  if (loading != nullptr && Shown(loading->errorPanel)) {
    failure_ = "the song could not be set up (the log above says why)";
    return Status::Failed;
  }
  if (realSeconds > kGiveUpSeconds) {
    failure_ = "the match did not end";
    return Status::Failed;
  }
  game::UIGameplayControll* match = game::UIGameplayControll::Ins;
  if (match == nullptr) return Status::Running;
  if (!started_ && match->isPlayGame) {
    started_ = true;
    opponentQueued_ = match->dataSongOpponent2->size();
  }
  if (!started_) return Status::Running;
  const bool lost = LossShown();
  const bool notesDone = match->WinGameStarts() > 0 && !PlayerNoteInPlay();
  if (!lost && !notesDone) return Status::Running;

  score_ = match->Score();
  misses_ = match->Misses();
  playerNotes_ = match->SumNote();
  // Over the whole song: the match's own figure lags behind while notes are still falling.
  accuracy_ = game::Accuracy::Compute(misses_, playerNotes_).value_or(0.0f);
  const std::size_t left = match->dataSongOpponent2->size();
  opponentNotes_ = opponentQueued_ > left ? opponentQueued_ - left : 0;
  const bool pvp = match->CurGameMode() == game::GameMode::PvP;
  lost_ = lost || (pvp && score_ < match->OpponentScore());
  return Status::Over;
}

std::string MatchReport::Json() const {
  char accuracy[32];
  std::snprintf(accuracy, sizeof accuracy, "%.6g", static_cast<double>(accuracy_));
  return "{\"song\":" + Quoted(song_) + ",\"difficulty\":" + std::to_string(difficulty_) +
         ",\"mode\":\"" + mode_ + "\",\"score\":" + std::to_string(score_) +
         ",\"misses\":" + std::to_string(misses_) + ",\"accuracy\":" + accuracy +
         ",\"playerNotes\":" + std::to_string(playerNotes_) +
         ",\"opponentNotes\":" + std::to_string(opponentNotes_) + ",\"outcome\":\"" +
         (lost_ ? "lose" : "win") + "\"}";
}

}  // namespace singback
