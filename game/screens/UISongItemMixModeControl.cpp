/*
 * Fills one row of the mixed-character list and starts its match, at once when unlocked or after a
 * rewarded video when locked. SetUpItemMixMode sets the index, lock state and pictures, and the
 * arrows change the difficulty. StartMatch copies index, difficulty and mode into the router
 * before it opens the gameplay screen. The reward callback comes in between for a locked song: it
 * swaps the locked look for the unlocked one and saves the unlock.
 */
#include "screens/UISongItemMixModeControl.h"

#include <memory>
#include <utility>

#include "audio/AudioManager.h"
#include "catalog/LoadListSong.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "panels/RewardedVideo.h"
#include "prefs/PreferenceStore.h"
#include "screens/UIControll.h"
#include "screens/UIMixModeControll.h"
#include "services/AdManager.h"
#include "services/RemoteConfigManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

void Sound(const char* name) {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio(name);
}

}  // namespace

// The listeners are added here and not in SetUpItemMixMode, since filling the row again would add
// them a second time and one click would then act twice.
void UISongItemMixModeControl::Start() {
  if (PlayBtn != nullptr) PlayBtn->onClick.AddListener([this] { PlayBtnOnClick(); });
  if (LeftDifBtn != nullptr) LeftDifBtn->onClick.AddListener([this] { LeftDifOnClick(); });
  if (RightDifBtn != nullptr) RightDifBtn->onClick.AddListener([this] { RightDifBtnOnClick(); });
}

void UISongItemMixModeControl::SetUpItemMixMode(int i, const std::string& nameSong, int score,
                                                std::shared_ptr<const engine::Sprite> banner,
                                                std::shared_ptr<const engine::Sprite> board,
                                                bool isFirst) {
  index = i;
  if (NameSong != nullptr) NameSong->text = nameSong + kTitleSuffix;
  if (Score != nullptr) Score->text = std::to_string(score);
  if (Banner != nullptr) Banner->sprite = std::move(banner);
  if (Board != nullptr) Board->sprite = std::move(board);
  Log().Info(isFirst ? "isfirst = true" : "isfirst = false");
  isfirst = isFirst;
  if (firstObject != nullptr) firstObject->SetActive(isFirst);
  if (secondObject != nullptr) secondObject->SetActive(!isFirst);
  // isFirst stands for a song that is still locked, so it picks the watch-a-video picture at [0].
  if (PlaybtnImg != nullptr) PlaybtnImg->sprite = PlaybtnSprite[isFirst ? 0 : 1];
  // Also brings a difficulty outside 0 to 2 back to 0 before a match can take it to the router.
  ShowDifficulty();
}

void UISongItemMixModeControl::LeftDifOnClick() {
  // Steps 2, 1, 0 and then 2 again; a plain (0 - 1) % 3 would give -1 in C++.
  difficult = difficult == 0 ? 2 : difficult - 1;
  ShowDifficulty();
  Sound("click");
}

void UISongItemMixModeControl::RightDifBtnOnClick() {
  difficult = (difficult + 1) % 3;
  ShowDifficulty();
  Sound("click");
}

void UISongItemMixModeControl::ShowDifficulty() {
  // An editor value outside the three labels would index past them.
  if (difficult < 0 || difficult > 2) difficult = 0;
  if (Diftext != nullptr) Diftext->text = DifString[static_cast<std::size_t>(difficult)];
}

void UISongItemMixModeControl::PlayBtnOnClick() {
  // Clicks are dropped while the mix screen's own animation runs.
  if (UIMixModeControll::Ins != nullptr && UIMixModeControll::Ins->isAnimRunning) return;
  if (!isfirst) {
    StartMatch(true);
    return;
  }
  // The placement carries the title as shown, suffix included: a song named Foo gives "reward_Foo
  // - But Everyone Sing It".
  const std::string placement = "reward_" + (NameSong != nullptr ? NameSong->text : std::string());
  // The network may report one video's reward more than once; the song starts only once.
  auto done = std::make_shared<bool>(false);
  RewardedVideo::ShowOrNotice(
      [this, done](int) {
        // The flag sits behind a shared_ptr so that copies of this callback see the same value;
        // each click makes a new one, so a later video counts again.
        if (*done) return;
        *done = true;
        Log().Info("complete reward");
        if (firstObject != nullptr) firstObject->SetActive(false);
        if (secondObject != nullptr) secondObject->SetActive(true);
        const LoadListSong* catalog = LoadListSong::Ins;
        const auto i = static_cast<std::size_t>(index);
        if (prefs != nullptr && catalog != nullptr && i < catalog->listSongMixModeUI.size() &&
            catalog->listSongMixModeUI[i]) {
          // The key uses the catalog's plain name, not the shown title, which has the suffix
          // added.
          const std::string key =
              UIMixModeControll::kStatusKeyPrefix + catalog->listSongMixModeUI[i]->nameSong;
          // A failed save is only logged: the match below still starts, so the player gets the
          // song the video was watched for.
          if (!prefs->SetString(key, UIMixModeControll::kUnlocked)) {
            Log().Error("UISongItemMixModeControl: the unlock under " + key + " was not saved");
          }
        } else {
          Log().Error("UISongItemMixModeControl: the unlock of song " + std::to_string(index) +
                      " cannot be stored");
        }
        // Passing false leaves out the interstitial, so a rewarded start does not show a second
        // ad.
        StartMatch(false);
      },
      placement, Log());
}

void UISongItemMixModeControl::StartMatch(bool withInterstitial) {
  UIControll* router = UIControll::Ins;
  if (router == nullptr) {
    Log().Error("UISongItemMixModeControl: no router to start the match");
    return;
  }
  // These fields have to be set before ActiveGamePlayUI, which takes no arguments and gets the
  // choice through the router.
  router->MixDiff = difficult;
  router->currentSongIndex = index;
  router->CurGameMode = GameMode::MixChar;
  if (withInterstitial && AdManager::Instance != nullptr && RemoteConfigManager::Ins != nullptr &&
      RemoteConfigManager::Ins->isStartSongFullShow) {
    AdManager::Instance->ShowInterstitialAd("Song_mix_mode");
  }
  router->ActiveGamePlayUI();
  Sound("confirm");
  if (AudioManager::Ins != nullptr) AudioManager::Ins->MuteMusic();
}

}  // namespace game
