/*
 * Builds the panels that appear around a match and connects them to the driver, all under one
 * GameplayPopup object. Panels start hidden; their objects or components are stored in the
 * driver's fields so it can show them when needed. Clicks on the pause, game-over and win buttons
 * call the driver directly, the revival buttons go through their own component, and the PvP and
 * popup buttons are handed to their components without a listener. Screen changes go through
 * routes that look up the router at each call and do nothing when there is none. The driver's
 * prefs must be set before Build, because the rating prompt copies the pointer.
 */
#include "scenes/MatchPanelsBuilder.h"

#include <string>

#include "core/GameObject.h"
#include "match/UIGameplayControll.h"
#include "match/UIRecoverControll.h"
#include "panels/UIMixPopup.h"
#include "panels/UIRateControll.h"
#include "pvp/UILosePvPControll.h"
#include "pvp/UIWinPvPControll.h"
#include "scenes/UiLayout.h"
#include "screens/UIControll.h"
#include "skeleton/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

// Alpha 0.85 lets the match show faintly behind a full panel, while kPopup is opaque.
constexpr engine::Color kOverlay{0.05f, 0.05f, 0.1f, 0.85f};
constexpr engine::Color kPopup{0.16f, 0.14f, 0.28f, 1.0f};

// Common start of every panel here. It is centred on the screen, so the children's positions are
// offsets from the centre, and it is switched off before anything is added.
engine::GameObject& HiddenPanel(engine::GameObject& parent, const char* name, const char* title,
                                engine::Color colour = kOverlay) {
  engine::GameObject& panel = UiLayout::Panel(parent, name, colour, UiLayout::kScreenCentre);
  panel.SetActive(false);
  UiLayout::Label(panel, "Title", title, {0.0f, 380.0f, 0.0f}, {1400.0f, 140.0f}, 96);
  return panel;
}

// Returns the same button so that a caller can go on with it, as WinPanel does to store its
// object.
engine::Button& Bind(engine::Button& button, std::function<void()> onClick) {
  button.onClick.AddListener(std::move(onClick));
  return button;
}

// Read again on each click or route call instead of being stored, so the panels can be built
// before the router exists. Callers must check for null.
UIControll* Router() {
  return UIControll::Ins;
}

void WireRoutes(UIGameplayControll& driver, const MatchPanelsSettings& settings) {
  MatchRoutes& routes = driver.routes;
  routes.activeHomeUI = [](bool reload) {
    if (Router() != nullptr) Router()->ActiveHomeUI(reload);
  };
  routes.activeStoryModeUI = [] {
    if (Router() != nullptr) Router()->ActiveStoryModeUI();
  };
  routes.activeFreeModeUI = [] {
    if (Router() != nullptr) Router()->ActiveFreeModeUI();
  };
  routes.activeMixModeUI = [] {
    if (Router() != nullptr) Router()->ActiveMixModeUI();
  };
  routes.activeGamePlayUI = [] {
    if (Router() != nullptr) Router()->ActiveGamePlayUI();
  };
  // Writes a match's choice back to the router, the reverse of ChoiceOf in MatchLinksBuilder.
  // CurGameMode is only used to pick the difficulty field and is not written to the router.
  routes.setChoice = [](const MatchChoice& choice) {
    UIControll* router = Router();
    if (router == nullptr) return;
    router->currentSongIndex = choice.currentSongIndex;
    router->isStoryMode = choice.isStoryMode;
    router->curDiff = choice.curDiff;
    // The match sees the mix list's difficulty in `freeDiff`; the router keeps it apart.
    if (choice.CurGameMode == GameMode::MixChar) {
      // For a MixChar choice only MixDiff changes, and the router's own freeDiff keeps the value
      // picked for the free list.
      router->MixDiff = choice.freeDiff;
    } else {
      router->freeDiff = choice.freeDiff;
    }
  };
  // Copies the function as it is; if the settings left it empty, the route is empty too.
  routes.songCount = settings.songCount;
}

