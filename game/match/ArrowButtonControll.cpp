/*
 * Judges one lane for both sides as notes cross the button's trigger. A player's head entering is
 * queued, TouchDown takes the oldest from the queue, and a head leaving with IsPress unset is a
 * miss. A hold goes on after its head: isPressing lasts until TouchUp or until the line's trigger
 * reaches the button, while Update keeps the mask and the looped animation going. Opponent notes
 * need no touch and are played on entry, with isOpponentPress as their hold flag. Score, slider
 * and misses go to the match driver, UIGameplayControll::Ins.
 */
#include "match/ArrowButtonControll.h"

#include "audio/AudioGamePlay.h"
#include "audio/AudioManager.h"
#include "characters/AnimationKeys.h"
#include "characters/GameAnimationController.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "core/Random.h"
#include "match/ButtonAnimator.h"
#include "match/GamePlayHelper.h"
#include "match/GameplayArrowControll.h"
#include "match/HealthStep.h"
#include "match/LaneAnimations.h"
#include "match/ParticleBurst.h"
#include "match/UIGameplayControll.h"
#include "physics2d/Collider2D.h"
#include "profile/Constants.h"
#include "ui/Image.h"
#include "ui/Slider.h"

namespace game {

namespace {

void Animate(CharacterType type, const char* key, bool loop) {
  // A null key or an absent controller leaves the character as it is.
  if (key == nullptr || GameAnimationController::Ins == nullptr) return;
  GameAnimationController::Ins->SetCharacterAnim(type, key, loop);
}

bool IsIdle(CharacterType type) {
  return GameAnimationController::Ins != nullptr &&
         GameAnimationController::Ins->GetCurrentAnimationName(type) == AnimationKeys::IDLE;
}

bool IsPvP() {
  return UIGameplayControll::Ins != nullptr &&
         UIGameplayControll::Ins->CurGameMode() == GameMode::PvP;
}

GameplayArrowControll* NoteOf(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<GameplayArrowControll>() : nullptr;
}

}  // namespace

// The queue holds bare pointers; any left from before would be judged as notes still in the area.
void ArrowButtonControll::OnEnable() {
  queueArrowBoy.clear();
}

void ArrowButtonControll::Update() {
  if (isPressing && arrowBoyMove != nullptr) {
    arrowBoyMove->ActiveMask(true);
    arrowBoyMove->SetMaskPosition(ButtonPosition());
    // Letting go of a hold on another lane sets the boy idle; this brings the loop back while this
    // lane is still held.
    if (IsIdle(CharacterType::boy)) SetBoyAnimationLongPress(arrowBoyMove->h);
  }
  if (isOpponentPress && arrowOpponentMove != nullptr) {
    arrowOpponentMove->ActiveMask(true);
    arrowOpponentMove->SetMaskPosition(ButtonPosition());
    if (IsIdle(CharacterType::opponent)) SetLongPressAnimationOpponent(arrowOpponentMove->h);
  }
}

engine::Vec3 ArrowButtonControll::ButtonPosition() const {
  return GamePlayHelper::ToWorldPos(GetEngine(), GetGameObject().Position());
}

void ArrowButtonControll::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& object = other.GetGameObject();
  if (object.CompareTag(Constants::TAG_ARROW)) {
    GameplayArrowControll* note = NoteOf(&object);
    if (note == nullptr) return;
    arrowBoyMove = note;
    note->IsPress = false;
    queueArrowBoy.push_back(note);
  } else if (object.CompareTag(Constants::TAG_ARROW_OPPONENT)) {
    OpponentNoteEntered(other);
  } else if (object.CompareTag(Constants::TAG_LINE_ARROW_OPPONENT)) {
    if (isOpponentPress) OpponentLineEntered(other);
  } else if (object.CompareTag(Constants::TAG_LINE_ARROW)) {
    if (isPressing) PlayerLineEntered(other);
  }
}

