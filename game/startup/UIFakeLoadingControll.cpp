/*
 * Drives start-up from the consent question to the loaded scene. Start either calls Init at once
 * or shows the popup, whose answer calls Init later. Init starts the timed fill and the
 * advertising services side by side, and the end of the fill starts the coroutine that loads the
 * scene and hides this object. The app-state subscription is separate from that chain and lasts
 * until OnDestroy.
 */
#include "startup/UIFakeLoadingControll.h"

#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "prefs/PreferenceStore.h"
#include "services/AdManager.h"
#include "services/AppOpenAdManager.h"
#include "services/BannerAdManager.h"
#include "services/HouseDisplayAds.h"
#include "startup/PopupGDPR.h"
#include "tween/TweenSystem.h"
#include "ui/Image.h"

namespace game {

// Both are defined here because the header only forward-declares the two holder types, and their
// unique_ptr members need the complete types to destroy them.
UIFakeLoadingControll::UIFakeLoadingControll() = default;
UIFakeLoadingControll::~UIFakeLoadingControll() = default;

void UIFakeLoadingControll::Start() {
  GetEngine().SetTargetFrameRate(targetFrameRate);
  // Only a stored 1 skips the question. Without a store nothing can be remembered, so the popup is
  // shown at every start.
  if (!askConsent || (prefs != nullptr && prefs->GetInt(kShowGDPRKey, 0) == 1)) {
    Init();
  } else {
    // Written before the answer: a launch that ends with the popup open never asks again.
    if (prefs != nullptr) prefs->SetInt(kShowGDPRKey, 1);
    if (prefs == nullptr) Log().Error("UIFakeLoadingControll: no preference store");
    if (popupGDPR != nullptr) {
      popupGDPR->GetGameObject().SetActive(true);
      popupGDPR->SetUp();
    } else {
      Log().Error("UIFakeLoadingControll: no consent popup; loading goes on without an answer");
      Init();
    }
  }
  // Reached on both branches, so state changes are heard even while the popup is still open. The
  // app-open holder may not exist by then, which is why OnAppStateChanged tests it for null.
  if (displayAds != nullptr) {
    subscription_ =
        displayAds->SubscribeAppState([this](engine::AppState state) { OnAppStateChanged(state); });
  }
}

void UIFakeLoadingControll::OnDestroy() {
  // The subscribed callback captures this object, so it has to be removed before the object goes.
  // Zero stands for no subscription.
  if (displayAds != nullptr && subscription_ != 0) displayAds->UnsubscribeAppState(subscription_);
  subscription_ = 0;
}

void UIFakeLoadingControll::Init() {
  // Start and the popup's answer both lead here; the flag keeps a repeated call from starting a
  // second fill and a second scene load.
  if (initStarted_) return;
  initStarted_ = true;
  LoadingRun();
  LoadAppOpen();
  if (AdManager::Instance != nullptr) {
    AdManager::Instance->Init();
  } else {
    Log().Error("UIFakeLoadingControll: no ad facade; advertisements stay off");
  }
}

void UIFakeLoadingControll::LoadingRun() {
  auto run = [this] { StartSequence(IELoadScene()); };
  if (fill == nullptr) {
    Log().Error("UIFakeLoadingControll: no fill image; loading the scene without a bar");
    // Without a bar the scene still waits as long as the fill would have taken.
    Invoke(kFillSeconds, run);
    return;
  }
  engine::Image* image = fill;
  image->SetFillAmount(0.0f);
  engine::TweenSystem::Of(GetEngine())
      .To(
          *image, [image] { return image->FillAmount(); },
          [image](float v) { image->SetFillAmount(v); }, 1.0f, kFillSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this, alive = LifeToken(), run] {
        // The token is tested first because the tween can outlive this component, and an expired
        // token means its members must not be touched. A screen that is disabled or inactive when
        // the fill ends does not start the load.
        if (!alive.expired() && IsActiveAndEnabled()) run();
      });
}

void UIFakeLoadingControll::LoadAppOpen() {
  if (displayAds == nullptr) {
    Log().Error("UIFakeLoadingControll: no display ad network; app-open ads stay off");
    return;
  }
  // A holder that already exists is kept with its own settings; the tiers and the start flag are
  // applied only to one made here, before LoadAd is called on it.
  if (AppOpenAdManager::Instance == nullptr) {
    engine::Engine& engine = GetEngine();
    appOpen_ = std::make_unique<AppOpenAdManager>(
        *displayAds, [&engine] { return engine.GetTime().realtimeExact; });
    appOpen_->ID_TIER_1 = appOpenTier1;
    appOpen_->ID_TIER_2 = appOpenTier2;
    appOpen_->ID_TIER_3 = appOpenTier3;
    appOpen_->ConfigOpenApp = appOpenAtStart;
  }
  if (BannerAdManager::Instance == nullptr) {
    banner_ = std::make_unique<BannerAdManager>(*displayAds, bannerUnitId);
  }
  std::weak_ptr<const void> alive = LifeToken();
  displayAds->Initialize([alive] {
    // Initialization may finish after this screen is gone. The holders are looked up when the
    // callback runs, not when it is registered.
    if (alive.expired()) return;
    if (AppOpenAdManager::Instance != nullptr) AppOpenAdManager::Instance->LoadAd();
    if (BannerAdManager::Instance != nullptr) BannerAdManager::Instance->LoadAd();
  });
}

engine::Sequence UIFakeLoadingControll::IELoadScene() {
  engine::Engine& engine = GetEngine();
  if (!engine.HasScene(sceneName)) {
    Log().Error("UIFakeLoadingControll: there is no scene \"" + sceneName + "\" to load");
    // Ending here leaves the loading screen visible, since hiding it is the coroutine's last step.
    co_return;
  }
  std::shared_ptr<engine::SceneLoad> load = engine.LoadSceneAsync(sceneName);
  // The frame keeps the load alive; the wait only looks at it (a capture that owns it would be
  // destroyed twice by GCC 12's handling of temporaries in co_await).
  const engine::SceneLoad* watched = load.get();
  engine::WaitUntil condition{[watched] { return watched->done; }};
  co_await condition;
  co_await engine::WaitSeconds{kHideDelaySeconds};
  GetGameObject().SetActive(false);
}

void UIFakeLoadingControll::OnAppStateChanged(engine::AppState state) {
  Log().Info("App State is " + std::string(engine::ToString(state)));
  if (state == engine::AppState::Foreground && AppOpenAdManager::Instance != nullptr) {
    AppOpenAdManager::Instance->ShowAdIfAvailable();
  }
}

}  // namespace game
