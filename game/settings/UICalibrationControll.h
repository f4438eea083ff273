#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class PointerInput;
class PreferenceStore;
class Text;
struct KeyEvent;
}  // namespace engine

namespace game {

// The audio offset calibration, opened from the settings panel: a steady click track plays, the
// player taps the big button (or presses Space or Return) on each click after the count-in, and
// the median lateness of the taps, as the sound card reports what the player hears, is proposed
// as the audio offset, which Accept stores. Taps are timed on the click source's heard position,
// so the proposal is only the latency the game cannot see (a Bluetooth headset, the player).
class UICalibrationControll : public engine::Component {
 public:
  engine::AudioSource* clickSource = nullptr;  // plays the click track once per showing
  // Makes the click track: seconds of mostly silence, so it is held only while the calibration
  // shows and let go when it closes.
  std::function<std::shared_ptr<const engine::AudioClip>()> makeClickTrack;
  engine::Text* statusText = nullptr;
  engine::Text* resultText = nullptr;
  engine::Button* tapButton = nullptr;
  engine::Button* acceptButton = nullptr;
  engine::Button* retryButton = nullptr;
  engine::Button* calibrationCloseButton = nullptr;
  engine::PointerInput* input = nullptr;  // keys; none: taps only
  engine::PreferenceStore* prefs = nullptr;
  // After Accept stored the offset (the settings panel shows the new value).
  std::function<void()> onAccepted;

  void Tap();
  void Accept();
  void Retry();
  void Close();
  // The offset proposed once every beat was tapped.
  int ProposedMs() const { return proposedMs_; }
  bool HasProposal() const { return hasProposal_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Begin();
  void ShowStatus();
  void OnKey(const engine::KeyEvent& key);

  std::vector<double> lateness_;
  std::vector<bool> tapped_;
  int proposedMs_ = 0;
  bool hasProposal_ = false;
  bool running_ = false;
  std::size_t keyListener_ = 0;
};

}  // namespace game
