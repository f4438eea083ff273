/*
 * Assembles the launch scene in code: the ad facade first, then the ad overlay and remote
 * configuration, then one canvas with the loading bar and the consent popup. Systems are looked up
 * in the engine and handed to the components as plain pointers, with null passed on where a system
 * is absent. The facade and the canvas are each switched off, filled in and switched on last, so
 * their components do not come alive half wired. The returned struct only points at components;
 * the engine's objects own them.
 */
#include "scenes/StartupSceneBuilder.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "prefs/PlayerPrefs.h"
#include "scenes/AdOverlayBuilder.h"
#include "scenes/UiLayout.h"
#include "screens/UIControll.h"
#include "services/AdManager.h"
#include "services/AnalyticsService.h"
#include "services/HouseAdNetwork.h"
#include "services/HouseDisplayAds.h"
#include "services/MediationManager.h"
#include "services/RemoteConfigManager.h"
#include "services/RemoteConfigService.h"
#include "settings/FullscreenSetting.h"
#include "startup/PopupGDPR.h"
#include "startup/UIFakeLoadingControll.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

namespace game {

AdManager& StartupSceneBuilder::AdFacade(engine::Engine& engine) {
  if (AdManager::Instance != nullptr) return *AdManager::Instance;
  auto* playerPrefs = engine.GetSystem<engine::PlayerPrefs>();
  // The facade keeps itself across scene loads; its back end is its first child.
  engine::GameObject& facade = engine.CreateObject("AdManager");
  // Inactive while the child is added and wired: the network, store, analytics and key are all set
  // before the activation below lets either component run.
  facade.SetActive(false);
  auto& ads = facade.AddComponent<AdManager>();
  auto& mediation = facade.CreateChild("MediationManager").AddComponent<MediationManager>();
  mediation.network = engine.GetSystem<engine::HouseAdNetwork>();
  // A missing preference system becomes a null store here, so the facade is still built.
  mediation.prefs = playerPrefs != nullptr ? &playerPrefs->Store() : nullptr;
  mediation.analytics = engine.GetSystem<engine::AnalyticsService>();
  mediation.appKey = "singback-house";
  facade.SetActive(true);
  return ads;
}

StartupScene StartupSceneBuilder::Build(engine::Engine& engine,
                                        const StartupSceneSettings& settings) {
  StartupScene out;
  auto* playerPrefs = engine.GetSystem<engine::PlayerPrefs>();
  engine::PreferenceStore* prefs = playerPrefs != nullptr ? &playerPrefs->Store() : nullptr;
  auto* network = engine.GetSystem<engine::HouseAdNetwork>();
  // The window takes the player's fullscreen choice before anything is drawn in it.
  FullscreenSetting::Apply(prefs, settings.windowMode);
  AdFacade(engine);
  AdOverlayBuilder::Build(engine);
  // Its six-second wait starts now; a second one (a reloaded start-up scene) removes itself.
  auto& remote = engine.CreateObject("RemoteConfigManager").AddComponent<RemoteConfigManager>();
  remote.service = engine.GetSystem<engine::RemoteConfigService>();
  // The registered manager is returned when there is one. On a reloaded start-up scene the one
  // just added is the duplicate that removes itself, and its address would soon dangle.
  out.remoteConfig = RemoteConfigManager::Ins != nullptr ? RemoteConfigManager::Ins : &remote;

  engine::GameObject& root = engine.CreateObject("StartupCanvas");
  root.SetActive(false);
  // Order 100 puts this canvas below the store notice, which uses 500.
  root.AddComponent<engine::Canvas>().sortingOrder = 100;
  UiLayout::Panel(root, "Background", {0.1f, 0.08f, 0.16f, 1.0f}, UiLayout::kScreenCentre);
  UiLayout::Label(root, "Title", "Singback", {960.0f, 640.0f, 0.0f}, {1400.0f, 180.0f}, 128);
  engine::GameObject& bar = UiLayout::Panel(root, "Bar", {0.2f, 0.2f, 0.25f, 1.0f},
                                            {960.0f, 300.0f, 0.0f}, {1200.0f, 50.0f});
  // A child of the bar with no offset and the same 1200 by 50 size, so a full fill covers the bar
  // exactly. It starts at 0, an empty bar.
  engine::Image& fill = UiLayout::Box(bar, "Fill", {0.3f, 0.85f, 0.4f, 1.0f}, {}, {1200.0f, 50.0f});
  fill.type = engine::Image::Type::Filled;
  fill.SetFillAmount(0.0f);

  engine::GameObject& popupPanel =
      UiLayout::Panel(root, "PopupGDPR", {0.05f, 0.05f, 0.1f, 0.95f}, UiLayout::kScreenCentre);
  // Hidden on its own account, so that activating the root at the end does not reveal the
  // question.
  popupPanel.SetActive(false);
  UiLayout::Label(popupPanel, "Question",
                  "May we use your data to show you advertisements that suit you?",
                  {0.0f, 150.0f, 0.0f}, {1600.0f, 160.0f}, 56);
  auto& popup = popupPanel.AddComponent<PopupGDPR>();
  // With the default width of 360, centres at -260 and 260 span -440 to -80 and 80 to 440, which
  // leaves 160 pixels between the two answers.
  popup.btnAgree = &UiLayout::MakeButton(popupPanel, "btnAgree", "Yes", {-260.0f, -150.0f, 0.0f});
  popup.btnNoAgree = &UiLayout::MakeButton(popupPanel, "btnNoAgree", "No", {260.0f, -150.0f, 0.0f});
  popup.prefs = prefs;
  popup.mediation = network;

  auto& loading = root.AddComponent<UIFakeLoadingControll>();
  loading.fill = &fill;
  loading.popupGDPR = &popup;
  loading.askConsent = settings.askConsent;
  loading.targetFrameRate = UIControll::kTargetFrameRate;
  loading.appOpenAtStart = settings.appOpenAtStart;
  loading.prefs = prefs;
  loading.displayAds = engine.GetSystem<engine::HouseDisplayAds>();
  SetAdUnits(loading);
  // The loading screen and the popup point at each other, so this half of the link has to wait
  // until both exist.
  popup.LoadingManager = &loading;
  engine.DontDestroyOnLoad(root);
  root.SetActive(true);
  out.loading = &loading;
  out.popup = &popup;
  return out;
}

}  // namespace game