void PausePanel(engine::GameObject& parent, UIGameplayControll& driver) {
  // The pause button hangs on the parent, not on the hidden panel, so it stays visible while
  // PauseUI is off. Its position is therefore measured in the parent's space and not from the
  // screen centre.
  Bind(
      UiLayout::MakeButton(parent, "pauseButton", "II", {1840.0f, 1000.0f, 0.0f}, {110.0f, 110.0f}),
      [&driver] { driver.PauseGame(); });
  engine::GameObject& panel = HiddenPanel(parent, "PauseUI", "Paused");
  Bind(UiLayout::MakeButton(panel, "resumeButton", "Resume", {0.0f, 60.0f, 0.0f}),
       [&driver] { driver.Resume(); });
  Bind(UiLayout::MakeButton(panel, "exitGameButton", "Songs", {0.0f, -120.0f, 0.0f}),
       [&driver] { driver.ExitGame(); });
  driver.PauseUI = &panel;
}

void RecoverPanel(engine::GameObject& parent, UIGameplayControll& driver) {
  engine::GameObject& panel = HiddenPanel(parent, "RecoverUI", "Keep going?");
  // The local name is a reference to the component, so the lambdas below that capture it refer to
  // the component itself and stay valid after this function returns, for as long as the component
  // lives.
  auto& recover = panel.AddComponent<UIRecoverControll>();
  recover.gameplay = &driver;
  // Ring, count and both buttons are grouped under this object so they can be hidden together
  // while the panel itself stays on.
  engine::GameObject& offer = panel.CreateChild("RecoverObject");
  recover.recoverObject = &offer;
  engine::Image& ring = UiLayout::Box(offer, "FillCircle", {0.95f, 0.35f, 0.45f, 1.0f},
                                      {0.0f, 80.0f, 0.0f}, {260.0f, 260.0f});
  // A radial fill lets the ring be drawn as a partial circle that follows the count-down.
  ring.type = engine::Image::Type::Filled;
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.raycastTarget = false;
  recover.FillCircle = &ring;
  recover.txt =
      &UiLayout::Label(offer, "Countdown", "6", {0.0f, 80.0f, 0.0f}, {260.0f, 200.0f}, 120);
  Bind(UiLayout::MakeButton(offer, "watchVideoButton", "Watch a video", {-260.0f, -250.0f, 0.0f},
                            {460.0f, 120.0f}),
       [&recover] { recover.WatchVideo(); });
  Bind(UiLayout::MakeButton(offer, "noThankButton", "No, thanks", {260.0f, -250.0f, 0.0f},
                            {460.0f, 120.0f}),
       [&recover] { recover.NoThank(); });
  // Placed on the panel and not inside the offer, so the resume count can show after the offer is
  // hidden. It starts switched off.
  recover.time3s = &UiLayout::Label(panel, "ResumeCount", "3", {}, {400.0f, 300.0f}, 200);
  recover.time3s->GetGameObject().SetActive(false);
  driver.RecoverUI = &panel;
}

void RetryPanel(engine::GameObject& parent, UIGameplayControll& driver) {
  engine::GameObject& panel = HiddenPanel(parent, "RetryUI", "Game over");
  Bind(UiLayout::MakeButton(panel, "replayButton", "Try again", {0.0f, 60.0f, 0.0f}),
       [&driver] { driver.Replay(); });
  Bind(UiLayout::MakeButton(panel, "exitButton", "Songs", {0.0f, -120.0f, 0.0f}),
       [&driver] { driver.PauseGameClick(); });
  driver.RetryUI = &panel;
}

