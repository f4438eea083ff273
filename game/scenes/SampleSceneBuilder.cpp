/*
 * Puts together the object tree of the game: services and audio, the stage with its characters and
 * camera, then one canvas that holds the router and the screens. Each of the three roots is built
 * inactive and switched on when its parts are wired, so components wake with their fields already
 * set. The order matters, because the match screen takes the chart reader and camera controller
 * through their Ins pointers, which needs services and world awake before the canvas is filled.
 * Parts that come into being later are reached through callbacks that look up Ins when called.
 * Build returns plain pointers to the main parts in a SampleScene.
 */
#include "scenes/SampleSceneBuilder.h"

#include <array>
#include <charconv>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "assets/AssetDatabase.h"
#include "audio/AudioGamePlay.h"
#include "audio/AudioGameplayControll.h"
#include "audio/AudioManager.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "audio/SongTracks.h"
#include "camera/Camera.h"
#include "camera/CameraFollowRig.h"
#include "catalog/LoadListSong.h"
#include "characters/CamController.h"
#include "characters/GameAnimationController.h"
#include "charts/ReadSongData.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "match/ArrowAutoPlayControll.h"
#include "match/UIGameplayControll.h"
#include "prefs/PlayerPrefs.h"
#include "prefs/PreferenceStore.h"
#include "profile/DataManager.h"
#include "pvp/UIPvPModeControll.h"
#include "pvp/UIRecordPvPControll.h"
#include "rewards/UIDailyControll.h"
#include "rewards/UILuckySpin.h"
#include "rewards/UIShopControll.h"
#include "scenes/DailyRewardPanelBuilder.h"
#include "scenes/FreeScreenBuilder.h"
#include "scenes/HomeScreenBuilder.h"
#include "scenes/LuckySpinPanelBuilder.h"
#include "scenes/MatchLinksBuilder.h"
#include "scenes/MatchPanelsBuilder.h"
#include "scenes/MatchStageBuilder.h"
#include "scenes/MixModeScreenBuilder.h"
#include "scenes/PvPScreenBuilder.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/ShopPanelBuilder.h"
#include "scenes/StartupSceneBuilder.h"
#include "scenes/StoryScreenBuilder.h"
#include "scenes/UiLayout.h"
#include "screens/StartMatchOnLaunch.h"
#include "screens/UIControll.h"
#include "screens/UIFreeModeControll.h"
#include "screens/UIHomeControll.h"
#include "screens/UILoadingControll.h"
#include "screens/UIMixModeControll.h"
#include "screens/UIStoryModeControll.h"
#include "services/AnalyticsService.h"
#include "services/AppOpenAdLauncher.h"
#include "services/GamePlayController.h"
#include "services/GameServices.h"
#include "services/HouseDisplayAds.h"
#include "services/NoAds.h"
#include "settings/UISettingControll.h"
#include "skeleton/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/SpriteRenderer.h"
#include "ui/Text.h"

