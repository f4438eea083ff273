// The match driver's flow: stopping and continuing the match (pause, losses, revival), leaving
// to the menus, the 8-second win sequence, the story chain and the win screen with its buttons.
#include <cmath>
#include <string>

#include "audio/AudioGamePlay.h"
#include "audio/AudioGameplayControll.h"
#include "audio/AudioManager.h"
#include "audio/AudioSource.h"
#include "characters/AnimationKeys.h"
#include "characters/GameAnimationController.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "match/ArrowButtonControll.h"
#include "match/ObjectPooler.h"
#include "match/UIGameplayControll.h"
#include "panels/RewardedVideo.h"
#include "panels/UIMixPopup.h"
#include "panels/UIRateControll.h"
#include "prefs/PreferenceStore.h"
#include "profile/Constants.h"
#include "profile/DataManager.h"
#include "pvp/UILosePvPControll.h"
#include "pvp/UIWinPvPControll.h"
#include "services/AdManager.h"
#include "services/AnalyticsService.h"
#include "tween/TweenSystem.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace game {

namespace {

// Screen parts are optional: one that is not wired is skipped without a log entry.
void Show(engine::GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}

void Sound(const char* name) {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio(name);
}

void Music(const char* name) {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayBGM(name);
}

void Interstitial(const char* placement) {
  if (AdManager::Instance != nullptr) AdManager::Instance->ShowInterstitialAd(placement);
}

void MuteMusic() {
  if (AudioManager* audio = AudioManager::Ins) audio->MuteMusic();
}

void BothIdle() {
  if (GameAnimationController* anim = GameAnimationController::Ins) {
    anim->SetCharacterAnim(CharacterType::opponent, AnimationKeys::IDLE, true);
    anim->SetCharacterAnim(CharacterType::boy, AnimationKeys::IDLE, true);
  }
}

void Route(const std::function<void()>& route, engine::Logger& log, const char* name) {
  if (route) {
    route();
  } else {
    log.Error(std::string("UIGameplayControll: no route to the ") + name + " is wired");
  }
}

// Rounds down for negative values too: -0.5 gives -1, where a plain cast would give 0.
int Floor(float value) {
  return static_cast<int>(std::floor(value));
}

// Both PvP result panels take the two scores and the two characters' animation data.
template <class Panel>
void SetupPvPResult(engine::GameObject* object, const MatchLinks& links, int score,
                    int opponentScore, engine::Logger& log) {
  Panel* panel = object != nullptr ? object->GetComponent<Panel>() : nullptr;
  if (panel == nullptr) {
    log.Error("UIGameplayControll: no PvP result panel is wired");
    return;
  }
  // A missing link and a link that finds no skin end the same way: the panel receives a null
  // animation asset for that character and still shows the scores.
  const auto boy = links.currentBoySkin ? links.currentBoySkin() : std::nullopt;
  const auto bot = links.pvpOpponentSkin ? links.pvpOpponentSkin() : std::nullopt;
  panel->Setup(score, opponentScore, boy ? boy->SkinAnimAsset : nullptr,
               bot ? bot->SkinAnimAsset : nullptr);
}

}  // namespace

// Returns a copy, so a changed choice takes effect for the next match only once it goes through
// SaveChoice. With no link wired, callers work on a default choice.
MatchChoice UIGameplayControll::Choice() const {
  return links.currentChoice ? links.currentChoice() : MatchChoice{};
}

void UIGameplayControll::SaveChoice(const MatchChoice& choice) const {
  if (routes.setChoice) {
    routes.setChoice(choice);
  } else {
    Log().Error("UIGameplayControll: the next match's choice cannot be written back");
  }
}

// ---- Stopping and continuing ----

void UIGameplayControll::StopMatch() {
  if (AudioGameplayControll::Ins != nullptr) AudioGameplayControll::Ins->PauseAudioGame();
  // The flags are saved before they are cleared, since ContinueMatch restores exactly these
  // values. Each stop that is to be continued needs its ContinueMatch before the next stop: a
  // second one in a row would save the cleared flags, and the match would stay halted after
  // continuing.
  stoppedPlayGame_ = isPlayGame;
  stoppedSA_ = isSA_;
  stoppedSAO_ = isSAO_;
  isPlayGame = false;
  isSA_ = false;
  isSAO_ = false;
  if (objectPooler != nullptr) objectPooler->PauseVelocityArrow();
}

