/*
 * Connects the buttons of a simple home screen to the router in Awake. Buttons wired through Hook
 * open a screen with a click sound; the play button instead writes a match choice into the router
 * and opens the match screen. Neither path does anything when there is no router.
 */
#include "screens/UIHomePlaceholderControll.h"

#include <functional>

#include "audio/AudioManager.h"
#include "audio/AudioSource.h"
#include "screens/UIControll.h"
#include "ui/Button.h"

namespace game {

namespace {
void Hook(engine::Button* button, void (UIControll::*open)()) {
  if (button == nullptr) return;
  // The router is read at click time, so it may come into being after Awake has run.
  button->onClick.AddListener([open] {
    if (UIControll::Ins == nullptr) return;
    if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("click");
    (UIControll::Ins->*open)();
  });
}
}  // namespace

void UIHomePlaceholderControll::Awake() {
  if (playButton != nullptr) playButton->onClick.AddListener([this] { OnClickPlay(); });
  Hook(storyButton, &UIControll::ActiveStoryModeUI);
  Hook(freeButton, &UIControll::ActiveFreeModeUI);
  Hook(mixButton, &UIControll::ActiveMixModeUI);
  Hook(pvpButton, &UIControll::ActivePvPUI);
  Hook(settingButton, &UIControll::ActiveSettingUI);
  Hook(shopButton, &UIControll::ActiveSkinShopUI);
  Hook(dailyRewardButton, &UIControll::ActiveDailyRewardUI);
  Hook(spinButton, &UIControll::ActiveLuckySpinUI);
  Hook(pvpRecordButton, &UIControll::ActivePvPRecordUI);
}

void UIHomePlaceholderControll::OnClickPlay() {
  UIControll* router = UIControll::Ins;
  if (router == nullptr) return;
  // The choice is written before the match screen opens, because showing that screen starts a
  // match from these fields.
  router->isStoryMode = false;
  router->freeDiff = 1;
  router->currentSongIndex = 0;
  router->CurGameMode = GameMode::Normal;
  router->ActiveGamePlayUI();
  // A song started from a list silences the menu music, as the free list does.
  if (AudioManager::Ins != nullptr) {
    AudioManager::Ins->PlayAudio("confirm");
    AudioManager::Ins->MuteMusic();
  }
}

}  // namespace game
