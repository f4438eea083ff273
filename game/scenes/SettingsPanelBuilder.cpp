#include "scenes/SettingsPanelBuilder.h"

#include <array>
#include <string>

#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "scenes/UiLayout.h"
#include "settings/OffsetCalibration.h"
#include "settings/RotateAnim.h"
#include "settings/UICalibrationControll.h"
#include "settings/UICoinBarControll.h"
#include "settings/UISettingControll.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/PointerInput.h"
#include "ui/Text.h"

namespace game {

namespace {

constexpr engine::Color kOverlayColour{0.05f, 0.05f, 0.1f, 0.92f};
constexpr engine::Color kCoinColour{0.95f, 0.8f, 0.2f, 1.0f};
constexpr float kSwitchX = -360.0f;  // the switch column; the audio offset sits right of it
constexpr float kOffsetX = 420.0f;

// The calibration over the settings panel: hidden until its button opens it.
engine::GameObject& CalibrationPanel(engine::GameObject& parent, engine::PreferenceStore* prefs,
                                     UISettingControll& settings) {
  engine::GameObject& panel =
      UiLayout::Panel(parent, "calibrationPanel", kOverlayColour, {}, UiLayout::kScreenSize);
  panel.SetActive(false);
  engine::Engine& engine = parent.GetEngine();
  // Added first: the source is enabled before the calibration starts it.
  auto& clicks = panel.AddComponent<engine::AudioSource>();
  auto& calibration = panel.AddComponent<UICalibrationControll>();
  calibration.prefs = prefs;
  calibration.input = engine.GetSystem<engine::PointerInput>();
  calibration.clickSource = &clicks;
  if (auto* audio = engine.GetSystem<engine::AudioSystem>()) {
    const std::vector<float> track = OffsetCalibration::ClickTrack(audio->SampleRate());
    calibration.clickTrack = audio->MakeClip("calibration clicks", track, 1, audio->SampleRate());
  }
  UiLayout::Label(panel, "Title", "Audio calibration", {0.0f, 400.0f, 0.0f}, {1400.0f, 120.0f}, 84);
  calibration.statusText =
      &UiLayout::Label(panel, "statusText", "", {0.0f, 270.0f, 0.0f}, {1600.0f, 90.0f}, 52);
  calibration.tapButton =
      &UiLayout::MakeButton(panel, "tapButton", "Tap", {0.0f, 40.0f, 0.0f}, {640.0f, 280.0f});
  calibration.resultText =
      &UiLayout::Label(panel, "resultText", "", {0.0f, -170.0f, 0.0f}, {1400.0f, 90.0f}, 56);
  calibration.acceptButton = &UiLayout::MakeButton(panel, "acceptButton", "Accept",
                                                   {-420.0f, -360.0f, 0.0f}, {360.0f, 130.0f});
  calibration.retryButton =
      &UiLayout::MakeButton(panel, "retryButton", "Again", {0.0f, -360.0f, 0.0f}, {360.0f, 130.0f});
  calibration.calibrationCloseButton = &UiLayout::MakeButton(
      panel, "calibrationCloseButton", "Close", {420.0f, -360.0f, 0.0f}, {360.0f, 130.0f});
  calibration.onAccepted = [&settings] { settings.ShowAudioOffset(); };
  return panel;
}

// The audio offset: its value between - and + buttons, and the calibration below.
void AudioOffsetControls(engine::GameObject& panel, UISettingControll& settings) {
  UiLayout::Label(panel, "AudioOffsetLabel", "Audio offset", {kOffsetX, 200.0f, 0.0f},
                  {620.0f, 90.0f}, 52);
  settings.offsetDownButton = &UiLayout::MakeButton(
      panel, "offsetDownButton", "-", {kOffsetX - 220.0f, 70.0f, 0.0f}, {150.0f, 130.0f});
  settings.offsetText =
      &UiLayout::Label(panel, "offsetText", "0 ms", {kOffsetX, 70.0f, 0.0f}, {280.0f, 100.0f}, 56);
  settings.offsetUpButton = &UiLayout::MakeButton(
      panel, "offsetUpButton", "+", {kOffsetX + 220.0f, 70.0f, 0.0f}, {150.0f, 130.0f});
  settings.calibrateButton = &UiLayout::MakeButton(panel, "calibrateButton", "Calibrate",
                                                   {kOffsetX, -80.0f, 0.0f}, {440.0f, 130.0f});
  settings.offsetDownButton->onClick.AddListener([&settings] { settings.ChangeAudioOffset(-1); });
  settings.offsetUpButton->onClick.AddListener([&settings] { settings.ChangeAudioOffset(1); });
  settings.calibrateButton->onClick.AddListener([&settings] { settings.OpenCalibration(); });
}

}  // namespace

UISettingControll& SettingsPanelBuilder::Build(engine::GameObject& canvas,
                                               engine::PreferenceStore* prefs) {
  engine::GameObject& panel =
      UiLayout::Panel(canvas, "SettingUI", kOverlayColour, UiLayout::kScreenCentre);
  panel.SetActive(false);
  // Built while hidden: the first-install defaults are written when the player first opens it.
  auto& settings = panel.AddComponent<UISettingControll>();
  settings.prefs = prefs;
  UiLayout::Label(panel, "Title", "Settings", {0.0f, 380.0f, 0.0f}, {1400.0f, 140.0f}, 96);
  UiLayout::Box(panel, "Gear", {0.8f, 0.8f, 0.9f, 1.0f}, {-420.0f, 380.0f, 0.0f}, {90.0f, 90.0f})
      .GetGameObject()
      .AddComponent<RotateAnim>();

  struct Switch {
    const char* name;
    const char* label;
    engine::Image** image;
    void (UISettingControll::*flip)();
  };
  const std::array<Switch, 4> switches{{
      {"BGM", "Music", &settings.BGM, &UISettingControll::ChangeStatusBGM},
      {"SE", "Sounds", &settings.SE, &UISettingControll::ChangeStatusSE},
      {"VIB", "Vibration", &settings.VIB, &UISettingControll::ChangeStatusVIB},
      {"OPPN", "Opponent notes", &settings.OPPN, &UISettingControll::ChangeStatusOPPN},
  }};
  for (std::size_t i = 0; i < switches.size(); ++i) {
    const float y = 200.0f - 130.0f * static_cast<float>(i);
    engine::Button& button = UiLayout::MakeButton(panel, switches[i].name, switches[i].label,
                                                  {kSwitchX, y, 0.0f}, {560.0f, 110.0f});
    *switches[i].image = button.GetGameObject().GetComponent<engine::Image>();
    button.onClick.AddListener([&settings, flip = switches[i].flip] { (settings.*flip)(); });
  }
  AudioOffsetControls(panel, settings);
  UiLayout::MakeButton(panel, "settingsCloseButton", "Close", {0.0f, -380.0f, 0.0f})
      .onClick.AddListener([&settings] { settings.XBtn(); });
  // Last, so it draws over the panel and catches every touch while it is up.
  settings.calibrationPanel = &CalibrationPanel(panel, prefs, settings);
  return settings;
}

UICoinBarControll& SettingsPanelBuilder::CoinBar(engine::GameObject& panel, DataManager* profile,
                                                 engine::Vec3 position) {
  engine::Image& frame =
      UiLayout::Box(panel, "CoinBar", {0.1f, 0.1f, 0.15f, 0.9f}, position, {320.0f, 90.0f});
  frame.raycastTarget = false;
  engine::GameObject& bar = frame.GetGameObject();
  UiLayout::Box(bar, "Icon", kCoinColour, {-115.0f, 0.0f, 0.0f}, {60.0f, 60.0f}).raycastTarget =
      false;
  auto& coins = bar.AddComponent<UICoinBarControll>();
  coins.profile = profile;
  coins.coinText = &UiLayout::Label(bar, "CoinText", "0", {35.0f, 0.0f, 0.0f}, {220.0f, 80.0f}, 52);
  return coins;
}

}  // namespace game