// A side that had spawned its last note stays finished: the flags come back as they were.
void UIGameplayControll::ContinueMatch() {
  if (AudioGameplayControll::Ins != nullptr) AudioGameplayControll::Ins->ResumeAudioGame();
  isPlayGame = stoppedPlayGame_;
  isSA_ = stoppedSA_;
  isSAO_ = stoppedSAO_;
  if (objectPooler != nullptr) objectPooler->ContinueVelocityArrow();
}

void UIGameplayControll::PauseGame() {
  // The clock starts at -2, so at normal speed this ignores roughly the first six seconds of a
  // match. The isPlayGame test also turns away a match that is already stopped, which keeps the
  // flags saved by the first stop intact.
  if (timer_ <= 4.0f || !isPlayGame) return;
  PauseSteps();
}

void UIGameplayControll::Pause() {
  PauseSteps();
}

void UIGameplayControll::PauseSteps() {
  StopMatch();
  for (ArrowButtonControll* button : BtnArrow) {
    if (button != nullptr) button->ResetBtnArrow();
  }
  Sound("click");
  Show(PauseUI, true);
}

void UIGameplayControll::Resume() {
  Sound("click");
  Show(PauseUI, false);
  ContinueMatch();
}

void UIGameplayControll::ResumeGame() {
  Resume();
}

// ---- Leaving ----

void UIGameplayControll::PauseGameClick() {
  // Notes frozen by a pause are released here because leaving does not go through ContinueMatch.
  // The schedule flags are then cleared rather than restored, so the match cannot run on behind
  // the menu.
  if (objectPooler != nullptr) objectPooler->ContinueVelocityArrow();
  if (AudioGameplayControll::Ins != nullptr) AudioGameplayControll::Ins->StopAudioGame();
  isPlayGame = false;
  isSA_ = false;
  isSAO_ = false;
  isMoveCam = false;
  // These pointers lead to the chart reader's own queues, so clearing them empties the reader's
  // spawn times as well.
  dataTime->clear();
  dataTimeOpponent->clear();
  timer_ = -2.0f;
  timeSpawn_ = 0.0f;
  timeSpawnOpponent_ = 0.0f;
  const MatchChoice choice = Choice();
  // The mix mode is tested before the story flag, so a mix match returns to the mix screen even if
  // isStoryMode is set.
  if (choice.CurGameMode == GameMode::MixChar) {
    Route(routes.activeMixModeUI, Log(), "mix screen");
  } else if (choice.isStoryMode) {
    Route(routes.activeStoryModeUI, Log(), "story screen");
  } else {
    Route(routes.activeFreeModeUI, Log(), "free screen");
  }
  Sound("gameoverend");
  Music("menu");
}

void UIGameplayControll::ExitGame() {
  Sound("click");
  Interstitial("pause_home");
  PauseGameClick();
}

// ---- Losses and revival ----

void UIGameplayControll::RecoverGame() {
  // The stop keeps the schedule flags for RecoveredGame, which continues the match from the same
  // clock if the player accepts the revival.
  StopMatch();
  if (analytics != nullptr) {
    analytics->LogEvent("level_failed_" + SongId(Choice().currentSongIndex));
  }
  Show(RecoverUI, true);
}

void UIGameplayControll::RecoveredGame() {
  BothIdle();
  // Both bars are set, whichever one the mode uses: a maximum of 100 gives 50. This comes before
  // ContinueMatch so that the match resumes with the refilled bar instead of the value that ended
  // it.
  for (engine::Slider* bar : {slider, pvpSlider}) {
    if (bar != nullptr) bar->SetValue(bar->MaxValue() / 2.0f);
  }
  if (slider != nullptr) Log().Info(std::to_string(slider->Value()));
  ContinueMatch();
  Show(RecoverUI, false);
  Log().Info("Retry");
}

void UIGameplayControll::RetryGame() {
  Sound("click");
  Show(RecoverUI, false);
  Show(RetryUI, true);
  Music("gameover");
  // The match stays stopped after a refusal; the song, merely paused until now, is ended for good.
  if (AudioGameplayControll::Ins != nullptr) AudioGameplayControll::Ins->StopAudioGame();
}

