// The match driver's flow hooks: the end of the note phase and the two losses.
#include <string>

#include "audio/AudioGameplayControll.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "match/ObjectPooler.h"
#include "match/UIGameplayControll.h"
#include "services/AnalyticsService.h"

namespace game {

void UIGameplayControll::StartWinGame() {
  ++winGameStarts_;
  StartSequence(WinGame());
}

engine::Sequence UIGameplayControll::WinGame() {
  // The victory steps (high score, rewards, result screens) follow the note phase here; the
  // last judgements of the song happen while this runs.
  co_await engine::NextFrame{};
}

void UIGameplayControll::StopMatch() {
  if (AudioGameplayControll::Ins != nullptr) AudioGameplayControll::Ins->PauseAudioGame();
  stoppedPlayGame_ = isPlayGame;
  stoppedSA_ = isSA_;
  stoppedSAO_ = isSAO_;
  isPlayGame = false;
  isSA_ = false;
  isSAO_ = false;
  if (objectPooler != nullptr) objectPooler->PauseVelocityArrow();
}

void UIGameplayControll::RecoverGame() {
  StopMatch();
  const int index = links.currentChoice ? links.currentChoice().currentSongIndex : 0;
  if (analytics != nullptr) analytics->LogEvent("level_failed_" + SongId(index));
  if (RecoverUI != nullptr) RecoverUI->SetActive(true);
}

void UIGameplayControll::LosePvP() {
  StopMatch();
  const int index = links.currentChoice ? links.currentChoice().currentSongIndex : 0;
  if (analytics != nullptr) analytics->LogEvent("pvp_level_failed_" + SongId(index));
}

}  // namespace game