namespace game {

namespace {

constexpr engine::Color kScreenColour{0.12f, 0.1f, 0.2f, 1.0f};
constexpr engine::Color kOverlayColour{0.05f, 0.05f, 0.1f, 0.92f};
// Below every character's sorting order, song layers included.
constexpr int kBackgroundOrder = -1000;
// Adds 6% of the view's width on either side. A pan of 1.5 units stays covered as long as the view
// is at least 25 units wide, since 0.06 * 25 = 1.5.
constexpr float kBackgroundScale = 1.12f;

// What every part of the build shares.
struct Build {
  // Holds references that are good only while SampleSceneBuilder::Build runs, so a callback stored
  // in a component must copy what it needs instead of capturing this. Both assets and prefs may be
  // null.
  engine::Engine& engine;
  engine::AssetDatabase* assets;
  engine::PreferenceStore* prefs;
  const SampleSceneSettings& settings;
};

// How a sound is kept: short ones decoded whole, so any number of plays can overlap; background
// music, minutes of it looping on one source, streamed like a song track, so only the ring of
// what plays next is held decoded.
enum class Kept { Decoded, Streamed };

// Gives null when there is no audio system, no asset database or no such file. Callers store the
// null like any other clip.
std::shared_ptr<const engine::AudioClip> Clip(engine::Engine& engine, engine::AssetDatabase* assets,
                                              const std::string& path, Kept kept = Kept::Decoded) {
  auto* audio = engine.GetSystem<engine::AudioSystem>();
  if (audio == nullptr || assets == nullptr) return nullptr;
  const auto file = assets->ResolveFile(path);
  if (!file) return nullptr;
  return kept == Kept::Streamed ? audio->OpenTrack(*file) : audio->LoadClip(*file);
}

// Each source gets a child object of its own, named for what it plays.
engine::AudioSource& Source(engine::GameObject& parent, std::string name) {
  return parent.CreateChild(std::move(name)).AddComponent<engine::AudioSource>();
}

// Services, profile, catalog, audio and the chart reader: the long-lived components the screens
// reach by `Ins`.
void BuildServices(Build& b, engine::GameObject& root, SampleScene& out) {
  engine::Engine& engine = b.engine;
  auto& services = root.CreateChild("GameServices").AddComponent<GameServices>();
  services.analytics = engine.GetSystem<engine::AnalyticsService>();

  // The launcher is created on the engine and not under the scene's root, and is marked to outlive
  // the scene. A later build therefore finds Ins set and makes no second one.
  if (AppOpenAdLauncher::Ins == nullptr) {
    // Made here, after the consent answer, since it starts the display network when it wakes;
    // from here on it shows an app-open ad whenever the player comes back to the game.
    engine::GameObject& object = engine.CreateObject("AppOpenAdLauncher");
    // Inactive while its fields are filled: waking starts the display network, so the ad system
    // and the ad units must be in place before SetActive(true).
    object.SetActive(false);
    auto& launcher = object.AddComponent<AppOpenAdLauncher>();
    launcher.needDontDestroy = true;
    launcher.displayAds = engine.GetSystem<engine::HouseDisplayAds>();
    StartupSceneBuilder::SetAdUnits(launcher);
    object.SetActive(true);
  }

  auto& profile = root.CreateChild("DataManager").AddComponent<DataManager>();
  profile.prefs = b.prefs;
  profile.assets = b.assets;
  profile.analytics = engine.GetSystem<engine::AnalyticsService>();
  // The match screen does not exist yet at this point, so it is looked up at the time of the call,
  // and a call made before it wakes does nothing.
  profile.setArrowSkin = [] {
    if (UIGameplayControll::Ins != nullptr) UIGameplayControll::Ins->SetArrowSkin();
  };
  out.profile = &profile;

  auto& catalog = root.CreateChild("LoadListSong").AddComponent<LoadListSong>();
  catalog.prefs = b.prefs;
  catalog.assets = b.assets;
  // Before the router is awake the catalog is told Normal.
  catalog.curGameMode = [] {
    return UIControll::Ins != nullptr ? UIControll::Ins->CurGameMode : GameMode::Normal;
  };
  out.catalog = &catalog;

  root.CreateChild("ReadSongData").AddComponent<ReadSongData>();

  engine::GameObject& audioObject = root.CreateChild("AudioManager");
  auto& manager = audioObject.AddComponent<AudioManager>();
  // Position in the list is the clip's index: confirm is 0, click 1, win 2, lose 3, gameoverend 4.
  // A sound that cannot be loaded is still pushed as null, so the ones after it keep their
  // numbers. Add new names at the end.
  for (const char* name : {"confirm", "click", "win", "lose", "gameoverend"}) {
    manager.clip.push_back(Clip(engine, b.assets, std::string("sounds/") + name + ".ogg"));
  }
  for (const char* name : {"gameover", "menu1", "menu2"}) {
    manager.clipBG.push_back(
        Clip(engine, b.assets, std::string("sounds/") + name + ".ogg", Kept::Streamed));
  }
  // The order counts here too: index 0 is the music source and index 1 the interface source.
  manager.audioSource = {&Source(audioObject, "Music"), &Source(audioObject, "Interface")};
  manager.vibrate = b.settings.vibrate;

  engine::GameObject& matchAudio = root.CreateChild("AudioGamePlay");
  auto& song = matchAudio.AddComponent<AudioGamePlay>();
  for (const char* name : {"miss1", "miss2", "miss3"}) {
    song.SFX.push_back(Clip(engine, b.assets, std::string("sounds/") + name + ".ogg"));
  }
  song.audioBeast = &Source(matchAudio, "Beat");
  song.audioLyrics = &Source(matchAudio, "Voice");
  song.audioSFX = &Source(matchAudio, "Miss");

  auto& control = root.CreateChild("AudioGameplayControll").AddComponent<AudioGameplayControll>();
  // LoadSongInGamePlay leaves its result in the catalog, in one of two members depending on the
  // mode, so the lookup has to read the member that matches the mode it passed. An empty result
  // means the song could not be had, and so does a missing catalog or router.
  control.loadSongTracks = [](int index) -> std::optional<SongTracks> {
    LoadListSong* songs = LoadListSong::Ins;
    if (songs == nullptr || UIControll::Ins == nullptr) return std::nullopt;
    const GameMode mode = UIControll::Ins->CurGameMode;
    songs->LoadSongInGamePlay(index, mode);
    if (mode == GameMode::MixChar) {
      if (!songs->SongInGamePlayMixCharCurrent) return std::nullopt;
      return SongTracks::Of(*songs->SongInGamePlayMixCharCurrent);
    }
    if (!songs->SongInGamePlayCurrent) return std::nullopt;
    return SongTracks::Of(*songs->SongInGamePlayCurrent);
  };
}

// The stage: camera and follow rig, the song's background behind the three characters on their
// slots, the camera points.
void BuildWorld(Build& b, engine::GameObject& root, SampleScene& out) {
  // Creates the camera ten units in front of the stage plane and hands it to the rig. Also fills
  // out.background, which MatchScreen reads later.
  engine::GameObject& cameraObject = root.CreateChild("Main Camera");
  cameraObject.localPosition = {0.0f, 0.0f, -10.0f};
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  auto& rig = root.CreateChild("VirtualCamera").AddComponent<engine::CameraFollowRig>();
  rig.camera = &camera;

  engine::GameObject& stage = root.CreateChild("Stage");
  engine::GameObject& backgroundObject = stage.CreateChild("Background");
  // Backgrounds are drawn exactly one view wide; the camera pans up to a unit and a half to
  // either side of the middle, so they are shown larger to leave no edge uncovered.
  backgroundObject.localScale = {kBackgroundScale, kBackgroundScale, 1.0f};
  auto& background = backgroundObject.AddComponent<engine::SpriteRenderer>();
  background.sortingOrder = kBackgroundOrder;
  out.background = &background;
  auto& anim = stage.AddComponent<GameAnimationController>();
  // Pairs each object name with the field of the animation controller that must point to its
  // skeleton, so one loop can create a character and store its address. For "Boy" it makes
  // "BoySlot", puts "Boy" below it and sets anim.boyAnim.
  const std::array<std::pair<const char*, engine::SkeletonAnimation**>, 3> characters{{
      {"Boy", &anim.boyAnim},
      {"Opponent", &anim.opponentAnim},
      {"Girl", &anim.girlAnim},
  }};
  for (const auto& [name, slot] : characters) {
    engine::GameObject& holder = stage.CreateChild(std::string(name) + "Slot");
    engine::GameObject& character = holder.CreateChild(name);
    *slot = &character.AddComponent<engine::SkeletonAnimation>();
    // The callback is empty when nothing is drawn, and the characters then have a skeleton but no
    // renderer.
    if (b.settings.drawCharacter) b.settings.drawCharacter(character);
  }

  auto& cam = stage.AddComponent<CamController>();
  // The three points are bare objects that serve as positions; this function leaves them where
  // CreateChild puts them.
  cam.PlayerPos = &stage.CreateChild("PlayerPos");
  cam.OpponentPos = &stage.CreateChild("OpponentPos");
  cam.MiddlePos = &stage.CreateChild("MiddlePos");
  cam.virtualCamera = &rig;
}

// The loading panel over the match, with the message shown when a song cannot be set up.
UILoadingControll& LoadingPanel(Build& b, engine::GameObject& matchPanel, SampleScene& out) {
  // The panel is a child of the match panel, so it can show only while the match screen is active.
  engine::GameObject& panel =
      UiLayout::Panel(matchPanel, "LoadingUI", kScreenColour, UiLayout::kScreenCentre);
  panel.SetActive(false);
  UiLayout::Label(panel, "Title", "Loading", {0.0f, 120.0f, 0.0f}, {1200.0f, 140.0f}, 96);
  engine::GameObject& bar = UiLayout::Panel(panel, "FillBar", {0.2f, 0.2f, 0.25f, 1.0f},
                                            {0.0f, -120.0f, 0.0f}, {1200.0f, 60.0f});
  // The fill has the same 1200 by 60 size as the bar, so a fill amount of 1 covers it fully and
  // 0.5 covers half. It starts at 0.
  engine::Image& fill = UiLayout::Box(bar, "Fill", {0.3f, 0.85f, 0.4f, 1.0f}, {}, {1200.0f, 60.0f});
  fill.type = engine::Image::Type::Filled;
  fill.SetFillAmount(0.0f);

  // Lies inside the loading panel and starts hidden, so showing the message needs both the loading
  // panel and this one active.
  engine::GameObject& error =
      UiLayout::Panel(panel, "ErrorPanel", kOverlayColour, {}, UiLayout::kScreenSize);
  error.SetActive(false);
  auto& loading = panel.AddComponent<UILoadingControll>();
  loading.fill = &fill;
  loading.fillBar = &bar;
  loading.prefs = b.prefs;
  loading.errorPanel = &error;
  loading.errorText = &UiLayout::Label(error, "Message", UILoadingControll::kSongFailedMessage,
                                       {0.0f, 100.0f, 0.0f}, {1600.0f, 140.0f}, 64);
  loading.errorBackButton = &UiLayout::MakeButton(error, "errorBackButton", "Back to menu",
                                                  {0.0f, -150.0f, 0.0f}, {480.0f, 120.0f});
  out.errorPanel = &error;
  return loading;
}

// Call this after services and world have been activated: ReadSongData::Ins and CamController::Ins
// are copied into the driver here, once, and out.background must already be set by BuildWorld. The
// panel stays inactive, so the driver does not wake while it is being wired.
UIGameplayControll& MatchScreen(Build& b, engine::GameObject& canvas, engine::GameObject& stage,
                                SampleScene& out) {
  engine::GameObject& panel = canvas.CreateChild("GamePlayUI");
  panel.SetActive(false);
  auto& driver = panel.AddComponent<UIGameplayControll>();
  driver.isAutoPlay = b.settings.isAutoPlay;
  driver.readSongData = ReadSongData::Ins;
  driver.assets = b.assets;
  driver.analytics = b.engine.GetSystem<engine::AnalyticsService>();
  driver.camController = CamController::Ins;
  driver.BGSpiteRenderer = out.background;
  if (b.assets != nullptr) {
    // The sprite's index follows this order, starting with sick at 0. With no asset database the
    // list stays empty.
    for (const char* rating : {"sick", "good", "bad", "shit"}) {
      driver.talkSprite.push_back(
          b.assets->LoadSprite(std::string("sprites/ratings/") + rating + ".sprite.json"));
    }
  }
  MatchLinksBuilder::Wire(driver, b.assets);
  // The override is installed only when the settings bring a chart. The lambda holds its own copy,
  // because it is called after the settings may be gone.
  if (const auto chart = b.settings.chart)
    driver.links.chartTextOverride = [chart] { return chart; };
  out.stage = MatchStageBuilder::Build(panel, driver, b.prefs, &stage);
  // The lanes are made by MatchStageBuilder, so their hit rate can be set only after it has
  // returned.
  for (ArrowAutoPlayControll* lane : out.stage.autoPlay) lane->hitRate = b.settings.autoPlayHitRate;
  MatchPanelsSettings panels;
  panels.appStore = b.settings.appStore;
  panels.analytics = driver.analytics;
  // Counts the catalog's own list, without the player's custom songs, and is worked out afresh on
  // each call.
  panels.songCount = [] {
    return LoadListSong::Ins != nullptr ? static_cast<int>(LoadListSong::Ins->listSongName.size())
                                        : 0;
  };
  MatchPanelsBuilder::Build(panel, driver, panels);
  driver.LoadingUI = &LoadingPanel(b, panel, out).GetGameObject();
  out.loading = driver.LoadingUI->GetComponent<UILoadingControll>();
  return driver;
}

// The index of `song` (an id, or an index written as digits) in the catalog's list for `mode`.
std::optional<int> CatalogIndex(const std::string& song, GameMode mode, int difficulty) {
  const LoadListSong* catalog = LoadListSong::Ins;
  if (catalog == nullptr) return std::nullopt;
  // Mix songs have a list of their own, so the same index means different songs in different
  // modes.
  const auto& ids =
      mode == GameMode::MixChar ? catalog->listSongMixModeName : catalog->listSongName;
  // Ids are tried before digits, so a song whose id happens to be "7" is found by that id and not
  // as index 7.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] == song) return static_cast<int>(i);
  }
  // A player's own song plays by its folder's id, in a normal match, and only with the chart
  // asked for; a broken one is not there to play (the catalog has logged why).
  if (mode == GameMode::Normal) {
    for (std::size_t k = 0; k < catalog->listCustomSong.size(); ++k) {
      const CustomSong& custom = catalog->listCustomSong[k];
      if (custom.id != song) continue;
      if (!custom.IsSound() || !custom.Offers(difficulty)) {
        // Only the missing chart is logged here, since a broken song has been reported already.
        // Either way the search ends, and the name is not tried as a number.
        if (custom.IsSound()) {
          LoadListSong::Ins->Log().Error("The song \"" + song + "\" has no chart of difficulty " +
                                         std::to_string(difficulty));
        }
        return std::nullopt;
      }
      // Custom songs are numbered on from the catalog's list: with 20 listed songs, the custom
      // song at k = 2 gets index 22.
      return static_cast<int>(ids.size() + k);
    }
  }
  int index = 0;
  const char* end = song.data() + song.size();
  const auto [ptr, ec] = std::from_chars(song.data(), end, index);
  // The whole text must be a number in range. "12" passes, "12a" fails because parsing stops
  // before the end, "-1" fails the sign test, and a number too large for an int sets ec. With 20
  // listed songs "20" is refused, so a custom song cannot be chosen by its index.
  if (ec == std::errc{} && ptr == end && index >= 0 && index < static_cast<int>(ids.size())) {
    return index;
  }
  return std::nullopt;
}

// The notice hangs on the canvas but its controller hangs on the services root, so the controller
// is active while the notice is hidden.
void NoAdsNotice(engine::GameObject& canvas, engine::GameObject& services) {
  engine::GameObject& panel =
      UiLayout::Panel(canvas, "NoAds", kOverlayColour, UiLayout::kScreenCentre);
  panel.SetActive(false);
  UiLayout::Label(panel, "Message", "No video is ready right now. Please try again later.",
                  {0.0f, 80.0f, 0.0f}, {1600.0f, 140.0f}, 56);
  panel.AddComponent<NoAds>().closeButton =
      &UiLayout::MakeButton(panel, "closeButton", "OK", {0.0f, -150.0f, 0.0f});
  services.CreateChild("GamePlayController").AddComponent<GamePlayController>().noAds = &panel;
}

}  // namespace