void ArrowButtonControll::OpponentNoteEntered(engine::Collider2D& other) {
  UIGameplayControll* driver = UIGameplayControll::Ins;
  // The plan has one entry per opponent note, consumed in the order the notes arrive.
  if (IsPvP() && !driver->CanBotHitNote()) return;
  GameplayArrowControll* note = NoteOf(&other.GetGameObject());
  if (note == nullptr) return;
  arrowOpponentMove = note;
  if (note->IsLongNote()) {
    isOpponentPress = true;
    SetLongPressAnimationOpponent(note->h);
  } else {
    SetOpponentClickAnim(note->h);
  }
  UnmuteVoice();
  note->MoveToArrowButton(ButtonPosition());
  OnOpponentClickNote();
}

void ArrowButtonControll::OpponentLineEntered(engine::Collider2D& other) {
  Animate(CharacterType::opponent, AnimationKeys::IDLE, true);
  isOpponentPress = false;
  other.GetGameObject().SetActive(false);
  UIGameplayControll* driver = UIGameplayControll::Ins;
  if (IsPvP() && driver != nullptr) {
    // The slider moves only while it is below the opponent's limit, but the 10 points are given
    // regardless.
    if (driver->pvpSlider != nullptr && driver->pvpSlider->Value() < HealthStep::kOpponentLimit) {
      driver->PlusSlider(-driver->PvPOpponentSlide());
    }
    Log().Info("AddLongNote");
    driver->PlusOpponentScore(10);
  }
}

void ArrowButtonControll::PlayerLineEntered(engine::Collider2D& other) {
  isPressing = false;
  if (engine::GameObject* note = other.GetGameObject().Parent()) note->SetActive(false);
  other.SetEnabled(false);
  if (UIGameplayControll* driver = UIGameplayControll::Ins) {
    driver->PlusScore(10);
    driver->PlusSlider(driver->unitSlide);
    driver->Talking("good");
  }
  if (animator != nullptr) animator->Play("Normal");
  TouchUp();
  Animate(CharacterType::boy, AnimationKeys::IDLE, true);
}

void ArrowButtonControll::OnTriggerExit2D(engine::Collider2D& other) {
  UIGameplayControll* driver = UIGameplayControll::Ins;
  // Notes leaving while no game is running are not misses.
  if (driver == nullptr || !driver->isPlayGame) return;
  engine::GameObject& object = other.GetGameObject();
  if (object.CompareTag(Constants::TAG_LINE_ARROW)) {
    GameplayArrowControll* note = NoteOf(object.Parent());
    // IsPress stays set once the head is hit, so a hold let go early is no miss. One whose head
    // was never hit can count twice, as head and line each leave.
    if (note != nullptr && !note->IsPress) BoyMissNote();
  } else if (object.CompareTag(Constants::TAG_ARROW)) {
    GameplayArrowControll* note = NoteOf(&object);
    if (note != nullptr && !note->IsPress) {
      // The front is dropped without comparing it to note, which relies on heads leaving in the
      // order they entered.
      if (!queueArrowBoy.empty()) queueArrowBoy.pop_front();
      BoyMissNote();
    }
    // Runs for hit and missed heads alike, after the miss is counted so that the result includes
    // it.
    driver->CalculateAccuracy();
  }
}

void ArrowButtonControll::OnPointerDown(engine::PointerEvent& /*event*/) {
  TouchDown();
}

void ArrowButtonControll::OnPointerUp(engine::PointerEvent& /*event*/) {
  TouchUp();
}

void ArrowButtonControll::TouchDown() {
  // A touch with no note waiting costs as much as a missed note.
  if (queueArrowBoy.empty()) {
    MissClick();
    return;
  }
  UIGameplayControll* driver = UIGameplayControll::Ins;
  if (driver == nullptr) {
    Log().Error("ArrowButtonControll: no match driver; the touch is not judged");
    return;
  }
  driver->Talking("sick");
  UnmuteVoice();
  driver->PlusScore(10);
  driver->PlusSlider(driver->unitSlide);
  arrowBoyMove = queueArrowBoy.front();
  queueArrowBoy.pop_front();
  // Set before the note is hidden below, so that its leaving the area is not taken for a miss.
  arrowBoyMove->IsPress = true;
  if (par != nullptr) par->Play();
  if (par2 != nullptr) par2->Play();
  if (arrowBoyMove->IsLongNote()) {
    // The object stays active, since its line has still to reach the button.
    arrowBoyMove->DisableArrow();
    isPressing = true;
    SetBoyAnimationLongPress(arrowBoyMove->h);
  } else {
    arrowBoyMove->GetGameObject().SetActive(false);
    SetBoyAnimationClick(arrowBoyMove->h);
  }
}

