// The match driver's mixed-character matches: the set-up branches that stage several opponents on
// one skeleton, the change of opponent at each turn, and the one-call alternatives.
#include <string>

#include "characters/CamController.h"
#include "characters/GameAnimationController.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "match/UIGameplayControll.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonDataAsset.h"
#include "ui/Image.h"
#include "ui/SpriteRenderer.h"

namespace game {

namespace {

// Every mixed-character song stages its characters the same way.
constexpr engine::Vec3 kBoyPos{1.54f, -0.37f, 0.0f};
// The girl stands at a z of 0.35, while the other two stay at 0.
constexpr engine::Vec3 kGirlPos{0.0f, 0.0f, 0.35f};
constexpr engine::Vec3 kOpponentPos{-1.24f, -0.27f, 0.0f};
constexpr engine::Vec3 kTalkPos{0.7f, 1.5f, 0.0f};
// The camera anchors for the two follow targets, in place of the posCamPlayer and posCamOpponent
// that a normal song brings in its own record.
constexpr engine::Vec3 kCamPlayerPos{1.0f, 0.0f, 0.0f};
constexpr engine::Vec3 kCamOpponentPos{-0.542f, 0.0f, 0.0f};
// One sorting order for boy, girl and opponent, so layers left by an earlier song with its own
// character order do not carry over.
constexpr int kCharacterLayer = 10;

}  // namespace

// ---- Set-up branches ----

bool UIGameplayControll::GetDataSongMixChar(int i) {
  if (!links.loadSongMixChar || !links.currentChoice) {
    Log().Error("GetDataSong: the song catalog or the screen router is not wired");
    return false;
  }
  // The result goes into the member before it is checked, so a failed load also drops the previous
  // song and SetDataSongMixChar refuses to go on.
  songInGamePlayMixCharCurrent = links.loadSongMixChar(i);
  if (!songInGamePlayMixCharCurrent) {
    Log().Error("GetDataSong: mix song " + std::to_string(i) +
                " did not load; the match can't start");
    return false;
  }
  const InGameSongDataMixChar& song = *songInGamePlayMixCharCurrent;
  // The difficulty is freeDiff even in story mode, unlike GetDataSongNormal, which switches to
  // curDiff there.
  return ReadChart(links.currentChoice().freeDiff, song.dataEasy, song.data, song.dataHard,
                   "GetDataSong");
}

// Stages the record kept by GetDataSongMixChar. TakeMixCharRecord checks it, loads its sprites and
// dresses the characters; this method then puts them, the rating anchor and the camera targets at
// the fixed positions above.
bool UIGameplayControll::SetDataSongMixChar() {
  if (!songInGamePlayMixCharCurrent) {
    Log().Error("SetDataSong: no mix song is loaded");
    return false;
  }
  // A refused record returns before a member or a character has changed, so nothing is left half
  // staged.
  if (!TakeMixCharRecord(*songInGamePlayMixCharCurrent)) return false;
  // No error is needed for a missing controller here, because TakeMixCharRecord has just logged
  // it.
  if (GameAnimationController* anim = GameAnimationController::Ins) {
    using CT = CharacterType;
    anim->SetTransform(CT::boy, kBoyPos);
    anim->SetTransform(CT::girl, kGirlPos);
    anim->SetTransform(CT::opponent, kOpponentPos);
    // A PvP opponent is mirrored and some songs tilt the player; neither carries over.
    anim->SetAnimationFlip(CT::opponent, 1.0f);
    anim->SetAnimationRotation(CT::boy, 0.0f);
    for (const CT type : {CT::boy, CT::girl, CT::opponent}) {
      anim->SetAnimationSortingOrder(type, kCharacterLayer);
    }
  }
  if (talkPos != nullptr) talkPos->SetPosition(kTalkPos);
  if (camController != nullptr) {
    camController->SetTransformPlayerPos(kCamPlayerPos);
    camController->SetTransformOpponentPos(kCamOpponentPos);
  }
  // A mixed-character stage has no decoration of its own.
  DestroyCurrentDecor();
  return true;
}

// Runs inside SetOtherVariable and needs the background list that SetDataSongMixChar filled. The
// empty check matters because ShowStageBackground indexes without looking.
bool UIGameplayControll::SetOtherVariableMixChar() {
  if (listBGSprites.empty()) {
    Log().Error("SetOtherVariable: the mix song's opponents are not staged");
    return false;
  }
  // Entry 0 rather than stageIndex, which can still hold the last match's turn until
  // ResetMatchState clears it.
  ShowStageBackground(0);
  return true;
}

// Loads the boy's two icons and puts the first skin on the opponent, whose skeleton
// SetDataSongMixChar must have installed before.
bool UIGameplayControll::SetDataPlayGameMixChar() {
  if (links.currentSongMixChar) {
    // An empty answer leaves the record from GetDataSongMixChar in place; PlayGameMixChar, by
    // contrast, takes an empty answer as it is and then refuses to start.
    if (auto current = links.currentSongMixChar())
      songInGamePlayMixCharCurrent = std::move(current);
  }
  if (!songInGamePlayMixCharCurrent || songInGamePlayMixCharCurrent->charOrder.empty()) {
    Log().Error("SetDataPlayGame: no mix song with opponents is loaded");
    return false;
  }
  const InGameSongDataMixChar& song = *songInGamePlayMixCharCurrent;
  spriteBoy_ = {LoadSprite(song.iconBoy), LoadSprite(song.iconBoyAttacked)};
  if (GameAnimationController* anim = GameAnimationController::Ins) {
    anim->SetAnimationSkin(CharacterType::opponent, song.charOrder.front());
  }
  return true;
}

// Called near the end of ResetMatchState. It shows spriteBoy_, so the boy's icons must have been
// loaded first, and it returns false if no opponent was staged.
bool UIGameplayControll::ResetVariableMixChar() {
  if (listSpriteOpponent.empty() || listSpriteOpponentAttacked.empty()) {
    Log().Error("ResetVariable: the mix song's opponents are not staged");
    return false;
  }
  ResetMixCharTurns();
  // The pair is normal portrait first, hurt portrait second; SetIcons picks from it by that index.
  spriteOpponent_ = {listSpriteOpponent.front(), listSpriteOpponentAttacked.front()};
  for (const auto& [icon, sprite] :
       {std::pair{iconOpponent, spriteOpponent_[0]}, std::pair{iconBoy, spriteBoy_[0]}}) {
    if (icon == nullptr) continue;
    icon->sprite = sprite;
    icon->SetNativeSize();
  }
  return true;
}

// ---- Staging a record ----

bool UIGameplayControll::TakeMixCharRecord(const InGameSongDataMixChar& song) {
  // Loaded before anything else because the skin names can only be checked against the real
  // skeleton; the same asset is handed to the controller below.
  const auto opponent = LoadSkeleton(song.opponentAnim);
  // Must stay ahead of the assignments, so that a bad record cannot replace lists that are already
  // staged.
  if (!MixCharListsUsable(song, opponent)) return false;
  sectionTime_ = song.sectionTime;
  listCharName = song.charOrder;
  // Keeps one entry for each path, in order. LoadSprite gives null for an empty path, and that
  // null is kept too, so index k still means opponent k in every list.
  const auto sprites = [this](const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<const engine::Sprite>> loaded;
    loaded.reserve(paths.size());
    for (const std::string& path : paths) loaded.push_back(LoadSprite(path));
    return loaded;
  };
  listSpriteOpponent = sprites(song.iconRapper);
  listSpriteOpponentAttacked = sprites(song.iconRapperAttacked);
  listBGSprites = sprites(song.BGSprites);
  accuracyOpponent = song.accuracyOpponent;
  unitSlide = song.unitSlide;

  GameAnimationController* anim = GameAnimationController::Ins;
  if (anim == nullptr) {
    Log().Error("SetDataSong: no character controller; the characters are not dressed");
    // Still a success: the match can run without characters on stage.
    return true;
  }
  using CT = CharacterType;
  // The opponent starts cleared: its first skin comes with the turn order.
  anim->SetAnimationDataAsset(CT::boy, LoadSkeleton(song.boyAnim), false, false, false);
  anim->SetAnimationDataAsset(CT::girl, LoadSkeleton(song.girlAnim), true, false, false);
  anim->SetAnimationDataAsset(CT::opponent, opponent, false, true, false);
  Log().Info("ClearTrack");
  anim->SetAnimationScale(CT::boy, song.scaleBoy);
  anim->SetAnimationScale(CT::girl, song.scaleGirl);
  anim->SetAnimationScale(CT::opponent, song.scaleOpponent);
  return true;
}

// Checks that the parallel lists agree and that the skeleton has a skin for each opponent. With 3
// names, 3 icons, 3 hurt icons and 2 backgrounds the record is refused, since the turn with index
// 2 would have no background.
bool UIGameplayControll::MixCharListsUsable(
    const InGameSongDataMixChar& song, const std::shared_ptr<engine::SkeletonDataAsset>& opponent) {
  const std::size_t n = song.charOrder.size();
  if (n == 0) {
    Log().Error("SetDataSong: the mix song names no opponents; the match can't start");
    return false;
  }
  if (song.iconRapper.size() != n || song.iconRapperAttacked.size() != n ||
      song.BGSprites.size() != n) {
    Log().Error("SetDataSong: the mix song has " + std::to_string(n) +
                " opponents but not one icon, hurt icon and background for each; the match "
                "can't start");
    return false;
  }
  // A skeleton that was not found and one that cannot be parsed both end up as null here and are
  // reported alike.
  const auto data = opponent != nullptr ? opponent->GetSkeletonData(Log()) : nullptr;
  if (data == nullptr) {
    Log().Error("SetDataSong: the mix song's opponent skeleton \"" + song.opponentAnim +
                "\" can't be read; the match can't start");
    return false;
  }
  // Looks up each name now, so a misspelt skin stops the set-up instead of surfacing at a change
  // of opponent in mid-match.
  for (const std::string& name : song.charOrder) {
    if (data->FindSkin(name) == nullptr) {
      Log().Error("SetDataSong: the opponent skeleton \"" + song.opponentAnim +
                  "\" has no skin \"" + name + "\"; the match can't start");
      return false;
    }
  }
  return true;
}

// The first turn is the player's, with opponent 0 on stage.
void UIGameplayControll::ResetMixCharTurns() {
  stageIndex = 0;
  turnPlayer = true;
}

// The index is not checked here: the caller must make sure that it lies within listBGSprites.
void UIGameplayControll::ShowStageBackground(int index) {
  if (BGSpiteRenderer == nullptr) return;
  BGSpiteRenderer->sprite = listBGSprites[static_cast<std::size_t>(index)];
}

// ---- Turns ----

void UIGameplayControll::ChangeCharFont() {
  // Puts the opponent at stageIndex on stage: skin, portraits and background. It does not advance
  // the index; ChangeCharBack does that.
  Log().Info("Change char font");
  const auto k = static_cast<std::size_t>(stageIndex);
  // All four lists are tested before the first change, so an index without an opponent leaves the
  // current one fully in place rather than mixing two.
  if (stageIndex < 0 || k >= listCharName.size() || k >= listSpriteOpponent.size() ||
      k >= listSpriteOpponentAttacked.size() || k >= listBGSprites.size()) {
    Log().Error("ChangeCharFont: there is no opponent " + std::to_string(stageIndex));
    return;
  }
  if (GameAnimationController* anim = GameAnimationController::Ins) {
    anim->SetAnimationSkin(CharacterType::opponent, listCharName[k]);
  }
  spriteOpponent_ = {listSpriteOpponent[k], listSpriteOpponentAttacked[k]};
  // The icon keeps its size: only the picture changes with the opponent.
  if (iconOpponent != nullptr) iconOpponent->sprite = spriteOpponent_[0];
  ShowStageBackground(stageIndex);
}

// Moves to the next opponent and wraps: with three opponents the index runs 0, 1, 2, 0. Nothing on
// screen changes until ChangeCharFont is called. An empty list gives 0.
void UIGameplayControll::ChangeCharBack() {
  ++stageIndex;
  if (stageIndex >= static_cast<int>(listCharName.size())) stageIndex = 0;
}

// ---- One-call alternatives ----

bool UIGameplayControll::GetDataSongMixCharStep1(int i) {
  if (!links.loadSongMixChar || !links.currentChoice) {
    Log().Error("GetDataSongMixCharStep1: the song catalog or the screen router is not wired");
    return false;
  }
  // The record stays local; unlike GetDataSongMixChar, this step does not store it in
  // songInGamePlayMixCharCurrent.
  std::optional<InGameSongDataMixChar> song = links.loadSongMixChar(i);
  // Where the link is wired, its answer replaces the loaded record even when it is empty, and the
  // check below then reports a failed load.
  if (song && links.currentSongMixChar) song = links.currentSongMixChar();
  if (!song) {
    Log().Error("GetDataSongMixCharStep1: mix song " + std::to_string(i) + " did not load");
    return false;
  }
  return ReadChart(links.currentChoice().freeDiff, song->dataEasy, song->data, song->dataHard,
                   "GetDataSongMixCharStep1");
}

// Stages the caller's record without placing the characters or the camera, which
// SetDataSongMixChar does after the same call.
bool UIGameplayControll::GetDataSongMixCharStep2(const InGameSongDataMixChar& song) {
  return TakeMixCharRecord(song);
}

// Starts a mixed match in one call. It relies on a chart already read and opponents already
// staged, because ResetMatchState uses both.
void UIGameplayControll::PlayGameMixChar(int i) {
  if (links.currentSongMixChar) songInGamePlayMixCharCurrent = links.currentSongMixChar();
  if (!songInGamePlayMixCharCurrent || songInGamePlayMixCharCurrent->charOrder.empty()) {
    Log().Error("PlayGameMixChar: no mix song with opponents is loaded; nothing starts");
    return;
  }
  const InGameSongDataMixChar& song = *songInGamePlayMixCharCurrent;
  isPlayGame = true;
  isSA_ = true;
  // Raised without looking at the opponent's notes: SpawnArrow returns at once on an empty queue,
  // and FixedUpdate lowers the flag when no spawn times remain.
  isSAO_ = true;
  // This only marks the song as pending, so it can come before the clock is reset below;
  // FixedUpdate starts the music when the clock says so.
  PlayAudio(i);
  if (GamePlayParent != nullptr) GamePlayParent->SetActive(true);
  // Must come before ResetMatchState, whose mixed branch shows these icons.
  spriteBoy_ = {LoadSprite(song.iconBoy), LoadSprite(song.iconBoyAttacked)};
  if (GameAnimationController* anim = GameAnimationController::Ins) {
    anim->SetAnimationSkin(CharacterType::opponent, song.charOrder.front());
  }
  ResetMatchState(i, true);
}

}  // namespace game
