/*
 * Builds the settings overlay and the small coin counters, and hands their widgets to the
 * components that drive them. Build makes the hidden panel and its UISettingControll first; the
 * helpers then fill in the sound and key columns and the calibration overlay, storing pointers in
 * the controller's fields and binding clicks to its methods. The listeners hold the controller by
 * reference, which works because controller and buttons hang under the same panel. The calibration
 * has a controller of its own, which shares the preference store and reports back through a
 * callback.
 */
#include "scenes/SettingsPanelBuilder.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "assets/AssetDatabase.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "audio/AudioVolume.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "profile/LaneBindings.h"
#include "scenes/RewardOverlay.h"
#include "scenes/UiLayout.h"
#include "settings/OffsetCalibration.h"
#include "settings/RotateAnim.h"
#include "settings/UICalibrationControll.h"
#include "settings/UICoinBarControll.h"
#include "settings/UISettingControll.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/PointerInput.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace game {

namespace {

constexpr engine::Color kOverlayColour{0.05f, 0.05f, 0.1f, 0.92f};
constexpr engine::Color kCoinColour{0.95f, 0.8f, 0.2f, 1.0f};

// The calibration over the settings panel: hidden until its button opens it.
engine::GameObject& CalibrationPanel(engine::GameObject& parent, engine::PreferenceStore* prefs,
                                     UISettingControll& settings) {
  // Fills a second controller, UICalibrationControll, and returns its panel so that Build can
  // store it in the settings controller.
  engine::GameObject& panel =
      UiLayout::Panel(parent, "calibrationPanel", kOverlayColour, {}, UiLayout::kScreenSize);
  // The parent is hidden as well at this point, but the calibration needs its own switch: without
  // it, it would appear together with the settings panel.
  panel.SetActive(false);
  engine::Engine& engine = parent.GetEngine();
  // Added first: the source is enabled before the calibration starts it.
  auto& clicks = panel.AddComponent<engine::AudioSource>();
  auto& calibration = panel.AddComponent<UICalibrationControll>();
  calibration.prefs = prefs;
  calibration.input = engine.GetSystem<engine::PointerInput>();
  calibration.clickSource = &clicks;
  // Without an audio system makeClickTrack stays unset, while the rest of the panel is still laid
  // out.
  if (auto* audio = engine.GetSystem<engine::AudioSystem>()) {
    // The track is made when the calibration asks for it, not while the panel is built. Samples
    // and clip both take their rate from the audio system, so the spacing of the clicks in time is
    // kept. The lambda holds the bare system pointer, so that system must outlive the panel.
    calibration.makeClickTrack = [audio] {
      const std::vector<float> track = OffsetCalibration::ClickTrack(audio->SampleRate());
      return audio->MakeClip("calibration clicks", track, 1, audio->SampleRate());
    };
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
  // offsetText belongs to the settings controller, not to the calibration, so an accepted result
  // has to be passed on for the value behind this panel to be shown again.
  calibration.onAccepted = [&settings] { settings.ShowAudioOffset(); };
  return panel;
}

// The columns of the panel: switches, sound, lane keys.
constexpr float kSwitchX = -590.0f;
// Column centres. The frame is 1820 wide around x = 0, so it reaches from -910 to 910. The
// switches take -830 to -350, the slider rows -270 to 270, and the arrows with their key caps 358
// to 875. Widening one column means checking its neighbour.
constexpr float kSoundX = 0.0f;
constexpr float kKeysX = 590.0f;
constexpr float kHeaderY = 320.0f;
constexpr engine::Color kKeyInk{0.106f, 0.063f, 0.188f, 1.0f};

std::shared_ptr<const engine::Sprite> Ui(engine::AssetDatabase* assets, const char* stem) {
  return RewardOverlay::UiSprite(assets, stem);
}

// The audio offset: its value between - and + buttons, and the calibration below.
void AudioOffsetControls(engine::GameObject& panel, UISettingControll& settings,
                         engine::AssetDatabase* assets) {
  // Lays out the lower half of the sound column and binds its three buttons; the value itself is
  // kept and changed by the settings controller.
  RewardOverlay::InkLabel(panel, "AudioOffsetLabel", "Audio offset", {kSoundX, -60.0f, 0.0f},
                          {520.0f, 70.0f}, 46);
  settings.offsetDownButton =
      &RewardOverlay::PictureButton(panel, "offsetDownButton", assets, "settings_minus", "",
                                    {kSoundX - 200.0f, -160.0f, 0.0f}, {130.0f, 130.0f});
  settings.offsetText = &RewardOverlay::InkLabel(panel, "offsetText", "0 ms",
                                                 {kSoundX, -160.0f, 0.0f}, {260.0f, 90.0f}, 52);
  settings.offsetUpButton =
      &RewardOverlay::PictureButton(panel, "offsetUpButton", assets, "settings_plus", "",
                                    {kSoundX + 200.0f, -160.0f, 0.0f}, {130.0f, 130.0f});
  settings.calibrateButton =
      &RewardOverlay::PictureButton(panel, "calibrateButton", assets, "button_claim", "Calibrate",
                                    {kSoundX, -305.0f, 0.0f}, {400.0f, 132.0f});
  // Both buttons go through one method and differ only in the sign they pass.
  settings.offsetDownButton->onClick.AddListener([&settings] { settings.ChangeAudioOffset(-1); });
  settings.offsetUpButton->onClick.AddListener([&settings] { settings.ChangeAudioOffset(1); });
  // settings.calibrationPanel is not assigned yet when this is bound. That is fine because the
  // lambda reads the controller at click time, and Build fills the field before it returns.
  settings.calibrateButton->onClick.AddListener([&settings] { settings.OpenCalibration(); });
}

// A volume: its name and value above a 0-100 slider whose whole row catches the finger.
void VolumeRow(engine::GameObject& panel, const std::string& name, const char* label, float y,
               engine::Slider*& slider, engine::Text*& value, engine::AssetDatabase* assets,
               std::function<void(int)> change) {
  // `slider` and `value` are references to the controller's own pointer fields, so this one helper
  // can fill either the music pair or the sound pair. `y` is the centre of the slider, and the
  // texts sit 80 above it.
  RewardOverlay::InkLabel(panel, name + "Label", label, {kSoundX - 120.0f, y + 80.0f, 0.0f},
                          {280.0f, 70.0f}, 46);
  value = &RewardOverlay::InkLabel(panel, name + "Text", "100", {kSoundX + 190.0f, y + 80.0f, 0.0f},
                                   {140.0f, 70.0f}, 46);
  // This clear image is the slider's touch area: 540 by 120, while the visible bar is 520 by 48.
  // It has to carry the Slider component for the taller area to count.
  engine::Image& row = UiLayout::Box(panel, name + "Slider", engine::Color::Clear(),
                                     {kSoundX, y, 0.0f}, {540.0f, 120.0f});
  RewardOverlay::Picture(row.GetGameObject(), "Background", assets, "slider_bg", {},
                         {520.0f, 48.0f});
  engine::Image& fill = RewardOverlay::Picture(row.GetGameObject(), "Fill", assets, "slider_fill",
                                               {}, {520.0f, 48.0f});
  // A filled image can be drawn in part, which is how the bar shows the value without being
  // resized.
  fill.type = engine::Image::Type::Filled;
  slider = &row.GetGameObject().AddComponent<engine::Slider>();
  // Whole numbers and range are set before the listener is added, so this setup cannot reach the
  // controller as if the player had moved the slider.
  slider->wholeNumbers = true;
  slider->SetRange(0.0f, static_cast<float>(AudioVolume::kMax));
  slider->fillImage = &fill;
  // Adding a half before the cast rounds to the nearest whole number, which is right because the
  // range starts at 0. A value of 69.9999 gives 70, where a plain cast would give 69. The callback
  // is moved into the listener, since the parameter ends with this call.
  slider->onValueChanged.AddListener(
      [change = std::move(change)](float v) { change(static_cast<int>(v + 0.5f)); });
}

// The four lanes, each with its arrow and its two key caps, and the reset below.
void LaneKeys(engine::GameObject& panel, UISettingControll& settings,
              engine::AssetDatabase* assets) {
  // Builds one row per lane and one cap per slot, and records the caps in the controller's flat
  // arrays.
  RewardOverlay::InkLabel(panel, "LaneKeysLabel", "Lane keys", {kKeysX, kHeaderY, 0.0f},
                          {520.0f, 70.0f}, 46);
  // The first sprite is the same picture the caps are built with below, so a cap put back to it
  // looks untouched.
  settings.keySprite = {Ui(assets, "settings_key"), Ui(assets, "settings_key_wait")};
  for (int lane = 0; lane < LaneBindings::kLanes; ++lane) {
    // Rows run downwards 132 apart: 205, 73, -59, -191. Caps are 120 high, which leaves a gap of
    // 12, and the last row ends at -251, just above the reset button's top edge at -254.
    const float y = 205.0f - 132.0f * static_cast<float>(lane);
    engine::Image& arrow =
        UiLayout::Box(panel, "Lane" + std::to_string(lane), engine::Color::White(),
                      {kKeysX - 180.0f, y, 0.0f}, {104.0f, 104.0f});
    // The arrow is only a picture beside the caps and must not take touches.
    arrow.raycastTarget = false;
    // With no asset database the arrow stays a plain white box.
    if (assets != nullptr) {
      arrow.sprite = assets->LoadSprite("sprites/arrows/default/note_" + std::to_string(lane) +
                                        ".sprite.json");
    }
    for (int slot = 0; slot < LaneBindings::kSlots; ++slot) {
      // Lane and slot become one index, lane by lane: with two slots, lane 2 slot 1 is 2 * 2 + 1 =
      // 5. The object name, both controller arrays and StartBinding share this number, so the
      // formula must stay the same for all of them.
      const auto i = static_cast<std::size_t>(lane * LaneBindings::kSlots + slot);
      engine::Button& cap = RewardOverlay::PictureButton(
          panel, "laneKeyButtons." + std::to_string(i), assets, "settings_key", "",
          {kKeysX - 10.0f + 200.0f * static_cast<float>(slot), y, 0.0f}, {190.0f, 120.0f});
      settings.laneKeyButtons[i] = &cap;
      // Dark letters on the light cap, like a printed key.
      engine::Text& name = UiLayout::Label(cap.GetGameObject(), "Label", "", {0.0f, 8.0f, 0.0f},
                                           {180.0f, 80.0f}, 42);
      name.color = kKeyInk;
      settings.laneKeyTexts[i] = &name;
      // `i` is copied into the listener, so each cap keeps its own index after the loop has moved
      // on.
      cap.onClick.AddListener([&settings, i] { settings.StartBinding(i); });
    }
  }
  settings.resetKeysButton =
      &RewardOverlay::PictureButton(panel, "resetKeysButton", assets, "button_spin", "Reset keys",
                                    {kKeysX, -320.0f, 0.0f}, {400.0f, 132.0f});
  settings.resetKeysButton->onClick.AddListener([&settings] { settings.ResetKeys(); });
}

}  // namespace

// The returned controller is a component of the new panel under `canvas`, so the caller gets a
// reference and no ownership.
UISettingControll& SettingsPanelBuilder::Build(engine::GameObject& canvas,
                                               engine::PreferenceStore* prefs,
                                               engine::AssetDatabase* assets,
                                               engine::WindowMode* windowMode) {
  engine::GameObject& panel =
      UiLayout::Panel(canvas, "SettingUI", kOverlayColour, UiLayout::kScreenCentre);
  panel.SetActive(false);
  // Built while hidden: the first-install defaults are written when the player first opens it.
  auto& settings = panel.AddComponent<UISettingControll>();
  settings.prefs = prefs;
  settings.windowMode = windowMode;
  // Off comes first and on second, the same order as toogleColor below; the two pairs must stay in
  // step.
  settings.toogleSprite = {Ui(assets, "settings_switch_off"), Ui(assets, "settings_switch_on")};
  // The off look is also a shade darker, so it reads as off at a glance.
  settings.toogleColor = {engine::Color{0.82f, 0.82f, 0.88f, 1.0f}, engine::Color::White()};
  // Raised above the banner strip at the bottom of the screen.
  RewardOverlay::Picture(panel, "Frame", assets, "reward_panel", {0.0f, 50.0f, 0.0f},
                         {1820.0f, 930.0f});
  RewardOverlay::InkLabel(panel, "Title", "SETTINGS", {0.0f, 448.0f, 0.0f}, {700.0f, 110.0f}, 72);
  // RotateAnim goes on the picture's own object, so the title and frame do not turn with it.
  RewardOverlay::Picture(panel, "Gear", assets, "settings_plus", {-330.0f, 448.0f, 0.0f},
                         {80.0f, 80.0f})
      .GetGameObject()
      .AddComponent<RotateAnim>();

  // One row of the switch table: `image` is the address of the controller field to fill, and
  // `flip` the controller method a click calls.
  struct Switch {
    const char* name;
    const char* label;
    engine::Image** image;
    void (UISettingControll::*flip)();
  };
  const std::array<Switch, 6> switches{{
      {"BGM", "Music", &settings.BGM, &UISettingControll::ChangeStatusBGM},
      {"SE", "Sounds", &settings.SE, &UISettingControll::ChangeStatusSE},
      {"VIB", "Vibration", &settings.VIB, &UISettingControll::ChangeStatusVIB},
      {"OPPN", "Opponent notes", &settings.OPPN, &UISettingControll::ChangeStatusOPPN},
      {"reduceMotionSwitch", "Reduce motion", &settings.reduceMotionSwitch,
       &UISettingControll::ChangeStatusReduceMotion},
      {"fullscreenSwitch", "Fullscreen", &settings.fullscreenSwitch,
       &UISettingControll::ChangeStatusFullscreen},
  }};
  // Six touch-sized switches between the title and the frame's lower edge.
  for (std::size_t i = 0; i < switches.size(); ++i) {
    // The centres run 334, 208, 82, -44, -170, -296. The last switch ends at -356, inside the
    // frame's lower edge at -415; a seventh at -422 would stick out.
    const float y = 334.0f - 126.0f * static_cast<float>(i);
    engine::Button& button =
        RewardOverlay::PictureButton(panel, switches[i].name, assets, "settings_switch_on", "",
                                     {kSwitchX, y, 0.0f}, {480.0f, 120.0f});
    RewardOverlay::InkLabel(button.GetGameObject(), "Label", switches[i].label,
                            {-78.0f, 4.0f, 0.0f}, {330.0f, 80.0f}, 36);
    *switches[i].image = button.GetGameObject().GetComponent<engine::Image>();
    // The method pointer is copied because `switches` is a local table that is gone by the time a
    // click arrives.
    button.onClick.AddListener([&settings, flip = switches[i].flip] { (settings.*flip)(); });
  }
  // Centred at 240, this row has its label at 320, level with the "Lane keys" header at kHeaderY.
  VolumeRow(panel, "musicVolume", "Music", 240.0f, settings.musicVolumeSlider,
            settings.musicVolumeText, assets,
            [&settings](int v) { settings.ChangeMusicVolume(v); });
  VolumeRow(panel, "soundVolume", "Sounds", 50.0f, settings.soundVolumeSlider,
            settings.soundVolumeText, assets,
            [&settings](int v) { settings.ChangeSoundVolume(v); });
  AudioOffsetControls(panel, settings, assets);
  LaneKeys(panel, settings, assets);
  RewardOverlay::PictureButton(panel, "settingsCloseButton", assets, "button_close", "",
                               {830.0f, 440.0f, 0.0f}, {130.0f, 130.0f})
      .onClick.AddListener([&settings] { settings.XBtn(); });
  // Last, so it draws over the panel and catches every touch while it is up.
  settings.calibrationPanel = &CalibrationPanel(panel, prefs, settings);
  return settings;
}

// The component sits on the frame object itself, so the caller reaches the bar and its children
// through the returned controller.
UICoinBarControll& SettingsPanelBuilder::CoinBar(engine::GameObject& panel, DataManager* profile,
                                                 engine::Vec3 position) {
  engine::Image& frame =
      UiLayout::Box(panel, "CoinBar", {0.1f, 0.1f, 0.15f, 0.9f}, position, {320.0f, 90.0f});
  // The counter only shows a number, so neither the frame nor its icon takes touches.
  frame.raycastTarget = false;
  engine::GameObject& bar = frame.GetGameObject();
  // The name "Icon" is relied on: the shop's top bar looks this child up by it to put a coin
  // picture on the square.
  UiLayout::Box(bar, "Icon", kCoinColour, {-115.0f, 0.0f, 0.0f}, {60.0f, 60.0f}).raycastTarget =
      false;
  auto& coins = bar.AddComponent<UICoinBarControll>();
  coins.profile = profile;
  coins.coinText = &UiLayout::Label(bar, "CoinText", "0", {35.0f, 0.0f, 0.0f}, {220.0f, 80.0f}, 52);
  return coins;
}

}  // namespace game
