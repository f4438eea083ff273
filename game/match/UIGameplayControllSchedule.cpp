// The match driver's note schedule: the physics-tick loop, spawning, camera steps, the PvP bot's
// decisions, the arrow skin and the song decoration.
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "audio/AudioGameplayControll.h"
#include "characters/CamController.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "core/Time.h"
#include "match/ArrowButtonControll.h"
#include "match/ArrowSkinSprites.h"
#include "match/GamePlayHelper.h"
#include "match/GameplayArrowControll.h"
#include "match/MatchClock.h"
#include "match/MatchSchedule.h"
#include "match/ObjectPooler.h"
#include "match/UIGameplayControll.h"

namespace game {

void UIGameplayControll::FixedUpdate() {
  if (!isPlayGame) return;
  const float tick = GetTime().fixedDeltaTime;
  timerCam_ += tick;
  timer_ += tick;
  FollowSong(tick);
  if (isMoveCam && timerCam_ >= sectionTimer_ - 1.0f) {
    MoveBg();
    sectionTimer_ += sectionTime_;
  }
  if (isSA_ && MatchSchedule::IsSpawnDue(timeSpawn_, timer_)) {
    SpawnArrow(false);
    ++sumNote_;
    if (dataTime->empty()) {
      isSA_ = false;
    } else {
      timeSpawn_ = dataTime->front();
      dataTime->pop_front();
    }
  }
  if (isSAO_ && MatchSchedule::IsSpawnDue(timeSpawnOpponent_, timer_)) {
    SpawnArrow(true);
    if (dataTimeOpponent->empty()) {
      isSAO_ = false;
    } else {
      timeSpawnOpponent_ = dataTimeOpponent->front();
      dataTimeOpponent->pop_front();
    }
  }
  if (!isSA_ && !isSAO_) {
    isPlayGame = false;
    if (pendingSong_) StartSong();  // every note spawned before the music was due
    StartWinGame();
    return;
  }
  // Last, so that camera steps begin on the tick after the music, as they always have.
  StartSongWhenDue(tick);
}

void UIGameplayControll::StartSongWhenDue(float tick) {
  if (!pendingSong_) return;
  const AudioGameplayControll* audio = AudioGameplayControll::Ins;
  const float held = audio != nullptr ? audio->OutputLagSeconds() : 0.0f;
  // Half a tick early at most: the single-precision clock reaches 0 a hair below it.
  if (timer_ + 0.5f * tick >= -audioOffset_ - held) StartSong();
}

void UIGameplayControll::StartSong() {
  const int i = *pendingSong_;
  pendingSong_.reset();
  if (AudioGameplayControll* audio = AudioGameplayControll::Ins) {
    audio->PlayAudioGame(i);
  } else {
    Log().Error("PlayAudio: no match audio; the song does not play");
  }
  isMoveCam = true;
}

// Notes in flight move with the clock's correction, so they keep meeting the buttons at their
// chart time; the camera clock moves with it too.
void UIGameplayControll::FollowSong(float tick) {
  const AudioGameplayControll* audio = AudioGameplayControll::Ins;
  const std::optional<double> heard = audio != nullptr ? audio->SongPosition() : std::nullopt;
  if (!heard) return;
  const engine::Time& time = GetTime();
  const double target =
      MatchClock::Target(*heard, time.frameEndExact - time.timeExact, audioOffset_);
  const float correction = MatchClock::Correction(timer_, target, tick);
  if (correction == 0.0f) return;
  timer_ += correction;
  timerCam_ += correction;
  if (objectPooler != nullptr) objectPooler->AdvanceArrows(correction);
}

void UIGameplayControll::SpawnArrow(bool isOpponent) {
  std::deque<Notes>& queue = isOpponent ? *dataSongOpponent2 : *dataSong2;
  if (queue.empty()) return;
  const Notes note = queue.front();
  queue.pop_front();
  const int lane = MatchSchedule::LaneOf(note.type);
  if (lane < 0) return;
  if (lane > 3) {
    Log().Warning("SpawnArrow: lane code " + std::to_string(note.type) + " is not 0-7; skipped");
    return;
  }
  engine::GameObject* marker = topArrow[static_cast<std::size_t>(lane)];
  if (objectPooler == nullptr || marker == nullptr) {
    Log().Error("SpawnArrow: the note pool or a spawn marker is not wired");
    return;
  }
  const engine::Vec3 position = GamePlayHelper::ToWorldPos(GetEngine(), marker->Position());
  engine::GameObject* object = objectPooler->SpawnFromPool("arrow", position, 0.0f);
  if (object == nullptr) {
    Log().Error("SpawnArrow: there is no \"arrow\" pool");
    return;
  }
  object->localPosition.z = 0.0f;
  if (auto* arrow = object->GetComponent<GameplayArrowControll>()) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), note.time).ptr;
    arrow->SetInitImage(note.type, note.length, !isOpponent, static_cast<float>(mySong2->bpm),
                        std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
    // Spawns happen on ticks, a note's time falls anywhere between them: the part of the tick
    // since the note was due is fallen at once, so every head reaches its button on its time.
    const float late = timer_ - (note.time / 1000.0f - 1.0f);
    if (late > 0.0f && late < 2.0f * GetTime().fixedDeltaTime) arrow->FallFor(late);
  }
}

