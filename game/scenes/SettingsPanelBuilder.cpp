#include "scenes/SettingsPanelBuilder.h"

#include <array>
#include <string>

#include "core/GameObject.h"
#include "scenes/UiLayout.h"
#include "settings/RotateAnim.h"
#include "settings/UICoinBarControll.h"
#include "settings/UISettingControll.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

constexpr engine::Color kOverlayColour{0.05f, 0.05f, 0.1f, 0.92f};
constexpr engine::Color kCoinColour{0.95f, 0.8f, 0.2f, 1.0f};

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
                                                  {0.0f, y, 0.0f}, {560.0f, 110.0f});
    *switches[i].image = button.GetGameObject().GetComponent<engine::Image>();
    button.onClick.AddListener([&settings, flip = switches[i].flip] { (settings.*flip)(); });
  }
  UiLayout::MakeButton(panel, "settingsCloseButton", "Close", {0.0f, -380.0f, 0.0f})
      .onClick.AddListener([&settings] { settings.XBtn(); });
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
