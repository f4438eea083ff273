#include "settings/UISettingControll.h"

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "prefs/PreferenceStore.h"
#include "profile/AudioOffset.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

void UISettingControll::Awake() {
  if (prefs == nullptr) {
    Log().Error("UISettingControll: no preference store is wired; the switches do nothing");
    return;
  }
  if (prefs->GetInt(kFirstKey, 0) != 0) return;
  prefs->SetInt(kFirstKey, 1);
  prefs->SetInt(kMusicKey, 1);
  prefs->SetInt(kSoundKey, 1);
  prefs->SetInt(kVibrationKey, 0);
  prefs->SetInt(kOpponentNotesKey, 1);
}

void UISettingControll::OnEnable() {
  if (prefs == nullptr) return;
  ShowLook(BGM, prefs->GetInt(kMusicKey, 1) != 0);
  ShowLook(SE, prefs->GetInt(kSoundKey, 1) != 0);
  ShowLook(VIB, prefs->GetInt(kVibrationKey, 0) != 0);
  ShowLook(OPPN, prefs->GetInt(kOpponentNotesKey, 1) != 0);
  ShowAudioOffset();
}

void UISettingControll::ChangeAudioOffset(int steps) {
  if (prefs != nullptr)
    AudioOffset::Write(*prefs, AudioOffset::Read(*prefs) + steps * AudioOffset::kStep);
  ShowAudioOffset();
  Click();
}

void UISettingControll::ShowAudioOffset() {
  if (offsetText == nullptr || prefs == nullptr) return;
  const int ms = AudioOffset::Read(*prefs);
  offsetText->text = (ms > 0 ? "+" : "") + std::to_string(ms) + " ms";
}

void UISettingControll::OpenCalibration() {
  Click();
  if (calibrationPanel == nullptr) {
    Log().Error("UISettingControll: no calibration panel is wired");
    return;
  }
  calibrationPanel->SetActive(true);
}

void UISettingControll::ChangeStatusBGM() {
  ShowLook(BGM, Flip(kMusicKey, 1) != 0);
  // Mutes the music, or starts the menu music over, by the value just stored.
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayBGM("menu");
  Click();
}

void UISettingControll::ChangeStatusSE() {
  ShowLook(SE, Flip(kSoundKey, 1) != 0);
  Click();  // silent when the sounds were just switched off
}

void UISettingControll::ChangeStatusVIB() {
  ShowLook(VIB, Flip(kVibrationKey, 0) != 0);
  Click();
}

void UISettingControll::ChangeStatusOPPN() {
  ShowLook(OPPN, Flip(kOpponentNotesKey, 1) != 0);
  Click();
}

void UISettingControll::XBtn() {
  Click();
  GetGameObject().SetActive(false);
}

int UISettingControll::Flip(const char* key, int defaultValue) {
  if (prefs == nullptr) return 0;
  // Any non-zero value counts as on, so an odd stored value turns off on the next tap.
  const int value = prefs->GetInt(key, defaultValue) != 0 ? 0 : 1;
  prefs->SetInt(key, value);
  return value;
}

void UISettingControll::ShowLook(engine::Image* image, bool on) const {
  if (image == nullptr) return;
  const auto look = static_cast<std::size_t>(on ? 1 : 0);
  image->sprite = toogleSprite[look];
  image->color = toogleColor[look];
}

void UISettingControll::Click() const {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("click");
}

}  // namespace game
