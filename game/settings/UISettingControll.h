#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "core/Component.h"
#include "core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class PreferenceStore;
class Slider;
class Text;
class WindowMode;
struct KeyEvent;
struct Sprite;
}  // namespace engine

namespace game {

// The settings panel: four on/off switches kept in the store, which the menu music, the interface
// sounds, the vibration and the opponent's notes read on every use. The panel only writes them;
// the music is the one switch that takes effect at once, through the audio manager. Below them,
// the audio offset (AudioOffset) with its - / + buttons and the way to its calibration; the music
// and sound volumes (AudioVolume), a "reduce motion" switch (ReduceMotion), and the lane keys
// (LaneBindings): tap a key cap, then press the key for it; Escape cancels, and a key another
// slot holds swaps places with it. On the desktop, a fullscreen switch (FullscreenSetting),
// applied at once through the platform's window mode.
class UISettingControll : public engine::Component {
 public:
  static constexpr const char* kFirstKey = "first";
  static constexpr const char* kMusicKey = "BGM";
  static constexpr const char* kSoundKey = "SE";
  static constexpr const char* kVibrationKey = "VIB";
  static constexpr const char* kOpponentNotesKey = "OPPN";

  // [0] the off look, [1] the on look. A switch takes the sprite and the colour of its look; an
  // absent sprite leaves the plain colour.
  std::array<std::shared_ptr<const engine::Sprite>, 2> toogleSprite;
  std::array<engine::Color, 2> toogleColor{engine::Color{0.45f, 0.45f, 0.5f, 1.0f},
                                           engine::Color{0.3f, 0.85f, 0.4f, 1.0f}};
  engine::Image* BGM = nullptr;
  engine::Image* SE = nullptr;
  engine::Image* VIB = nullptr;
  engine::Image* OPPN = nullptr;
  engine::PreferenceStore* prefs = nullptr;
  engine::Text* offsetText = nullptr;
  engine::Button* offsetDownButton = nullptr;
  engine::Button* offsetUpButton = nullptr;
  engine::Button* calibrateButton = nullptr;
  engine::GameObject* calibrationPanel = nullptr;
  engine::Image* reduceMotionSwitch = nullptr;
  engine::Image* fullscreenSwitch = nullptr;
  // The platform's window; null leaves the fullscreen switch stored only.
  engine::WindowMode* windowMode = nullptr;
  engine::Slider* musicVolumeSlider = nullptr;
  engine::Slider* soundVolumeSlider = nullptr;
  engine::Text* musicVolumeText = nullptr;
  engine::Text* soundVolumeText = nullptr;
  // Lane l's main key at 2 l, its second key at 2 l + 1; each cap shows its key's name.
  static constexpr std::size_t kKeySlots = 8;
  std::array<engine::Button*, kKeySlots> laneKeyButtons{};
  std::array<engine::Text*, kKeySlots> laneKeyTexts{};
  // [0] a key cap at rest, [1] the one waiting for a key.
  std::array<std::shared_ptr<const engine::Sprite>, 2> keySprite;
  engine::Button* resetKeysButton = nullptr;

  // Stores the volume (0..100), applies it to the mixer and shows it.
  void ChangeMusicVolume(int volume);
  void ChangeSoundVolume(int volume);
  void ChangeStatusReduceMotion();
  // Flips the stored choice, shows it and switches the window at once.
  void ChangeStatusFullscreen();
  // Waits for the key of slot `index` (see laneKeyButtons); a second tap on it cancels.
  void StartBinding(std::size_t index);
  void CancelBinding();
  // Every lane back to D F J K and the arrows.
  void ResetKeys();
  // -1 when no slot waits for a key.
  int WaitingSlot() const { return waiting_; }

  // Moves the audio offset by `steps` of AudioOffset::kStep within its range, shows it, clicks.
  void ChangeAudioOffset(int steps);
  // Shows the stored offset ("+40 ms").
  void ShowAudioOffset();
  // Clicks and opens the calibration over the panel.
  void OpenCalibration();

  // Each flips its key (zero against non-zero), shows the new look, then clicks.
  void ChangeStatusBGM();
  void ChangeStatusSE();
  void ChangeStatusVIB();
  void ChangeStatusOPPN();
  // Clicks, then hides the panel.
  void XBtn();

 protected:
  // The first showing on an install writes the four defaults, so the panel and the readers agree.
  void Awake() override;
  // Every showing reflects the store as it is now.
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Stores the flipped value of `key` (absent reads as `defaultValue`, the readers' default) and
  // returns it.
  int Flip(const char* key, int defaultValue);
  void ShowLook(engine::Image* image, bool on) const;
  void Click() const;
  void OnKey(const engine::KeyEvent& key);
  void ShowVolumes();
  void ShowKeys();

  int waiting_ = -1;
  std::size_t keyListener_ = 0;
};

}  // namespace game
