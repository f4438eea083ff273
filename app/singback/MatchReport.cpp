#include "MatchReport.h"

#include <cstdio>

#include "core/GameObject.h"
#include "match/Accuracy.h"
#include "match/ArrowButtonControll.h"
#include "match/GameplayArrowControll.h"
#include "match/ObjectPooler.h"
#include "match/UIGameplayControll.h"
#include "physics2d/BoxCollider2D.h"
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
    : launchSong_(options.songId),
      launchDifficulty_(options.difficulty.value_or(1)),
      launchMode_(ModeName(options)) {
  Forget();
}

void MatchReport::Forget() {
  song_ = launchSong_;
  difficulty_ = launchDifficulty_;
  mode_ = launchMode_;
  started_ = false;
  over_ = false;
  scored_ = false;
  lost_ = false;
  score_ = 0;
  misses_ = 0;
  accuracy_ = 0.0f;
  playerNotes_ = 0;
  opponentNotes_ = 0;
}

void MatchReport::Next() {
  launchSong_.clear();
  Forget();
}

bool MatchReport::PlayerNoteInPlay() {
  const game::ObjectPooler* pool = game::ObjectPooler::Instance;
  const game::UIGameplayControll* match = game::UIGameplayControll::Ins;
  if (pool == nullptr) return false;
  for (const engine::GameObject* note : pool->listP) {
    if (!note->ActiveSelf() || !note->CompareTag(game::Constants::TAG_ARROW)) continue;
    const auto* arrow = note->GetComponent<game::GameplayArrowControll>();
    // Not hit yet: it is hit, or missed when it leaves the button.
    if (arrow == nullptr || arrow->arrowCollider == nullptr || arrow->arrowCollider->Enabled())
      return true;
    // A hold being held scores at its end. One let go early has nothing more to score, though
    // its note goes on falling.
    for (const game::ArrowButtonControll* button : match->BtnArrow) {
      if (button != nullptr && button->isPressing && button->arrowBoyMove == arrow) return true;
    }
  }
  return false;
}

bool MatchReport::LossShown() {
  const game::UIGameplayControll* match = game::UIGameplayControll::Ins;
  return Shown(match->RecoverUI) || Shown(match->RetryUI) || Shown(match->losePvP);
}

void MatchReport::Follow(const game::UIGameplayControll& match) {
  started_ = true;
  winStartsAtStart_ = match.WinGameStarts();
  opponentQueued_ = match.dataSongOpponent2->size();
  if (!match.links.currentChoice) return;
  const game::MatchChoice choice = match.links.currentChoice();
  choice_ = choice;
  if (!launchSong_.empty()) return;
  if (match.links.songLabels) {
    if (const auto labels = match.links.songLabels(choice.currentSongIndex))
      song_ = labels->songName;
  }
  difficulty_ = choice.isStoryMode ? choice.curDiff : choice.freeDiff;
  switch (choice.CurGameMode) {
    case game::GameMode::PvP:
      mode_ = "pvp";
      break;
    case game::GameMode::MixChar:
      mode_ = "mix";
      break;
    case game::GameMode::Normal:
      mode_ = "normal";
      break;
  }
}

void MatchReport::TakeFigures(const game::UIGameplayControll& match) {
  score_ = match.Score();
  misses_ = match.Misses();
  playerNotes_ = match.SumNote();
  // Over the whole song: the match's own figure lags behind while notes are still falling.
  accuracy_ = game::Accuracy::Compute(misses_, playerNotes_).value_or(0.0f);
  const std::size_t left = match.dataSongOpponent2->size();
  opponentNotes_ = opponentQueued_ > left ? opponentQueued_ - left : 0;
}

MatchReport::Status MatchReport::Check(double realSeconds) {
  if (over_) return Status::Over;
  const game::UILoadingControll* loading = game::UILoadingControll::Ins;
  if (loading != nullptr && Shown(loading->errorPanel)) {
    failure_ = "the song could not be set up (the log above says why)";
    return Status::Failed;
  }
  // A match counts from its start (one asked for at launch, from the launch until then): a
  // scripted session may spend its time in the menus first.
  const double since = started_ ? realSeconds - startedAt_ : realSeconds;
  if ((started_ || !launchSong_.empty()) && since > kGiveUpSeconds) {
    failure_ = "the match did not end";
    return Status::Failed;
  }
  game::UIGameplayControll* match = game::UIGameplayControll::Ins;
  if (match == nullptr) return Status::Running;
  // The story chain moves on to the next song (or home) once the reward is paid: settled too.
  if (scored_ && !match->GetGameObject().ActiveInHierarchy()) {
    over_ = true;
    return Status::Over;
  }
  if (started_ && !match->GetGameObject().ActiveInHierarchy()) {
    // Left for the menus before its end: the next match is the one reported, as it comes.
    Next();
    return Status::Running;
  }
  if (!started_ && match->isPlayGame) {
    Follow(*match);
    startedAt_ = realSeconds;
  }
  if (!started_) return Status::Running;
  const bool lost = LossShown();
  if (!scored_) {
    const bool notesDone = match->WinGameStarts() > winStartsAtStart_ && !PlayerNoteInPlay();
    TakeFigures(*match);
    if (!lost && !notesDone) return Status::Running;
    scored_ = true;
    const bool pvp = match->CurGameMode() == game::GameMode::PvP;
    lost_ = lost || (pvp && score_ < match->OpponentScore());
  }
  // The score is final; the match is over once its end sequence has stored what it stores (high
  // score, coins, counters, analytics) and shows its last panel, as for a player.
  if (!lost && !Shown(match->WinUI) && !Shown(match->winPvP) && !Shown(match->losePvP)) {
    return Status::Running;
  }
  over_ = true;
  return Status::Over;
}

std::string MatchReport::Json(int coins, std::size_t events, std::optional<Memory> memory) const {
  char accuracy[32];
  std::snprintf(accuracy, sizeof accuracy, "%.6g", static_cast<double>(accuracy_));
  const char* outcome = !over_ ? "none" : lost_ ? "lose" : "win";
  return "{\"song\":" + Quoted(song_) + ",\"difficulty\":" + std::to_string(difficulty_) +
         ",\"mode\":\"" + mode_ + "\",\"score\":" + std::to_string(score_) +
         ",\"misses\":" + std::to_string(misses_) + ",\"accuracy\":" + accuracy +
         ",\"playerNotes\":" + std::to_string(playerNotes_) +
         ",\"opponentNotes\":" + std::to_string(opponentNotes_) + ",\"outcome\":\"" + outcome +
         "\",\"coins\":" + std::to_string(coins) + ",\"events\":" + std::to_string(events) +
         (memory ? ",\"rssKiB\":" + std::to_string(memory->residentKiB) +
                       ",\"peakRssKiB\":" + std::to_string(memory->peakKiB) +
                       ",\"heapKiB\":" + std::to_string(memory->heapKiB)
                 : std::string()) +
         "}";
}

}  // namespace singback
