/*
 * Connects the settings panel's controls to the preference store. A change handler writes the new
 * value first and then redraws its control from the result, so the store holds the settings and
 * the panel keeps no copy of them. What it does keep, beside the key listener's handle, is
 * waiting_, the key slot being rebound, or -1 for none. While a slot waits, OnKey stores the
 * pressed key, cancels on Escape, or goes on waiting when the key is refused.
 */
#include "settings/UISettingControll.h"

#include <string>
#include <tuple>

#include "audio/AudioManager.h"
#include "audio/AudioVolume.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "prefs/PreferenceStore.h"
#include "profile/AudioOffset.h"
#include "profile/Constants.h"
#include "profile/KeyNames.h"
#include "profile/LaneBindings.h"
#include "settings/FullscreenSetting.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/PointerInput.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace game {

void UISettingControll::Awake() {
  if (prefs == nullptr) {
    Log().Error("UISettingControll: no preference store is wired; the switches do nothing");
    return;
  }
  // The marker is stored with the starting values, so they are written on the first run only and
  // later choices are not overwritten.
  if (prefs->GetInt(kFirstKey, 0) != 0) return;
  prefs->SetInt(kFirstKey, 1);
  prefs->SetInt(kMusicKey, 1);
  prefs->SetInt(kSoundKey, 1);
  prefs->SetInt(kVibrationKey, 0);
  prefs->SetInt(kOpponentNotesKey, 1);
}

void UISettingControll::OnEnable() {
  if (prefs == nullptr) return;
  // For these four switches the fallbacks match what Awake writes on a first run.
  ShowLook(BGM, prefs->GetInt(kMusicKey, 1) != 0);
  ShowLook(SE, prefs->GetInt(kSoundKey, 1) != 0);
  ShowLook(VIB, prefs->GetInt(kVibrationKey, 0) != 0);
  ShowLook(OPPN, prefs->GetInt(kOpponentNotesKey, 1) != 0);
  ShowLook(reduceMotionSwitch, prefs->GetInt(Constants::REDUCE_MOTION, 0) != 0);
  ShowLook(fullscreenSwitch, FullscreenSetting::IsOn(prefs));
  ShowAudioOffset();
  ShowVolumes();
  ShowKeys();
  if (auto* input = GetEngine().GetSystem<engine::PointerInput>()) {
    keyListener_ = input->onKey.AddListener([this](const engine::KeyEvent& key) { OnKey(key); });
  }
}

void UISettingControll::OnDisable() {
  if (auto* input = GetEngine().GetSystem<engine::PointerInput>()) {
    input->onKey.RemoveListener(keyListener_);
  }
  keyListener_ = 0;
  // A slot left waiting would otherwise still show its dots, and take a key, at the next showing.
  CancelBinding();
}

void UISettingControll::ChangeMusicVolume(int volume) {
  if (prefs != nullptr) AudioVolume::WriteMusic(*prefs, volume);
  // Reads the value back instead of showing the argument, so the row shows what the store holds.
  ShowVolumes();
}

void UISettingControll::ChangeSoundVolume(int volume) {
  if (prefs != nullptr) AudioVolume::WriteSound(*prefs, volume);
  ShowVolumes();
}

void UISettingControll::ShowVolumes() {
  if (prefs == nullptr) return;
  const std::array<std::tuple<engine::Slider*, engine::Text*, int>, 2> rows{{
      {musicVolumeSlider, musicVolumeText, AudioVolume::Music(*prefs)},
      {soundVolumeSlider, soundVolumeText, AudioVolume::Sound(*prefs)},
  }};
  for (const auto& [slider, text, volume] : rows) {
    // Skipping the change event keeps a redraw from being taken for a move by the player.
    if (slider != nullptr) slider->SetValueWithoutNotify(static_cast<float>(volume));
    if (text != nullptr) text->text = std::to_string(volume);
  }
}

void UISettingControll::ChangeStatusReduceMotion() {
  ShowLook(reduceMotionSwitch, Flip(Constants::REDUCE_MOTION.data(), 0) != 0);
  Click();
}