void UIGameplayControll::Replay() {
  Sound("click");
  MuteMusic();
  // Switching the object off before routing lets a route that activates it trigger OnEnable again;
  // on an object still active, activation would change nothing.
  GetGameObject().SetActive(false);
  Route(routes.activeGamePlayUI, Log(), "match screen");
}

// Reached from EndByMode when the bot has the higher score, as well as by a direct call. The stop
// comes first, so the scores handed to the panel are final.
void UIGameplayControll::LosePvP() {
  StopMatch();
  if (DataManager* profile = DataManager::Ins) profile->SetNumLosePvP(profile->NumLosePvP() + 1);
  Interstitial("lose game");
  SetupPvPResult<UILosePvPControll>(losePvP, links, score_, opponentScore_, Log());
  if (analytics != nullptr) {
    analytics->LogEvent("pvp_level_failed_" + SongId(Choice().currentSongIndex));
  }
}

// ---- The win sequence ----

void UIGameplayControll::StartWinGame() {
  ++winGameStarts_;
  // Set before the sequence starts, because its first step waits four seconds and the health bar
  // must not end the match meanwhile.
  winSequenceStarted_ = true;
  StartSequence(WinGame());
}

// Timeline from the start: at 4 seconds the win sound plays and the result is recorded, at 6 the
// interstitial is requested, and at 8 the fade ends and AfterWinFade takes over.
engine::Sequence UIGameplayControll::WinGame() {
  co_await engine::WaitSeconds{4.0f};
  // Started as a sequence of its own, so its two-second wait overlaps the fade instead of delaying
  // it.
  StartSequence(ShowAds());
  Sound("win");
  BothIdle();
  const MatchChoice choice = Choice();
  const auto labels = links.songLabels ? links.songLabels(choice.currentSongIndex) : std::nullopt;
  if (choice.CurGameMode != GameMode::PvP && labels && prefs != nullptr) {
    // Mix songs have their own key prefix, so a song's mix score and its normal score do not
    // overwrite each other.
    const std::string key =
        (choice.CurGameMode == GameMode::MixChar ? "highscoreMixModeOf" : "highscoreOf") +
        labels->nameSong;
    // Written only on improvement: with 900 stored, a score of 850 leaves the record alone.
    if (prefs->GetInt(key, 0) < score_) prefs->SetInt(key, score_);
  }
  if (analytics != nullptr) {
    const char* prefix =
        choice.CurGameMode == GameMode::PvP ? "pvp_level_passed_" : "level_passed_";
    analytics->LogEvent(prefix + SongId(choice.currentSongIndex));
  }
  engine::Image* fade = blackPanel != nullptr ? blackPanel->GetComponent<engine::Image>() : nullptr;
  Show(blackPanel, true);
  if (fade == nullptr) {
    Log().Warning("WinGame: no black panel image; the win screen follows without a fade");
    // The delay equals the length of the fade, so the win screen arrives at the same moment with
    // or without the image.
    Invoke(4.0f, [this] { AfterWinFade(); });
    co_return;
  }
  fade->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
  engine::TweenSystem::Of(GetEngine())
      .To(
          *fade, [fade] { return fade->color; }, [fade](engine::Color c) { fade->color = c; },
          engine::Color{0.0f, 0.0f, 0.0f, 0.1f}, 4.0f)
      .SetTarget(*this)
      .OnComplete([this] { AfterWinFade(); });
}

engine::Sequence UIGameplayControll::ShowAds() {
  co_await engine::WaitSeconds{2.0f};
  Interstitial("Win game");
}

void UIGameplayControll::AfterWinFade() {
  if (AudioGameplayControll::Ins != nullptr) AudioGameplayControll::Ins->PauseAudioGame();
  const MatchChoice choice = Choice();
  if (choice.CurGameMode != GameMode::PvP) ++numLevelPlay;
  const bool rated = prefs != nullptr && prefs->GetInt("IsRate", 0) != 0;
  // Must be worked out after the increment and before the wrap below. The counter reaches 1 to 5
  // here, so a counted win prompts at 3. The test for more than 0 is needed because 0 % 3 is also
  // 0, which a PvP match before the first counted win would otherwise pass.
  const bool prompt = numLevelPlay > 0 && numLevelPlay % 3 == 0 && !rated && !choice.isStoryMode;
  if (numLevelPlay > 4) numLevelPlay = 0;
  if (prompt && RatePopup != nullptr) {
    // The mode's ending is handed over as a callback, so the win screen or story chain waits for
    // the rating prompt.
    RatePopup->TurnOnRate([this] { EndByMode(); });
    return;
  }
  if (prompt) Log().Warning("WinGame: no rating prompt is wired");
  EndByMode();
}

