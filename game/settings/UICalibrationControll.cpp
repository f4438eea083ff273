/*
 * Runs one calibration attempt at a time. Showing the panel starts the click track, each tap or
 * key press is matched to a beat and its lateness collected, and the last beat needed turns the
 * collection into a proposal. Taps count only while running_ is set, and Accept acts only once
 * hasProposal_ is. Showing the panel and Retry both go through Begin, which discards the earlier
 * taps and proposal.
 */
#include "settings/UICalibrationControll.h"

#include <string>

#include "audio/AudioManager.h"
#include "audio/AudioSource.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "profile/AudioOffset.h"
#include "settings/OffsetCalibration.h"
#include "ui/Button.h"
#include "ui/PointerInput.h"
#include "ui/Text.h"

namespace game {

namespace {

void SetText(engine::Text* text, std::string value) {
  if (text != nullptr) text->text = std::move(value);
}

void ShowButton(engine::Button* button, bool on) {
  if (button != nullptr) button->GetGameObject().SetActive(on);
}

// The minus sign comes from to_string, so only positive values need one added: 40 gives "+40 ms"
// and 0 gives "0 ms".
std::string Signed(int ms) {
  return (ms > 0 ? "+" : "") + std::to_string(ms) + " ms";
}

}  // namespace

void UICalibrationControll::Awake() {
  if (tapButton != nullptr) tapButton->onClick.AddListener([this] { Tap(); });
  if (acceptButton != nullptr) acceptButton->onClick.AddListener([this] { Accept(); });
  if (retryButton != nullptr) retryButton->onClick.AddListener([this] { Retry(); });
  if (calibrationCloseButton != nullptr)
    calibrationCloseButton->onClick.AddListener([this] { Close(); });
}

void UICalibrationControll::OnEnable() {
  if (input != nullptr) {
    keyListener_ = input->onKey.AddListener([this](const engine::KeyEvent& key) { OnKey(key); });
  }
  // The menu music would drown the clicks.
  if (AudioManager::Ins != nullptr) AudioManager::Ins->MuteMusic();
  Begin();
}

void UICalibrationControll::OnDisable() {
  // A handle of 0 means that no listener is registered.
  if (input != nullptr && keyListener_ != 0) input->onKey.RemoveListener(keyListener_);
  keyListener_ = 0;
  running_ = false;
  if (clickSource != nullptr) {
    clickSource->Stop();
    clickSource->SetClip(nullptr);
  }
}

void UICalibrationControll::Begin() {
  lateness_.clear();
  // One flag for each beat of the track, count-in included, so a beat number indexes it directly.
  tapped_.assign(OffsetCalibration::kBeats, false);
  hasProposal_ = false;
  SetText(resultText, "");
  ShowButton(acceptButton, false);
  ShowButton(retryButton, false);
  // OnDisable drops the clip, so a new showing makes it again, while Retry reuses the one still
  // held.
  if (clickSource != nullptr && clickSource->Clip() == nullptr && makeClickTrack)
    clickSource->SetClip(makeClickTrack());
  if (clickSource == nullptr || clickSource->Clip() == nullptr) {
    Log().Error("UICalibrationControll: no click track to play; the calibration can't run");
    SetText(statusText, "The click track is missing.");
    return;
  }
  clickSource->Stop();
  clickSource->Play();
  running_ = true;
  ShowStatus();
}

void UICalibrationControll::ShowStatus() {
  const int left = OffsetCalibration::kTaps - static_cast<int>(lateness_.size());
  SetText(statusText, lateness_.empty()
                          ? "Listen, then tap on every click: " + std::to_string(left) + " to go"
                          : std::to_string(left) + " taps to go");
}

void UICalibrationControll::Tap() {
  if (!running_ || clickSource == nullptr) return;
  const auto heard = clickSource->HeardTime();
  // Without a heard position the tap cannot be timed, so it is ignored.
  if (!heard) return;
  const auto beat = OffsetCalibration::TappedBeat(*heard);
  if (!beat || tapped_[static_cast<std::size_t>(*beat)]) return;  // count-in, or a second tap
  tapped_[static_cast<std::size_t>(*beat)] = true;
  // Positive when the tap came after the click: 3.45 s is nearest to beat 4 at 3.4 s, so 0.05 is
  // kept.
  lateness_.push_back(*heard - OffsetCalibration::BeatTime(*beat));
  ShowStatus();
  if (static_cast<int>(lateness_.size()) < OffsetCalibration::kTaps) return;
  // Cleared so that Update does not take the end of the track for an unfinished attempt.
  running_ = false;
  proposedMs_ = OffsetCalibration::ProposedOffsetMs(lateness_);
  hasProposal_ = true;
  SetText(statusText, "Done!");
  SetText(resultText, "Proposed offset: " + Signed(proposedMs_));
  ShowButton(acceptButton, true);
  ShowButton(retryButton, true);
}

void UICalibrationControll::Update() {
  // The clicks ran out before every beat was tapped.
  if (running_ && clickSource != nullptr && !clickSource->IsPlaying()) {
    // Makes this branch run once per attempt and has later taps ignored.
    running_ = false;
    SetText(statusText, "Some clicks had no tap. Try again?");
    ShowButton(retryButton, true);
  }
}

void UICalibrationControll::OnKey(const engine::KeyEvent& key) {
  // The repeats of a held key would otherwise count as taps on later beats.
  if (key.down && !key.repeat &&
      (key.key == engine::KeyCode::Space || key.key == engine::KeyCode::Return)) {
    Tap();
  }
}

void UICalibrationControll::Accept() {
  if (!hasProposal_) return;
  if (prefs == nullptr) {
    Log().Error("UICalibrationControll: no preference store; the offset is not kept");
  } else {
    AudioOffset::Write(*prefs, proposedMs_);
  }
  if (onAccepted) onAccepted();
  Close();
}

void UICalibrationControll::Retry() {
  Begin();
}

void UICalibrationControll::Close() {
  GetGameObject().SetActive(false);
  // Counterpart of the muting in OnEnable: asks for the menu music again.
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayBGM("menu");
}

}  // namespace game