SampleScene SampleSceneBuilder::Build(engine::Engine& engine, const SampleSceneSettings& settings) {
  SampleScene out;
  auto* playerPrefs = engine.GetSystem<engine::PlayerPrefs>();
  auto* assets = engine.GetSystem<engine::AssetDatabase>();
  // The name needs its namespace: inside this member function, plain Build would find the function
  // and not the struct.
  game::Build b{engine, assets, playerPrefs != nullptr ? &playerPrefs->Store() : nullptr, settings};
  // A missing store or database is logged and the build goes on with null pointers, which the
  // helpers above check before they use assets.
  if (b.prefs == nullptr || assets == nullptr) {
    engine.Log().Error("SampleScene: the preference store or the asset database is missing");
  }

  // Services and the world wake first: the screens take their `Ins` at wake and start.
  engine::GameObject& services = engine.CreateObject("Services");
  // Held inactive so that the services do not wake one by one during the build.
  services.SetActive(false);
  BuildServices(b, services, out);
  engine::GameObject& world = engine.CreateObject("World");
  world.SetActive(false);
  BuildWorld(b, world, out);
  // Services go first, so their Ins pointers are set by the time the world's components wake.
  services.SetActive(true);
  world.SetActive(true);

  engine::GameObject& canvas = engine.CreateObject("Canvas");
  // Stays inactive until the last step, so no screen wakes before the router has all its screen
  // pointers.
  canvas.SetActive(false);
  canvas.AddComponent<engine::Canvas>();
  out.canvas = &canvas;
  auto& router = canvas.AddComponent<UIControll>();
  router.prefs = b.prefs;
  // An absent callback or a rate of zero or less falls back to 60, while a reported 144 is kept as
  // it is.
  const int refreshRate = settings.displayRefreshRate ? settings.displayRefreshRate() : 0;
  router.screenRefreshRate = refreshRate > 0 ? refreshRate : 60;
  // Reads as not loaded while there is no DataManager, so the router can ask at any time.
  router.isDataLoaded = [] {
    return DataManager::Ins != nullptr && DataManager::Ins->isDataLoaded;
  };
  router.checkNewDay = [] {
    return DataManager::Ins != nullptr && DataManager::Ins->CheckNewDay();
  };
  out.router = &router;

  // Takes out.profile, which BuildServices has filled in above.
  const MenuDeps menus{assets, b.prefs, out.profile, engine.GetSystem<engine::AnalyticsService>()};
  UIHomeControll& home = HomeScreenBuilder::Build(canvas, router, menus);
  home.appStore = settings.appStore;
  router.HomeUI = &home.GetGameObject();
  router.StoryModeUI = &StoryScreenBuilder::Build(canvas, menus).GetGameObject();
  router.FreeModeUI = &FreeScreenBuilder::Build(canvas, menus).GetGameObject();
  router.MixModeUI = &MixModeScreenBuilder::Build(canvas, b.prefs, assets).GetGameObject();
  router.PvPModeUI =
      &PvPScreenBuilder::Lobby(canvas, router, assets, engine.GetSystem<engine::AnalyticsService>(),
                               settings.drawCharacter)
           .GetGameObject();
  // Found by the name BuildWorld gives it and then dereferenced, so the two names must change
  // together.
  engine::GameObject* stage = world.Find("Stage");
  out.driver = &MatchScreen(b, canvas, *stage, out);
  router.GamePlayUI = &out.driver->GetGameObject();
  router.SettingUI =
      &SettingsPanelBuilder::Build(canvas, b.prefs, assets, settings.windowMode).GetGameObject();
  router.ShopUI =
      &ShopPanelBuilder::Build(canvas, out.profile, assets,
                               engine.GetSystem<engine::AnalyticsService>(), settings.drawCharacter)
           .GetGameObject();
  router.DailyRewardUI =
      &DailyRewardPanelBuilder::Build(canvas, out.profile, assets, router).GetGameObject();
  router.SpinUI = &LuckySpinPanelBuilder::Build(canvas, out.profile, assets,
                                                engine.GetSystem<engine::AnalyticsService>())
                       .GetGameObject();
  router.PvPRecordUI =
      &PvPScreenBuilder::Record(canvas, assets, settings.drawCharacter).GetGameObject();
  NoAdsNotice(canvas, services);

  // Added before the canvas is activated, so that StartMatchOnLaunch has its song, mode and
  // difficulty when it wakes.
  if (settings.startMatch) {
    // A chosen song is the first match: the first-launch path into song 0 does not apply.
    if (b.prefs != nullptr) b.prefs->SetInt(UILoadingControll::kFirstTimeKey, 1);
    router.matchAtLaunch = true;
    auto& start = canvas.AddComponent<StartMatchOnLaunch>();
    // Copied because the lambda outlives this call and the settings are only a reference.
    const StartMatch match = *settings.startMatch;
    // The song is looked up when the component asks, not now, and an empty result means there is
    // no such song to play.
    start.songIndex = [match] { return CatalogIndex(match.song, match.mode, match.difficulty); };
    start.onNoSong = settings.onNoSong;
    start.difficulty = match.difficulty;
    start.mode = match.mode;
  }
  // Wakes the router and the screens that are not hidden themselves; whatever they read at wake
  // must be set above this line.
  canvas.SetActive(true);
  return out;
}

}  // namespace game
