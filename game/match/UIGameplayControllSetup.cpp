// The match driver's set-up: the panels switched when the match screen opens, and the six steps
// that prepare a match.
#include <string>

#include "assets/AssetDatabase.h"
#include "assets/AssetPath.h"
#include "assets/TextAsset.h"
#include "audio/AudioGameplayControll.h"
#include "characters/AnimationKeys.h"
#include "characters/CamController.h"
#include "characters/GameAnimationController.h"
#include "charts/ReadSongData.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "match/ArrowButtonControll.h"
#include "match/BotPlan.h"
#include "match/LaneLayout.h"
#include "match/ObjectPooler.h"
#include "match/UIGameplayControll.h"
#include "physics2d/BoxCollider2D.h"
#include "prefs/PreferenceStore.h"
#include "profile/AudioOffset.h"
#include "services/AnalyticsService.h"
#include "skeleton/SkeletonDataAsset.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/SpriteRenderer.h"
#include "ui/Text.h"

namespace game {

namespace {

// Tolerates an object that is not wired, so a scene without some panel still runs.
void Show(engine::GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}

void SetText(engine::Text* text, std::string value) {
  if (text != nullptr) text->text = std::move(value);
}

// Resizes the icon to the new picture, as portraits differ in size between songs.
void ShowIcon(engine::Image* icon, const std::shared_ptr<const engine::Sprite>& sprite) {
  if (icon == nullptr) return;
  icon->sprite = sprite;
  icon->SetNativeSize();
}

}  // namespace

// The chart pointers start at the driver's own empty schedule, so FixedUpdate, MoveBg and
// StartPlayGame can follow them without null checks before SetOtherVariable aims them at a real
// chart.
UIGameplayControll::UIGameplayControll()
    : dataSong2(&empty_.dataSong),
      dataSongOpponent2(&empty_.dataSongOpponent),
      dataTime(&empty_.dataTime),
      dataTimeOpponent(&empty_.dataTimeOpponent),
      section(&empty_.section),
      mySong2(&empty_.mySong),
      songobj(&empty_.song) {}

// Asks the router on each call instead of keeping a copy, so a change of mode takes effect at
// once. Without a router the match counts as Normal.
GameMode UIGameplayControll::CurGameMode() const {
  return links.currentChoice ? links.currentChoice().CurGameMode : GameMode::Normal;
}

// Puts the screen back to its opening state, clearing panels that an earlier match may have left
// open, then shows the loading panel.
void UIGameplayControll::OnEnable() {
  if (objectPooler != nullptr) objectPooler->GetGameObject().SetActive(true);
  Show(GameplayPopup, true);
  for (engine::GameObject* panel :
       {PauseUI, RecoverUI, RetryUI, WinUI, winPvP, losePvP, blackPanel, claimBtn, claimx2Btn}) {
    Show(panel, false);
  }
  Show(x2Btn, true);
  showAds = true;
  // Read before the loading panel shows: on the very first match the panel only marks the
  // first launch done, and the driver runs the set-up itself.
  const int firstTime = prefs != nullptr ? prefs->GetInt("firsttime", 0) : 0;
  if (prefs == nullptr) Log().Error("UIGameplayControll: no preference store is wired");
  Show(LoadingUI, true);
  // A missing preference store also reads as 0, so the driver then runs the set-up itself.
  if (firstTime == 0) StartSequence(FirstLaunchSetUp());
}

void UIGameplayControll::OnDisable() {
  Show(GameplayPopup, false);
  if (objectPooler != nullptr) objectPooler->GetGameObject().SetActive(false);
}

// The arrow skin is applied by a sequence, since the profile may still be loading when the screen
// starts.
void UIGameplayControll::Start() {
  for (engine::GameObject* object : autoObjects) Show(object, isAutoPlay);
  StartSequence(ApplyArrowSkinWhenProfileLoaded());
}

// Suspends until the profile reports itself loaded, then dresses the buttons and the note pool
// once. Without the link it ends at once, as there would be nothing to wait for.
engine::Sequence UIGameplayControll::ApplyArrowSkinWhenProfileLoaded() {
  if (!links.isProfileLoaded) {
    Log().Error("UIGameplayControll: the profile is not wired; the arrow skin is not applied");
    co_return;
  }
  engine::WaitUntil condition{[this] { return links.isProfileLoaded(); }};
  co_await condition;
  SetArrowSkin();
}

// Runs the whole set-up for the very first match: wait for the catalog and profile, prepare, wait
// for the music, start. Each early exit before the set-up logs its reason.
engine::Sequence UIGameplayControll::FirstLaunchSetUp() {
  if (!links.isCatalogLoaded) {
    Log().Error("UIGameplayControll: the song catalog is not wired; the first match can't start");
    co_return;
  }
  // The profile's skins dress the characters, and on the very first launch the profile may
  // still be loading when the catalog is ready: wait for both, or the player has no character.
  engine::WaitUntil condition2{[this] {
    // An unwired profile counts as loaded; otherwise the wait would never end.
    return links.isCatalogLoaded() && (!links.isProfileLoaded || links.isProfileLoaded());
  }};
  co_await condition2;
  if (!links.currentChoice) {
    Log().Error("UIGameplayControll: the screen router is not wired; the match can't start");
    co_return;
  }
  // Read after the wait, so it is the choice that holds when the set-up really begins.
  const int i = links.currentChoice().currentSongIndex;
  // If a step fails nothing is started, and control falls through to hiding the loading panel, so
  // the player is not stuck behind it.
  if (RunSetUpSteps(i)) {
    // The song must not start late behind a running clock: the match waits for its tracks.
    if (!IsSongAudioReady()) {
      engine::WaitUntil decoded{[this] { return IsSongAudioReady(); }};
      co_await decoded;
    }
    StartPlayGame(i);
  }
  Show(LoadingUI, false);
}

// The steps depend on this order, and the first false stops the rest. SetOtherVariable needs the
// chart read by GetDataSong, and ResetVariable needs the chart's speed and, in a mixed match, the
// boy's icons from SetDataPlayGame. StartPlayGame is the sixth step and is called separately.
bool UIGameplayControll::RunSetUpSteps(int i) {
  return GetDataSong(i) && SetDataSong() && SetOtherVariable() && SetDataPlayGame() &&
         ResetVariable(i);
}

// A missing audio player is logged but does not fail the set-up: the match can be played in
// silence.
void UIGameplayControll::PrepareSongAudio(int i) {
  if (AudioGameplayControll* audio = AudioGameplayControll::Ins) {
    audio->PrepareAudioGame(i);
  } else {
    Log().Error("GetDataSong: no match audio; the song will not play");
  }
}

// With no audio player there is nothing to wait for, so the answer is true; false would hold
// FirstLaunchSetUp forever.
bool UIGameplayControll::IsSongAudioReady() const {
  return AudioGameplayControll::Ins == nullptr || AudioGameplayControll::Ins->IsAudioGameReady();
}

// Picks the song source by mode. The tracks are requested only once the chart has been read, and
// this early, so that they can get ready while the later steps run.
bool UIGameplayControll::GetDataSong(int i) {
  const bool read =
      CurGameMode() == GameMode::MixChar ? GetDataSongMixChar(i) : GetDataSongNormal(i);
  if (read) PrepareSongAudio(i);
  return read;
}

bool UIGameplayControll::GetDataSongNormal(int i) {
  if (!links.loadSongInGamePlay || !links.currentChoice) {
    Log().Error("GetDataSong: the song catalog or the screen router is not wired");
    return false;
  }
  // Overwrites the previous song even when the load fails, so the later steps cannot go on with
  // the old one by mistake.
  songInGamePlayCurrent = links.loadSongInGamePlay(i);
  if (!songInGamePlayCurrent) {
    Log().Error("GetDataSong: song " + std::to_string(i) + " did not load; the match can't start");
    return false;
  }
  const MatchChoice choice = links.currentChoice();
  // Story mode keeps its own difficulty apart from the one chosen in free play.
  const int difficulty = choice.isStoryMode ? choice.curDiff : choice.freeDiff;
  const InGameSongData& song = *songInGamePlayCurrent;
  return ReadChart(difficulty, song.dataEasy, song.data, song.dataHard, "GetDataSong");
}

// Chooses one of three chart paths by difficulty and passes its text to the chart reader. Both
// song kinds use it; operation only names the caller in the log.
bool UIGameplayControll::ReadChart(int difficulty, const std::string& easy,
                                   const std::string& normal, const std::string& hard,
                                   const char* operation) {
  const std::string* chart = nullptr;
  switch (difficulty) {
    case 0:
      chart = &easy;
      break;
    case 1:
      chart = &normal;
      break;
    case 2:
      chart = &hard;
      break;
    default:
      Log().Error(std::string(operation) + ": difficulty " + std::to_string(difficulty) +
                  " is not 0, 1 or 2; no chart is read");
      return false;
  }
  if (readSongData == nullptr || assets == nullptr) {
    Log().Error(std::string(operation) + ": the chart reader or the asset database is not wired");
    return false;
  }
  // An override replaces the text of whichever chart was chosen, but the difficulty must still be
  // 0, 1 or 2 to get this far. The local keeps the text alive while the reader uses its raw
  // pointer.
  const auto text = links.chartTextOverride ? links.chartTextOverride() : assets->LoadText(*chart);
  return readSongData->ReadDataNew(text.get());
}

// Stages a normal or PvP song: background, characters, rating anchor, camera targets and
// decoration. For each character the skeleton is set first and the skin after it, because a skin
// is looked up within its skeleton.
bool UIGameplayControll::SetDataSong() {
  if (CurGameMode() == GameMode::MixChar) return SetDataSongMixChar();
  if (!songInGamePlayCurrent) {
    Log().Error("SetDataSong: no song is loaded");
    return false;
  }
  const InGameSongData& song = *songInGamePlayCurrent;
  const bool pvp = CurGameMode() == GameMode::PvP;
  sectionTime_ = song.sectionTime;
  if (BGSpiteRenderer != nullptr) BGSpiteRenderer->sprite = LoadSprite(song.BGSprite);

  if (GameAnimationController* anim = GameAnimationController::Ins) {
    using CT = CharacterType;
    if (pvp) {
      // If the profile gives no skin, the opponent keeps the skeleton it already has and is still
      // scaled, placed and mirrored.
      const auto skin = Skin(links.pvpOpponentSkin, "PvP opponent skin");
      if (skin) {
        anim->SetAnimationDataAsset(CT::opponent, skin->SkinAnimAsset, false, true, true);
        anim->SetAnimationSkin(CT::opponent, skin->SkinName);
      }
      // The PvP opponent takes the boy's scale but the opponent's position; the negative flip
      // below turns it round.
      anim->SetAnimationScale(CT::opponent, song.scaleBoy);
      anim->SetTransform(CT::opponent, song.posOpponent);
      anim->SetAnimationFlip(CT::opponent, -1.0f);
    } else {
      anim->SetAnimationDataAsset(CT::opponent, LoadSkeleton(song.opponentAnim), false, true, true);
      anim->SetAnimationScale(CT::opponent, song.scaleOpponent);
      anim->SetTransform(CT::opponent, song.posOpponent);
      // Set explicitly, because the flip of an earlier PvP match would otherwise remain.
      anim->SetAnimationFlip(CT::opponent, 1.0f);
    }
    // A profile skin also names the look it wears within its skeleton.
    std::optional<CharacterSkin> boySkin;
    std::shared_ptr<engine::SkeletonDataAsset> boy;
    // PvP takes the player's own skin even when the song does not allow an override.
    if (pvp || song.CanOverrideBoySkin) {
      boySkin = Skin(links.currentBoySkin, "boy skin");
      if (boySkin) boy = boySkin->SkinAnimAsset;
    } else {
      boy = LoadSkeleton(song.boyAnim);
    }
    anim->SetAnimationDataAsset(CT::boy, boy, false, false, false);
    // The skin name belongs to the profile's skeleton, so it is applied only when that skeleton
    // was really installed.
    if (boySkin && boy != nullptr) anim->SetAnimationSkin(CT::boy, boySkin->SkinName);
    anim->SetAnimationScale(CT::boy, song.scaleBoy);
    anim->SetTransform(CT::boy, song.posBoy);
    anim->SetAnimationRotation(CT::boy, song.RotationZ);
    // Without this flag the sorting orders stay as they are.
    if (song.NeedResetCharacterLayer) {
      anim->SetAnimationSortingOrder(CT::boy, song.playerLayer);
      anim->SetAnimationSortingOrder(CT::girl, song.girlLayer);
      anim->SetAnimationSortingOrder(CT::opponent, song.opponentLayer);
    }
    std::optional<CharacterSkin> girlSkin;
    std::shared_ptr<engine::SkeletonDataAsset> girl;
    // PvP does not force the profile's girl skin as it does the boy's; only the song's flag
    // decides.
    if (song.CanOverrideGirlSkin) {
      girlSkin = Skin(links.currentGirlSkin, "girl skin");
      if (girlSkin) girl = girlSkin->SkinAnimAsset;
    } else {
      girl = LoadSkeleton(song.girlAnim);
    }
    anim->SetAnimationDataAsset(CT::girl, girl, true, false, false);
    if (girlSkin && girl != nullptr) anim->SetAnimationSkin(CT::girl, girlSkin->SkinName);
    anim->SetAnimationScale(CT::girl, song.scaleGirl);
    anim->SetTransform(CT::girl, song.posGirl);
  } else {
    Log().Error("SetDataSong: no character controller; the characters are not placed");
  }

  if (talkPos != nullptr) talkPos->SetPosition(song.posTalk);
  if (camController != nullptr) {
    camController->SetTransformPlayerPos(song.posCamPlayer);
    camController->SetTransformOpponentPos(song.posCamOpponent);
  }
  accuracyOpponent = song.accuracyOpponent;
  unitSlide = song.unitSlide;
  // Also removes the previous song's decoration when this song has none.
  CheckSpawnDecor(song);
  return true;
}

// Connects the driver to the chart just read, seeds the match's random numbers, shows the panels
// for the mode and takes out the first spawn times. Returns false if the match could not run.
bool UIGameplayControll::SetOtherVariable() {
  if (readSongData == nullptr) {
    Log().Error("SetOtherVariable: the chart reader is not wired");
    return false;
  }
  // The driver works on the reader's own queues and pops them as it plays, so a chart is used up
  // by its match and must be read again for the next one.
  ChartSchedule& chart = *readSongData;
  dataTime = &chart.dataTime;
  dataTimeOpponent = &chart.dataTimeOpponent;
  dataSong2 = &chart.dataSong;
  dataSongOpponent2 = &chart.dataSongOpponent;
  mySong2 = &chart.mySong;
  songobj = &chart.song;
  section = &chart.section;

  // Must come before BuildBotPlan, which draws from this stream.
  SeedMatchRandom();
  const bool pvp = CurGameMode() == GameMode::PvP;
  Show(PvPGameplayUI, pvp);
  Show(NormalGameplayUI, !pvp);
  if (pvp) BuildBotPlan();
  if (CurGameMode() == GameMode::MixChar && !SetOtherVariableMixChar()) return false;

  // FixedUpdate makes a camera step one second before each section ends. With a section time of 2,
  // steps fall due when the camera clock reads 1, 3 and 5.
  sectionTimer_ = sectionTime_;
  if (dataTime->empty()) {
    Log().Error("SetOtherVariable: the chart has no player notes; the match can't start");
    return false;
  }
  // The next spawn time is held outside the queue: of three times, the first goes to timeSpawn_
  // and two stay queued. FixedUpdate refills it after each spawn.
  timeSpawn_ = dataTime->front();
  dataTime->pop_front();
  // An opponent without notes is allowed, unlike a player without notes; StartPlayGame then leaves
  // the opponent's spawning off.
  if (!dataTimeOpponent->empty()) {
    timeSpawnOpponent_ = dataTimeOpponent->front();
    dataTimeOpponent->pop_front();
  }
  return true;
}

// Decides before the match which opponent notes the bot will hit; CanBotHitNote then takes one
// flag off the front for each note. Assigning replaces flags left over from an earlier match. With
// no song loaded the score limit is 0.
void UIGameplayControll::BuildBotPlan() {
  const int maxScore = songInGamePlayCurrent ? songInGamePlayCurrent->maxPvPScore : 0;
  const auto flags = BotPlan::Build(*dataSongOpponent2, maxScore, matchRandom_, Log());
  botHitableNote_.assign(flags.begin(), flags.end());
}

// Each match gets a stream of its own: with the counter at 4, this match uses stream 4 and the
// next uses 5.
void UIGameplayControll::SeedMatchRandom() {
  matchRandom_ = Rng().Stream(matchesSeeded_++);
}

// Fills the portrait pairs, and in PvP the names. SetIcons later swaps between the two pictures of
// each pair as the health bar moves.
bool UIGameplayControll::SetDataPlayGame() {
  if (CurGameMode() == GameMode::MixChar) return SetDataPlayGameMixChar();
  if (!songInGamePlayCurrent) {
    Log().Error("SetDataPlayGame: no song is loaded");
    return false;
  }
  const InGameSongData& song = *songInGamePlayCurrent;
  // Shows the first portrait and keeps both, normal then hurt. A skin with fewer than two is
  // logged and leaves the icon and the pair as they were; the match still goes on.
  auto portraits = [this](const std::optional<CharacterSkin>& skin, const char* what,
                          engine::Image* icon,
                          std::array<std::shared_ptr<const engine::Sprite>, 2>& pair) {
    if (!skin || skin->ExtraImage.size() < 2) {
      Log().Error(std::string("SetDataPlayGame: the ") + what + " has no two portraits");
      return;
    }
    ShowIcon(icon, skin->ExtraImage[0]);
    pair = {skin->ExtraImage[0], skin->ExtraImage[1]};
  };
  if (CurGameMode() == GameMode::PvP) {
    portraits(Skin(links.currentBoySkin, "boy skin"), "boy skin", iconBoyPvP, spriteBoy_);
    // A name that is not wired becomes an empty text, so no name from an earlier opponent stays on
    // screen.
    SetText(playerNameText, links.userName ? links.userName() : std::string());
    SetText(opponentNameText, links.botName ? links.botName() : std::string());
    portraits(Skin(links.pvpOpponentSkin, "PvP opponent skin"), "PvP opponent skin",
              iconOpponentPvP, spriteOpponent_);
  } else {
    if (song.CanOverrideBoySkin) {
      portraits(Skin(links.currentBoySkin, "boy skin"), "boy skin", iconBoy, spriteBoy_);
    } else {
      spriteBoy_ = {LoadSprite(song.iconBoy), LoadSprite(song.iconBoyAttacked)};
      ShowIcon(iconBoy, spriteBoy_[0]);
    }
    spriteOpponent_ = {LoadSprite(song.iconRapper), LoadSprite(song.iconRapperAttacked)};
    ShowIcon(iconOpponent, spriteOpponent_[0]);
  }
  return true;
}

// The camera starts between the two characters and stays there until MoveBg makes the first
// section step.
bool UIGameplayControll::ResetVariable(int i) {
  if (camController != nullptr) camController->ChangeCameraFollow(CameraTarget::middle);
  return ResetMatchState(i, CurGameMode() == GameMode::MixChar);
}

// Returns the counters, clocks, bars, texts and lanes to their starting state. It needs songobj to
// point at the new chart, since the lane geometry comes from its speed. ResetVariable and
// PlayGameMixChar both end here.
bool UIGameplayControll::ResetMatchState(int i, bool mix) {
  score_ = 0;
  misses_ = 0;
  accuracy_ = 0.0f;
  sumNote_ = 0;
  // The player's audio offset holds the whole match late by as much: the music still starts
  // two seconds after step 6, when the clock reads minus the offset.
  audioOffset_ = prefs != nullptr ? static_cast<float>(AudioOffset::Read(*prefs)) / 1000.0f : 0.0f;
  // An offset of 50 ms gives 0.05, so the clock starts at -2.05. The music is due at -0.05, which
  // is still two seconds away, before any allowance for output lag.
  timer_ = -2.0f - audioOffset_;
  timerCam_ = 0.0f;
  // Camera steps wait until StartSong raises this flag together with the music.
  isMoveCam = false;
  for (engine::Slider* bar : {slider, pvpSlider}) {
    // Half of the maximum, so a bar running from 0 to 100 starts at 50 with neither side ahead.
    if (bar != nullptr) bar->SetValue(bar->MaxValue() / 2.0f);
  }
  // PlusSlider ignores a loss while this is set, so leaving it on would make the new match
  // impossible to lose.
  winSequenceStarted_ = false;
  // A mixed-character match has no PvP side: its scores and texts stay as they were.
  if (!mix) {
    SetText(playerScorePvP, std::to_string(score_));
    opponentScore_ = 0;
    SetText(opponentScorePvP, "0");
  }
  stageIndex = 0;
  ShowScoreAndMisses();
  if (links.songLabels) {
    // A song without labels leaves the title line unchanged.
    if (const auto labels = links.songLabels(i)) {
      SetText(nameRapperAndSong, labels->nameRapper + " | " + labels->nameSong);
    }
  }
  SetText(textAccuracy, "Accuracy : 0%");
  if (GameAnimationController* anim = GameAnimationController::Ins) {
    anim->SetCharacterAnim(CharacterType::opponent, AnimationKeys::IDLE, true);
    anim->SetCharacterAnim(CharacterType::boy, AnimationKeys::IDLE, true);
  }
  // The markers sit higher the faster the chart scrolls, so the travel always takes a second;
  // their space is squeezed so that the screen shows most of it, and the buttons judge the same
  // milliseconds at every speed.
  const LaneLayout layout = LaneLayout::For(songobj->speed);
  for (engine::GameObject* marker : topArrow) {
    // A chart speed of 2 puts each marker at a height of 2600, twice as high as at speed 1.
    if (marker != nullptr) marker->localPosition = {0.0f, songobj->speed * 1300.0f, 0.0f};
  }
  for (engine::GameObject* space : topArrowSpace) {
    if (space != nullptr) space->localScale.y = layout.markerScale;
  }
  for (ArrowButtonControll* button : BtnArrow) {
    if (button != nullptr && button->area != nullptr)
      button->area->size.y = layout.buttonAreaHeight;
  }
  // Comes after the shared reset and before the buttons are reset; without staged opponents the
  // whole reset fails here.
  if (mix && !ResetVariableMixChar()) return false;
  // Shown for a mixed match and hidden for the others, so these objects do not linger after a
  // change of mode.
  for (engine::GameObject* object : checkMixCharObj) Show(object, mix);
  for (ArrowButtonControll* button : BtnArrow) {
    if (button != nullptr) button->ResetBtnArrow();
  }
  return true;
}

// The sixth step: from here FixedUpdate advances the clock and spawns notes. The five earlier
// steps must have succeeded, since nothing is checked again.
bool UIGameplayControll::StartPlayGame(int i) {
  isPlayGame = true;
  isSA_ = true;
  // With no opponent notes the flag stays down, so FixedUpdate ends the match on the player's
  // notes alone and does not read a spawn time that was not set.
  isSAO_ = !dataSongOpponent2->empty();
  Show(GamePlayParent, true);
  // The music does not begin here; the clock still has its lead-in to run.
  PlayAudio(i);
  Show(LoadingUI, false);
  const std::string id = SongId(i);
  Log().Info("level_start_" + id);
  // Analytics are optional: without them the match starts all the same and the events are skipped.
  if (analytics != nullptr) {
    analytics->LogEvent("level_start_" + id);
    analytics->LogEvent("pvp_level_start_" + id);
  } else {
    Log().Error("StartPlayGame: no analytics service is wired; the start events are not sent");
  }
  return true;
}

// Only remembers the index. StartSongWhenDue plays it when the match clock reaches the start, and
// FixedUpdate plays it at once if all notes have spawned before then.
void UIGameplayControll::PlayAudio(int i) {
  pendingSong_ = i;
}

// Builds the song's part of an event name, with dashes turned into underscores: "a-b-c" becomes
// "a_b_c". Without labels the result is empty.
std::string UIGameplayControll::SongId(int index) const {
  std::string id;
  if (links.songLabels) {
    if (const auto labels = links.songLabels(index)) id = labels->songName;
  }
  for (char& c : id) {
    if (c == '-') c = '_';
  }
  return id;
}

std::shared_ptr<const engine::Sprite> UIGameplayControll::LoadSprite(
    const std::string& path) const {
  // An empty path means no picture, not an error, so it gives null without a message.
  if (assets == nullptr || path.empty()) return nullptr;
  return assets->LoadSprite(path);
}

// Resolves the path to a file and builds the skeleton asset from it. Callers must be ready for
// null, which comes back when the database is not wired or the path is not found.
std::shared_ptr<engine::SkeletonDataAsset> UIGameplayControll::LoadSkeleton(
    const std::string& path) const {
  if (assets == nullptr) return nullptr;
  const auto file = assets->ResolveFile(path);
  if (!file) {
    Log().Error("UIGameplayControll: skeleton \"" + path + "\" was not found");
    return nullptr;
  }
  return engine::SkeletonDataAsset::FromFile(engine::AssetName(path), *file);
}

// Reads a skin through one of the profile's links and logs two failures apart: the link is not
// wired, or it is wired but has no skin to give. Both return an empty value, and the text in what
// only names the skin in the messages.
std::optional<CharacterSkin> UIGameplayControll::Skin(
    const std::function<std::optional<CharacterSkin>()>& link, const char* what) const {
  if (!link) {
    Log().Error(std::string("UIGameplayControll: the profile's ") + what + " is not wired");
    return std::nullopt;
  }
  auto skin = link();
  if (!skin) Log().Error(std::string("UIGameplayControll: there is no ") + what);
  return skin;
}

}  // namespace game