void WinPanel(engine::GameObject& parent, UIGameplayControll& driver) {
  engine::GameObject& panel = HiddenPanel(parent, "WinUI", "You win!");
  driver.scoreWin =
      &UiLayout::Label(panel, "ScoreWin", "Score: 0", {0.0f, 180.0f, 0.0f}, {1000.0f, 110.0f}, 72);
  driver.cointWin =
      &UiLayout::Label(panel, "CointWin", "+0", {0.0f, 60.0f, 0.0f}, {1000.0f, 110.0f}, 72);
  // One row per win-screen button. The slot member points at the driver's own field, so the loop
  // can store each created object without a separate assignment for each button.
  struct Slot {
    const char* name;
    const char* label;
    engine::Vec3 position;
    engine::GameObject** slot;
    void (UIGameplayControll::*onClick)();
  };
  const Slot slots[] = {
      {"nextBtn", "Next", {420.0f, -300.0f, 0.0f}, &driver.nextBtn, &UIGameplayControll::NextBtn},
      {"homeBtn", "Home", {-420.0f, -300.0f, 0.0f}, &driver.homeBtn, &UIGameplayControll::HomeBtn},
      {"songsBtn", "Songs", {0.0f, -300.0f, 0.0f}, &driver.songsBtn, &UIGameplayControll::SongsBtn},
      {"x2Btn", "x2 coins", {0.0f, -120.0f, 0.0f}, &driver.x2Btn, &UIGameplayControll::X2Btn},
      {"claimBtn",
       "Claim",
       {-250.0f, -200.0f, 0.0f},
       &driver.claimBtn,
       &UIGameplayControll::ClaimBtn},
      {"claimx2Btn",
       "Claim x2",
       {250.0f, -200.0f, 0.0f},
       &driver.claimx2Btn,
       &UIGameplayControll::ClaimX2Btn},
  };
  for (const Slot& s : slots) {
    // Copied out of the row because the table is local to this function, while the click handler
    // runs long after it has returned. The lambda keeps the copy and a reference to the driver.
    auto onClick = s.onClick;
    *s.slot = &Bind(UiLayout::MakeButton(panel, s.name, s.label, s.position), [&driver, onClick] {
                 (driver.*onClick)();
               }).GetGameObject();
  }
  driver.WinUI = &panel;
}

// Shared by the win and lose panels, which are separate types; a type used here has to offer the
// same field names. The player's side is at x -480 and the enemy's at 480.
template <class Panel>
Panel& PvPPanel(engine::GameObject& parent, const char* name, const char* title,
                const MatchPanelsSettings& settings) {
  engine::GameObject& object = HiddenPanel(parent, name, title);
  auto& panel = object.AddComponent<Panel>();
  panel.analytics = settings.analytics;
  panel.userNameText =
      &UiLayout::Label(object, "UserName", "", {-480.0f, 220.0f, 0.0f}, {700.0f, 90.0f}, 56);
  panel.enemyNameText =
      &UiLayout::Label(object, "EnemyName", "", {480.0f, 220.0f, 0.0f}, {700.0f, 90.0f}, 56);
  panel.userScoreText = &UiLayout::Label(object, "UserScore", "Score: 0", {-480.0f, 130.0f, 0.0f},
                                         {700.0f, 80.0f}, 48);
  panel.enemyScoreText = &UiLayout::Label(object, "EnemyScore", "Score: 0", {480.0f, 130.0f, 0.0f},
                                          {700.0f, 80.0f}, 48);
  // Each tuple carries the address of a panel field, so the loop writes the new animation
  // component straight into playerAnim or enemyAnim.
  for (auto [previewName, x, slot] : {std::tuple{"PlayerAnim", -480.0f, &panel.playerAnim},
                                      std::tuple{"EnemyAnim", 480.0f, &panel.enemyAnim}}) {
    engine::GameObject& preview = object.CreateChild(previewName);
    preview.localPosition = {x, -100.0f, 0.0f};
    *slot = &preview.template AddComponent<engine::SkeletonAnimation>();
  }
  // No listener is added to these two buttons here; the panel gets the buttons and the routes
  // below and connects them itself.
  panel.homeButton = &UiLayout::MakeButton(object, "homeButton", "Home", {-250.0f, -400.0f, 0.0f});
  panel.nextButton = &UiLayout::MakeButton(object, "nextButton", "Next", {250.0f, -400.0f, 0.0f});
  panel.activeHomeUI = [](bool reload) {
    if (Router() != nullptr) Router()->ActiveHomeUI(reload);
  };
  panel.activePvPUI = [] {
    if (Router() != nullptr) Router()->ActivePvPUI();
  };
  return panel;
}

