/*
 * Shows one catalog song at a time and starts a story match of it. OnEnable fades the screen in,
 * hands the difficulty to the router and draws the song at songIndex; the story arrows move that
 * index and redraw through GetStory. While the fade in runs, isAnimRunning makes Back and Play
 * ignore clicks. Both do their work in the callback of a fade to black, where Play fills in the
 * router and opens the gameplay screen.
 */
#include "screens/UIStoryModeControll.h"

#include "assets/AssetDatabase.h"
#include "audio/AudioManager.h"
#include "catalog/LoadListSong.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "prefs/PreferenceStore.h"
#include "screens/ScreenFade.h"
#include "screens/UIControll.h"
#include "services/AdManager.h"
#include "services/RemoteConfigManager.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

constexpr int kBlinkCount = 14;
constexpr engine::Color kLockedName{1.0f, 1.0f, 1.0f, 0.8f};

void Sound(const char* name) {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio(name);
}

void Show(engine::GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}

}  // namespace

void UIStoryModeControll::OnEnable() {
  // Raised before the fade is started, so that the callback which lowers it cannot be overwritten,
  // however soon it runs.
  isAnimRunning = true;
  ScreenFade::FromBlack(blackPanel, kFadeSeconds, [this] { isAnimRunning = false; });
  // What the label shows is what Play plays: a story win resets the router's choice to normal.
  SetDifficulty(difficult);
  GetStory(songIndex);
}

void UIStoryModeControll::GetStory(int index) {
  const LoadListSong* catalog = LoadListSong::Ins;
  // Without a catalog the count is 0, so the range test below refuses every index and the screen
  // keeps what it showed.
  const int songs = catalog != nullptr ? static_cast<int>(catalog->listSongUI.size()) : 0;
  if (index < 0 || index >= songs) {
    Log().Error("UIStoryModeControll: no song at index " + std::to_string(index) + " of " +
                std::to_string(songs));
    return;
  }
  const auto& record = catalog->listSongUI[static_cast<std::size_t>(index)];
  if (!record) {
    Log().Error("UIStoryModeControll: the record of song " + std::to_string(index) + " is missing");
    return;
  }
  const InUISongData& s = *record;
  // Scores and open states are stored under the song's name, so renaming a song in the catalog
  // loses both.
  const int best = prefs != nullptr ? prefs->GetInt("highscoreOf" + s.nameSong, 0) : 0;
  if (highscore != nullptr) highscore->text = "Hi-Score: " + std::to_string(best);
  if (nameSong != nullptr) nameSong->text = s.nameSong;
  if (nameRapper != nullptr) nameRapper->text = s.nameRapper;
  if (rapperImage != nullptr) rapperImage->sprite = Picture(s.portraitOpponentImage);
  if (rapperBg != nullptr) rapperBg->sprite = Picture(s.Bg);

  // A song is locked unless its key holds exactly 1; a missing key or no preference store also
  // means locked.
  const bool open = prefs != nullptr && prefs->GetInt("isOpenOf" + s.nameSong, 0) == 1;
  Show(startObj, open);
  Show(NoStartObj, !open);
  if (nameSong != nullptr) nameSong->color = open ? engine::Color::White() : kLockedName;

  // Both arrows are shown first because the previous song may have hidden one. Of five songs,
  // index 4 hides the right arrow and index 0 the left; a single song is first and last at once
  // and hides both.
  Show(btnStoryL, true);
  Show(btnStoryR, true);
  if (index == songs - 1) Show(btnStoryR, false);
  if (index == 0) Show(btnStoryL, false);
}

void UIStoryModeControll::ButtonStoryR() {
  // The index is kept in range by the arrow that GetStory hides at the end of the list; GetStory
  // tests an index but does not correct it.
  ++songIndex;
  GetStory(songIndex);
  Sound("click");
}

void UIStoryModeControll::ButtonStoryL() {
  --songIndex;
  GetStory(songIndex);
  Sound("click");
}

// Changes the difficulty, not the song: 0, 1, 2 and back to 0. ButtonStoryR is the one that steps
// through songs.
void UIStoryModeControll::ButtonR() {
  SetDifficulty((difficult + 1) % 3);
  Sound("click");
}

void UIStoryModeControll::ButtonL() {
  SetDifficulty(difficult == 0 ? 2 : difficult - 1);
  Sound("click");
}

// The router gets the value at once, so Play does not pass it again. The value must be 0 to 2 to
// index difString.
void UIStoryModeControll::SetDifficulty(int value) {
  difficult = value;
  if (UIControll::Ins != nullptr) UIControll::Ins->curDiff = difficult;
  if (difText != nullptr) difText->text = difString[static_cast<std::size_t>(difficult)];
}

void UIStoryModeControll::Back() {
  if (isAnimRunning) return;
  Sound("click");
  ScreenFade::ToBlack(blackPanel, kFadeSeconds, [this] {
    Show(blackPanel, false);
    if (UIControll::Ins != nullptr) UIControll::Ins->ActiveHomeUI(true);
  });
}

void UIStoryModeControll::Play() {
  if (isAnimRunning) return;
  Sound("confirm");
  if (UIControll::Ins != nullptr) UIControll::Ins->CurGameMode = GameMode::Normal;
  // The blink is started before the fade and runs alongside it; the match waits for the fade's
  // callback alone.
  TapStartChange();
  ScreenFade::ToBlack(blackPanel, kFadeSeconds, [this] {
    Show(blackPanel, false);
    UIControll* router = UIControll::Ins;
    if (router == nullptr) return;
    // The router is filled in before the ad and the screen change, so the gameplay screen opens on
    // this story song.
    router->isStoryMode = true;
    router->currentSongIndex = songIndex;
    if (AdManager::Instance != nullptr && RemoteConfigManager::Ins != nullptr &&
        RemoteConfigManager::Ins->isStartSongFullShow) {
      AdManager::Instance->ShowInterstitialAd("free_mix_mode");
    }
    router->ActiveGamePlayUI();
    if (AudioManager::Ins != nullptr) AudioManager::Ins->MuteMusic();
  });
}

void UIStoryModeControll::TapStartChange() {
  count = kBlinkCount;
  // Each list may be empty, and reading [0] of an empty vector is undefined, so a null pointer is
  // passed instead.
  engine::Image* title = imageText.empty() ? nullptr : imageText[0];
  StartSequence(ScreenFade::Blink(count, title,
                                  spriteTextWhite.empty() ? nullptr : spriteTextWhite[0],
                                  spriteTextBlack.empty() ? nullptr : spriteTextBlack[0]));
}

std::shared_ptr<const engine::Sprite> UIStoryModeControll::Picture(const std::string& path) const {
  // Returning null for an empty path makes GetStory clear the picture instead of leaving the
  // previous song's on the screen.
  if (assets == nullptr || path.empty()) return nullptr;
  return assets->LoadSprite(path);
}

}  // namespace game