void UIGameplayControll::MoveBg() {
  if (section->empty()) return;
  const bool mustHit = section->front().mustHitSection;
  section->pop_front();
  if (camController == nullptr) return;
  camController->ChangeCameraFollow(mustHit ? CameraTarget::player : CameraTarget::opponent);
}

bool UIGameplayControll::CanBotHitNote() {
  if (botHitableNote_.empty()) {
    // More opponent notes reached the buttons than the plan has entries (none was built).
    Log().Warning("CanBotHitNote: the bot plan is empty; the note is not played");
    return false;
  }
  const bool hit = botHitableNote_.front();
  Log().Info(hit ? "True" : "False");
  botHitableNote_.pop_front();
  return hit;
}

void UIGameplayControll::SetArrowSkin() {
  const ArrowSkinSprites* skin = links.currentArrowSkin ? links.currentArrowSkin() : nullptr;
  if (skin == nullptr) {
    Log().Error("SetArrowSkin: there is no equipped arrow skin");
    return;
  }
  for (std::size_t k = 0; k < BtnArrow.size(); ++k) {
    if (BtnArrow[k] == nullptr) continue;
    if (k >= skin->ArrowSprite.size() || k >= skin->ArrowAnimator.size()) {
      Log().Error("SetArrowSkin: the arrow skin has no entry for lane " + std::to_string(k));
      continue;
    }
    BtnArrow[k]->SetSkin(skin->ArrowSprite[k], skin->ArrowAnimator[k]);
  }
  if (objectPooler != nullptr) objectPooler->SetSkin(*skin);
}

void UIGameplayControll::CheckSpawnDecor(const InGameSongData& songData) {
  DestroyCurrentDecor();
  if (songData.Decor) SpawnDecor(*songData.Decor);
}

void UIGameplayControll::SpawnDecor(const std::string& decorTemplate) {
  if (!decorTemplates) {
    Log().Error("SpawnDecor: no decoration templates are wired; \"" + decorTemplate +
                "\" is not shown");
    return;
  }
  engine::GameObject& object = GetEngine().CreateObject("Decor");
  object.SetPosition({});
  object.SetRotation(0.0f);
  if (!decorTemplates(decorTemplate, object)) {
    Log().Error("SpawnDecor: there is no decoration \"" + decorTemplate + "\"");
    GetEngine().Destroy(object);
    return;
  }
  decor = &object;
}

void UIGameplayControll::DestroyCurrentDecor() {
  if (decor == nullptr) return;
  GetEngine().Destroy(*decor);
  decor = nullptr;
}

void UIGameplayControll::ChangeBGEffect(engine::GameObject& obj2) {
  obj2.SetAsLastSibling();
}

}  // namespace game