void UISettingControll::ChangeStatusFullscreen() {
  ShowLook(fullscreenSwitch, Flip(Constants::FULLSCREEN.data(), 0) != 0);
  // Has to follow Flip, because Apply reads the stored value.
  FullscreenSetting::Apply(prefs, windowMode);
  Click();
}

void UISettingControll::StartBinding(std::size_t index) {
  if (index >= kKeySlots) return;
  const int slot = static_cast<int>(index);
  Click();
  // Choosing the waiting slot again cancels the wait; choosing another one moves the wait there.
  waiting_ = waiting_ == slot ? -1 : slot;
  ShowKeys();
}

void UISettingControll::CancelBinding() {
  if (waiting_ < 0) return;
  waiting_ = -1;
  ShowKeys();
}

void UISettingControll::ResetKeys() {
  Click();
  // Ends a wait too, so the next key press is not bound over the restored defaults.
  waiting_ = -1;
  if (prefs != nullptr) LaneBindings::Reset(*prefs);
  ShowKeys();
}

void UISettingControll::OnKey(const engine::KeyEvent& key) {
  // Releases and repeats are dropped, so one held key is handled once.
  if (waiting_ < 0 || !key.down || key.repeat) return;
  if (key.key == engine::KeyCode::Escape) {
    CancelBinding();
    return;
  }
  // Keys the game keeps for itself leave the cap waiting for another.
  if (prefs == nullptr || !LaneBindings::Bind(*prefs, waiting_ / LaneBindings::kSlots,
                                              waiting_ % LaneBindings::kSlots, key.key)) {
    return;
  }
  // Cleared before ShowKeys, which would otherwise still draw the slot as waiting.
  waiting_ = -1;
  ShowKeys();
  Click();
}

void UISettingControll::ShowKeys() {
  const LaneBindings::Table table =
      prefs != nullptr ? LaneBindings::Read(*prefs) : LaneBindings::Defaults();
  // Slots are numbered lane by lane: slot i is entry i % kSlots of lane i / kSlots, the same split
  // OnKey uses to bind. Redrawing them all means that moving the wait needs no record of the slot
  // it left.
  for (std::size_t i = 0; i < kKeySlots; ++i) {
    const bool waiting = static_cast<int>(i) == waiting_;
    if (laneKeyTexts[i] != nullptr) {
      laneKeyTexts[i]->text =
          waiting ? "..."
                  : std::string(
                        KeyNames::Name(table[i / LaneBindings::kSlots][i % LaneBindings::kSlots]));
    }
    // Without a button, sprite or image the face stays as it is, while the text above still
    // changes.
    if (laneKeyButtons[i] != nullptr && keySprite[waiting ? 1 : 0] != nullptr) {
      if (auto* face = laneKeyButtons[i]->GetGameObject().GetComponent<engine::Image>()) {
        face->sprite = keySprite[waiting ? 1 : 0];
      }
    }
  }
}

// The steps are signed and relative to the stored offset: -2 asks for twice kStep less. The label
// is then read back from the store.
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

// Returns the value now stored, so callers can draw the switch from it. With nothing stored and a
// default of 1, the first flip stores 0. Without a store it returns 0, and the switch is drawn as
// off.
int UISettingControll::Flip(const char* key, int defaultValue) {
  if (prefs == nullptr) return 0;
  // Any non-zero value counts as on, so an odd stored value turns off on the next tap.
  const int value = prefs->GetInt(key, defaultValue) != 0 ? 0 : 1;
  prefs->SetInt(key, value);
  return value;
}

void UISettingControll::ShowLook(engine::Image* image, bool on) const {
  if (image == nullptr) return;
  // Entry 1 of both arrays is the on look, entry 0 the off look.
  const auto look = static_cast<std::size_t>(on ? 1 : 0);
  image->sprite = toogleSprite[look];
  image->color = toogleColor[look];
}

void UISettingControll::Click() const {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("click");
}

}  // namespace game