void PvPPanels(engine::GameObject& parent, UIGameplayControll& driver,
               const MatchPanelsSettings& settings) {
  // Only the win panel has a coin count and an ads button, so they are added after the shared
  // layout.
  auto& win = PvPPanel<UIWinPvPControll>(parent, "WinPvP", "You win!", settings);
  win.coinNumText = &UiLayout::Label(win.GetGameObject(), "CoinNum", "+0", {0.0f, 300.0f, 0.0f},
                                     {600.0f, 90.0f}, 64);
  win.adsButton =
      &UiLayout::MakeButton(win.GetGameObject(), "adsButton", "x2 coins", {0.0f, -260.0f, 0.0f});
  driver.winPvP = &win.GetGameObject();
  driver.losePvP =
      &PvPPanel<UILosePvPControll>(parent, "LosePvP", "You lose", settings).GetGameObject();
}

void Popups(engine::GameObject& parent, UIGameplayControll& driver,
            const MatchPanelsSettings& settings) {
  engine::GameObject& rate = HiddenPanel(parent, "RatePopup", "Enjoying the game?", kPopup);
  auto& prompt = rate.AddComponent<UIRateControll>();
  // Copies the pointer now, so a later change to driver.prefs would not reach the prompt.
  // MatchStageBuilder::Build sets it and has to run first.
  prompt.prefs = driver.prefs;
  prompt.appStore = settings.appStore;
  prompt.RateButton = &UiLayout::MakeButton(rate, "RateButton", "Rate", {-250.0f, -200.0f, 0.0f});
  prompt.LaterButton = &UiLayout::MakeButton(rate, "LaterButton", "Later", {250.0f, -200.0f, 0.0f});
  driver.RatePopup = &prompt;

  engine::GameObject& mix = HiddenPanel(parent, "MixPopup", "Everyone sings!", kPopup);
  UiLayout::Label(mix, "Offer", "Try a song where every opponent takes a turn",
                  {0.0f, 120.0f, 0.0f}, {1500.0f, 100.0f}, 48);
  auto& popup = mix.AddComponent<UIMixPopup>();
  popup.PlayBtn = &UiLayout::MakeButton(mix, "PlayBtn", "Play", {-250.0f, -200.0f, 0.0f});
  popup.XBtn = &UiLayout::MakeButton(mix, "XBtn", "No, thanks", {250.0f, -200.0f, 0.0f});
  // The popup reaches the mix screen through its own route and not through driver.routes.
  popup.activeMixModeUI = [] {
    if (Router() != nullptr) Router()->ActiveMixModeUI();
  };
  driver.MixPopup = &popup;
}

}  // namespace

void MatchPanelsBuilder::Build(engine::GameObject& matchPanel, UIGameplayControll& driver,
                               const MatchPanelsSettings& settings) {
  WireRoutes(driver, settings);
  // Stored before the panels are made, because each of them is created as a child of this object.
  driver.GameplayPopup = &matchPanel.CreateChild("GameplayPopup");
  engine::GameObject& popups = *driver.GameplayPopup;
  PausePanel(popups, driver);
  RecoverPanel(popups, driver);
  RetryPanel(popups, driver);
  WinPanel(popups, driver);
  PvPPanels(popups, driver, settings);
  // First of the popups: the win fade darkens the field, never the panels drawn over it.
  engine::Image& black = UiLayout::Box(popups, "BlackPanel", {0.0f, 0.0f, 0.0f, 0.0f},
                                       UiLayout::kScreenCentre, UiLayout::kScreenSize);
  // The cover spans the whole screen, so it must let touches through to what lies beneath.
  black.raycastTarget = false;
  black.GetGameObject().SetActive(false);
  // It was created after the panels above, so without this move it would be drawn over them. The
  // rating and mix popups are added later and land above it anyway.
  black.GetGameObject().SetSiblingIndex(0);
  driver.blackPanel = &black.GetGameObject();
  Popups(popups, driver, settings);
}

}  // namespace game