void UIGameplayControll::EndByMode() {
  const MatchChoice choice = Choice();
  // A third of the score, rounded down: 100 points give 33 coins. Zero or negative scores give
  // none, so a win cannot take coins away.
  coint = score_ > 0 ? score_ / 3 : 0;
  if (choice.CurGameMode == GameMode::PvP) {
    // A tie counts as a win for the player.
    if (score_ < opponentScore_) {
      LosePvP();
      return;
    }
    if (DataManager* profile = DataManager::Ins) profile->SetNumWinPvP(profile->NumWinPvP() + 1);
    Music("menu");
    SetupPvPResult<UIWinPvPControll>(winPvP, links, score_, opponentScore_, Log());
    return;
  }
  if (choice.isStoryMode) {
    StoryChain();
    return;
  }
  ShowWinScreen();
}

// The reward is credited before the next song is chosen, so the chain never skips a payment.
void UIGameplayControll::StoryChain() {
  CreditReward(coint);
  MatchChoice choice = Choice();
  const int count = routes.songCount ? routes.songCount() : 0;
  const int next = choice.currentSongIndex + 1;
  // An unwired song count is 0, so the chain then ends as it does after the last song. With 10
  // songs, index 8 moves on to 9, while index 9 gives next = 10 and goes home.
  const auto labels = next < count && links.songLabels ? links.songLabels(next) : std::nullopt;
  if (next >= count || !labels || prefs == nullptr) {
    // Running out of songs is the normal end of the story and is not logged; the error is for a
    // song that exists but cannot be opened.
    if (next < count) Log().Error("WinGame: the next story song cannot be named; going home");
    if (routes.activeHomeUI) {
      routes.activeHomeUI(true);
    } else {
      Log().Error("UIGameplayControll: no route to the home screen is wired");
    }
  } else {
    prefs->SetInt("isOpenOf" + labels->nameSong, 1);
    // NextBtn compares this same key with "bought" before it starts a song, so a song unlocked by
    // the story can also be played from there.
    prefs->SetString("statusSongOf" + labels->nameSong, "bought");
    choice.currentSongIndex = next;
    choice.curDiff = 1;
    // Saved before the route runs, so the match screen reads the new song and not the one just
    // won.
    SaveChoice(choice);
    GetGameObject().SetActive(false);
    Route(routes.activeGamePlayUI, Log(), "match screen");
  }
  Sound("confirm");
}

// ---- The win screen ----

void UIGameplayControll::ShowWinScreen() {
  Music("menu");
  Show(WinUI, true);
  CountText(scoreWin, "Score: ", score_);
  // The full reward is credited at once; the counting text is display only, and leaving before it
  // finishes loses nothing.
  CreditReward(coint);
  if (cointWin != nullptr) cointWin->text = "+0";
  // With no reward the text simply stays at "+0" and no tween is started.
  if (coint > 0) CountText(cointWin, "+", coint);
  const bool mix = Choice().CurGameMode == GameMode::MixChar;
  // The two button sets exclude each other: mix matches get the claim buttons, other modes get
  // next, home, songs and x2.
  for (engine::GameObject* button : {nextBtn, homeBtn, x2Btn, songsBtn}) Show(button, !mix);
  for (engine::GameObject* button : {claimBtn, claimx2Btn}) Show(button, mix);
}

void UIGameplayControll::CreditReward(int coins) {
  if (DataManager* profile = DataManager::Ins) {
    profile->SetCoin(profile->Coin() + coins);
  } else {
    Log().Error("UIGameplayControll: no profile; " + std::to_string(coins) + " coins not credited");
  }
}

void UIGameplayControll::DoubleReward() {
  // Credit first, then double. A reward of 30 was already paid once, so paying 30 more makes the
  // 60 then shown; doubling first would pay 90 in total.
  CreditReward(coint);
  coint *= 2;
  if (cointWin != nullptr) cointWin->text = "+0";
  CountText(cointWin, "+", coint);
}

