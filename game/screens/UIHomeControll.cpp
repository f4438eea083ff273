/*
 * Turns taps on the home screen into router calls. A mode button hands Transition a small record
 * of title, picture, step length and opener; the tweens started there end in the opener, which
 * calls the router. The side buttons call the router directly. The router is looked up at the
 * moment of the call, so without one a tap still plays its sound or animation but opens nothing.
 */
#include "screens/UIHomeControll.h"

#include "audio/AudioManager.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "profile/ReduceMotion.h"
#include "screens/ScreenFade.h"
#include "screens/UIControll.h"
#include "services/AdManager.h"
#include "services/AnalyticsService.h"
#include "services/BannerAdManager.h"
#include "services/StaticClass.h"
#include "tween/TweenSystem.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 1.0f;
constexpr int kBlinkCount = 14;

void Confirm() {
  if (AudioManager::Ins != nullptr) AudioManager::Ins->PlayAudio("confirm");
}

// Taking the member function as a template argument makes each route a plain function, so its
// address fits Mode::open, which could not hold a lambda with captures.
template <void (UIControll::*Open)()>
void Route() {
  if (UIControll::Ins != nullptr) (UIControll::Ins->*Open)();
}

// The tween's callbacks keep a raw pointer, so the image has to outlive the tween.
engine::Tween ColourTo(engine::TweenSystem& tweens, engine::Image& image, engine::Color colour,
                       float seconds) {
  engine::Image* g = &image;
  return tweens.To(
      engine::TweenTarget(image), [g] { return g->color; }, [g](engine::Color c) { g->color = c; },
      colour, seconds);
}

}  // namespace

// A transition ends with labels at alpha 0 and the cover active and black. Without this reset the
// player would come back to a black screen.
void UIHomeControll::OnEnable() {
  if (Bg != nullptr) Bg->color = engine::Color::White();
  if (blackPanel != nullptr) {
    blackPanel->SetActive(false);
    if (auto* image = blackPanel->GetComponent<engine::Image>())
      image->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
  }
  for (engine::Image* image : imageText) {
    if (image != nullptr) image->color = engine::Color::White();
  }
  for (engine::Text* label : text) {
    if (label != nullptr) label->color = engine::Color::White();
  }
}

void UIHomeControll::StoryMode() {
  Confirm();
  Transition({1, 1, 0.1f, &Route<&UIControll::ActiveStoryModeUI>});
}

void UIHomeControll::FreeMode() {
  Confirm();
  Transition({0, 0, 0.2f, &Route<&UIControll::ActiveFreeModeUI>});
}

void UIHomeControll::MixMode() {
  Confirm();
  Transition({4, 2, 0.2f, &Route<&UIControll::ActiveMixModeUI>});
}

void UIHomeControll::PvPMode() {
  Confirm();
  Event("btn_pvp_mode");
  Transition({5, 3, 0.2f, &Route<&UIControll::ActivePvPUI>});
}

void UIHomeControll::LuckySpin() {
  Confirm();
  Route<&UIControll::ActiveLuckySpinUI>();
  Event("btn_luckyspin");
}

void UIHomeControll::DailyGift() {
  Confirm();
  Route<&UIControll::ActiveDailyRewardUI>();
}

void UIHomeControll::SkinShop() {
  Confirm();
  Route<&UIControll::ActiveSkinShopUI>();
  Event("btn_shop");
  // The banners are switched after the route, so this choice stands over whatever opening the shop
  // has done to them.
  if (BannerAdManager::Instance != nullptr) BannerAdManager::Instance->HideBanner();
  if (AdManager::Instance != nullptr) AdManager::Instance->ShowBanner(1);
}

void UIHomeControll::Setting() {
  Confirm();
  Route<&UIControll::ActiveSettingUI>();
}

void UIHomeControll::Rate() {
  if (appStore != nullptr && prefs != nullptr) {
    StaticClass::RateApp(*appStore, *prefs);
  } else {
    Log().Warning("UIHomeControll: no store page to open for rating");
  }
  Confirm();
}

void UIHomeControll::OnTestButtonClick() {
  Log().Info("TestButtonClick");
}

void UIHomeControll::Transition(const Mode& mode) {
  count = kBlinkCount;
  // An index past the end gives null, here and in the sprite lambda, instead of reading outside
  // the list.
  engine::Image* title = mode.title < imageText.size() ? imageText[mode.title] : nullptr;
  const auto sprite = [](const auto& list, std::size_t i) {
    return i < list.size() ? list[i] : nullptr;
  };
  StartSequence(ScreenFade::Blink(count, title, sprite(spriteTextWhite, mode.sprite),
                                  sprite(spriteTextBlack, mode.sprite)));
  for (engine::Image* image : imageText) {
    if (image != nullptr && image != title) ScreenFade::Alpha(*image, 0.0f, kFadeSeconds);
  }
  for (engine::Text* label : text) {
    if (label != nullptr) ScreenFade::Alpha(*label, 0.0f, kFadeSeconds);
  }
  // The cover goes up while still transparent. The handlers keep no running flag of their own, so
  // it is the cover's hold on touches that stops a second transition from starting.
  if (blackPanel != nullptr) blackPanel->SetActive(true);

  // The mode is a temporary built in the button handler and is gone by the time the tweens finish,
  // so its opener is copied out for the lambda to keep.
  auto open = mode.open;
  engine::GameObject* cover = blackPanel;
  const auto fadeToBlack = [cover, open] {
    auto* image = cover != nullptr ? cover->GetComponent<engine::Image>() : nullptr;
    // With no cover picture there is nothing to fade, so the screen opens at once.
    if (image == nullptr) {
      open();
      return;
    }
    ScreenFade::Alpha(*image, 1.0f, kFadeSeconds, open);
  };
  if (Bg == nullptr) {
    Log().Warning("UIHomeControll: no background to flash");
    fadeToBlack();
    return;
  }
  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetEngine());
  const float d = mode.step;
  if (ReduceMotion::IsOn(prefs)) {
    // The same wait without the flashing background.
    tweens.DelayedCall(4 * d, fadeToBlack).SetTarget(*this);
    return;
  }
  // With d = 0.2 the colours start at 0, 0.2, 0.4 and 0.6 s and the last one ends at 0.8 s, when
  // the fade to black takes over.
  tweens.CreateSequence()
      .Insert(0.0f, ColourTo(tweens, *Bg, {1.0f, 0.0f, 0.0f, 1.0f}, d))
      .Insert(d, ColourTo(tweens, *Bg, {0.0f, 1.0f, 0.0f, 1.0f}, d))
      .Insert(2 * d, ColourTo(tweens, *Bg, {1.0f, 0.92156863f, 0.015686275f, 1.0f}, d))
      .Insert(3 * d, ColourTo(tweens, *Bg, {0.0f, 0.0f, 1.0f, 1.0f}, d))
      .OnComplete(fadeToBlack);
}

void UIHomeControll::Event(const char* name) const {
  if (analytics != nullptr) analytics->LogEvent(name);
}

}  // namespace game