void ArrowButtonControll::TouchUp() {
  // Idle only after a hold, so that releasing a tap does not cut its animation short.
  if (isPressing) Animate(CharacterType::boy, AnimationKeys::IDLE, true);
  isPressing = false;
}

void ArrowButtonControll::SetSkin(std::shared_ptr<const engine::Sprite> buttonSprite,
                                  const std::string& buttonAnimator) {
  if (image != nullptr) image->sprite = std::move(buttonSprite);
  if (animator != nullptr) animator->runtimeAnimatorController = buttonAnimator;
}

// Drops the hold flags alone; the queue and the note pointers stay.
void ArrowButtonControll::ResetBtnArrow() {
  isPressing = false;
  isOpponentPress = false;
}

void ArrowButtonControll::MissClick() {
  PlayerMissed("bad");
}

void ArrowButtonControll::BoyMissNote() {
  PlayerMissed("shit");
}

void ArrowButtonControll::PlayerMissed(const char* rating) {
  // The rating also selects the sound: "bad" comes from a touch on an empty lane, and only that
  // plays missnote.
  const bool emptyLane = std::string_view(rating) == "bad";
  SetBoyMissAnimation();
  UIGameplayControll* driver = UIGameplayControll::Ins;
  if (driver == nullptr) {
    Log().Error("ArrowButtonControll: no match driver; the miss is not counted");
    return;
  }
  driver->Talking(rating);
  if (emptyLane && AudioGamePlay::Ins != nullptr) AudioGamePlay::Ins->PlayAudioSFX("missnote");
  driver->PlusScore(-10);
  driver->PlusMisses(1);
  driver->PlusSlider(-driver->unitSlide);
  if (AudioManager::Ins != nullptr) AudioManager::Ins->Vibrate();
}

void ArrowButtonControll::OnOpponentClickNote() {
  UIGameplayControll* driver = UIGameplayControll::Ins;
  if (driver == nullptr) return;
  if (driver->CurGameMode() == GameMode::PvP) {
    driver->PlusSlider(-driver->PvPOpponentSlide());
    Log().Info("AddNote");
    driver->PlusOpponentScore(10);
    return;
  }
  const int r = driver->MatchRandom().Range(0, 100);
  // With accuracyOpponent at 80, draws 0 to 79 move the slider by -unitSlide and 80 to 99 by
  // +unitSlide. A failed draw changes only the slider; the note is still played.
  driver->PlusSlider(r < driver->accuracyOpponent ? -driver->unitSlide : driver->unitSlide);
}

void ArrowButtonControll::SetBoyAnimationClick(int h) {
  Animate(CharacterType::boy, LaneAnimations::Sing(h), false);
}

void ArrowButtonControll::SetBoyAnimationLongPress(int h) {
  Animate(CharacterType::boy, LaneAnimations::Sing(h), true);
}

void ArrowButtonControll::SetBoyMissAnimation() {
  // Uses the button's lane, as an empty touch has no note to take h from.
  Animate(CharacterType::boy, LaneAnimations::Miss(i), false);
}

void ArrowButtonControll::SetOpponentClickAnim(int h) {
  Animate(CharacterType::opponent,
          IsPvP() ? LaneAnimations::Sing(h) : LaneAnimations::OpponentTap(h), false);
}

void ArrowButtonControll::SetLongPressAnimationOpponent(int h) {
  Animate(CharacterType::opponent, LaneAnimations::OpponentHold(h, IsPvP()), true);
}

void ArrowButtonControll::UnmuteVoice() {
  if (AudioGamePlay::Ins != nullptr) AudioGamePlay::Ins->ControlMuteLyrics(false);
}

}  // namespace game