void UIGameplayControll::CountText(engine::Text* text, const std::string& prefix, int to) {
  if (text == nullptr) return;
  text->text = prefix + "0";
  // Counts from 0 to the target over 2 seconds. The callback outlives this call, so it holds its
  // own copy of the prefix. The tween is tied to the text it writes.
  engine::TweenSystem::Of(GetEngine())
      .Value(0.0f, static_cast<float>(to), 2.0f,
             [text, prefix](float value) { text->text = prefix + std::to_string(Floor(value)); })
      .SetTarget(*text);
}

void UIGameplayControll::X2Btn() {
  if (AdManager::Instance == nullptr) return;
  // The second payment waits for the reward callback, so a request that earns no reward changes
  // nothing. Clearing showAds there also spares the player the interstitial in NextBtn.
  AdManager::Instance->ShowRewardedAd(
      [this](int) {
        DoubleReward();
        Show(x2Btn, false);
        showAds = false;
      },
      "x2Btn");
}

void UIGameplayControll::ClaimX2Btn() {
  RewardedVideo::ShowOrNotice(
      [this](int) {
        Sound("confirm");
        DoubleReward();
        Show(claimx2Btn, false);
      },
      "x2ClaimMixMode", Log());
}

// Pays nothing itself, since ShowWinScreen has already credited the reward.
void UIGameplayControll::ClaimBtn() {
  Sound("confirm");
  Route(routes.activeMixModeUI, Log(), "mix screen");
}

void UIGameplayControll::HomeBtn() {
  // The home route takes a flag, so it does not fit Route and repeats the missing-route check
  // here.
  LeaveWinScreen(
      [this] {
        if (routes.activeHomeUI) {
          routes.activeHomeUI(true);
        } else {
          Log().Error("UIGameplayControll: no route to the home screen is wired");
        }
      },
      "home screen");
}

void UIGameplayControll::SongsBtn() {
  LeaveWinScreen([this] { Route(routes.activeFreeModeUI, Log(), "free screen"); }, "free screen");
}

// On an odd counter the reward is paid a second time straight into the store: no coin event.
void UIGameplayControll::LeaveWinScreen(const std::function<void()>& destination,
                                        const char* name) {
  Sound("confirm");
  // In normal mode the parity of the win counter picks the way out: at 2 wins the mix popup is
  // offered, at 3 the interstitial is shown and the destination opens directly. The other modes
  // take the direct way whatever the counter. After the fifth win the counter is back at 0, which
  // counts as even.
  if (numLevelPlay % 2 != 0 || CurGameMode() != GameMode::Normal) {
    Interstitial("homebtn");
    destination();
    if (prefs != nullptr) {
      prefs->SetInt(Constants::COIN, prefs->GetInt(Constants::COIN, 0) + coint);
    } else {
      Log().Error("UIGameplayControll: no preference store; the second reward is not paid");
    }
  } else if (MixPopup != nullptr) {
    // The popup receives the destination instead of it being opened here, so the player's way out
    // now depends on the popup.
    MixPopup->TurnOnMixMode(destination);
  } else {
    Log().Warning(std::string("UIGameplayControll: no mix popup; straight to the ") + name);
    destination();
  }
}

void UIGameplayControll::NextBtn() {
  if (showAds) Interstitial("nextbtn");
  Sound("confirm");
  MatchChoice choice = Choice();
  choice.isStoryMode = false;
  choice.freeDiff = 1;
  const int count = routes.songCount ? routes.songCount() : 0;
  // Wraps to the first song after the last: with 10 songs, index 9 goes to 0. An unwired count of
  // 0 also gives 0.
  choice.currentSongIndex = choice.currentSongIndex + 1 >= count ? 0 : choice.currentSongIndex + 1;
  // Saved before the ownership check, so the free screen opens with the next song as the choice
  // even when it is not bought.
  SaveChoice(choice);
  const auto labels = links.songLabels ? links.songLabels(choice.currentSongIndex) : std::nullopt;
  // Missing labels or a missing store count as not bought, which leads to the song list and not
  // into a match.
  const bool bought =
      labels && prefs != nullptr && prefs->GetString("statusSongOf" + labels->nameSong) == "bought";
  if (!bought) {
    Route(routes.activeFreeModeUI, Log(), "free screen");
    return;
  }
  GetGameObject().SetActive(false);
  Route(routes.activeGamePlayUI, Log(), "match screen");
  MuteMusic();
}

}  // namespace game
