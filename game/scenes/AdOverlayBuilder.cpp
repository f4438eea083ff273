/*
 * Builds the advertisement canvas in code: two banner strips at the bottom and a full-screen ad
 * with its promotion, countdown and close button. Build is the entry; it makes the canvas once,
 * keeps it across scene loads and on later calls only collects the existing views. Banners and
 * FullScreenAd lay out the widgets through Picture and Bold, then give the views pointers to them,
 * to the ad systems and to callbacks that ask about the running game. All of it is wired while the
 * canvas is inactive, and the views are returned in AdOverlays.
 */
#include "scenes/AdOverlayBuilder.h"

#include <array>
#include <string>

#include "assets/AssetDatabase.h"
#include "audio/AudioGamePlay.h"
#include "audio/AudioManager.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "scenes/UiLayout.h"
#include "screens/UIControll.h"
#include "services/AdBannerView.h"
#include "services/AdOverlayView.h"
#include "services/AdPromo.h"
#include "services/HouseAdNetwork.h"
#include "services/HouseDisplayAds.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

constexpr engine::Color kInk{0.106f, 0.063f, 0.188f, 1.0f};  // the outlines' dark purple
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Build finds an earlier canvas by this name, so no other root object may use it.
constexpr const char* kRootName = "AdCanvas";

// Turns a short name into a sprite: "ads/rays" loads "sprites/ads/rays.sprite.json". Without an
// asset database it gives null, and the layout is still built, without pictures.
struct Art {
  engine::AssetDatabase* assets;
  std::shared_ptr<const engine::Sprite> operator()(const std::string& path) const {
    return assets != nullptr ? assets->LoadSprite("sprites/" + path + ".sprite.json") : nullptr;
  }
};

// Touches are off by default so that decoration does not cover what lies behind it; a picture that
// serves as a button must switch raycastTarget on again.
engine::Image& Picture(engine::GameObject& parent, std::string name, const Art& art,
                       const std::string& sprite, engine::Vec3 position, engine::Vec2 size,
                       engine::Color colour = kWhite) {
  engine::Image& image = UiLayout::Box(parent, std::move(name), colour, position, size);
  image.sprite = art(sprite);
  image.raycastTarget = false;
  return image;
}

// Light text gets a dark outline, judged by the red channel alone: the pink at 0.95 has one, kInk
// at 0.106 has none. Size 92 is outlined with 6, size 52 with 4. A colour that is light but low in
// red would get no outline.
engine::Text& Bold(engine::GameObject& parent, std::string name, std::string text,
                   engine::Vec3 position, engine::Vec2 size, int fontSize,
                   engine::Color colour = kWhite) {
  engine::Text& label =
      UiLayout::Label(parent, std::move(name), std::move(text), position, size, fontSize);
  label.color = colour;
  if (colour.r > 0.5f) {
    label.outlineColor = kInk;
    label.outlineWidth = fontSize >= 64 ? 6.0f : 4.0f;
  }
  return label;
}

// Every song of the shipped list but the tutorial, as a promotion.
std::vector<AdPromoSong> PromoSongs(engine::AssetDatabase* assets) {
  std::vector<AdPromoSong> songs;
  if (assets == nullptr) return songs;
  const auto settings = assets->LoadJson("settings/LoadListSong");
  if (!settings || !settings->is_object() || !settings->contains("listSongName")) return songs;
  for (const auto& id : (*settings)["listSongName"]) {
    // Entries that are not strings are skipped before the id is used in a path, and a song whose
    // record cannot be loaded is left out without stopping the rest.
    if (!id.is_string() || id.get<std::string>() == "Tutorial") continue;
    const auto record = assets->LoadJson("InUISongData/" + id.get<std::string>());
    if (!record || !record->is_object()) continue;
    const auto text = [&](const char* key) { return record->value(key, std::string()); };
    AdPromoSong song{text("nameSong"), text("nameRapper"), nullptr, nullptr};
    // The record's path goes to LoadSprite as it stands, unlike Art, which adds folder and
    // extension. An empty path leaves the picture null, and the song is still kept as long as it
    // has a title.
    const auto sprite = [&](const char* key) {
      const std::string path = text(key);
      return path.empty() ? nullptr : assets->LoadSprite(path);
    };
    song.banner = sprite("banner");
    song.portrait = sprite("portraitOpponentImage");
    if (!song.title.empty()) songs.push_back(std::move(song));
  }
  return songs;
}

// The full-screen advertisement: backdrop, promotion, countdown, progress and close button.
void FullScreenAd(engine::Engine& engine, engine::GameObject& canvas, const Art& art,
                  AdOverlays& out) {
  engine::GameObject& panel =
      UiLayout::Panel(canvas, "AdPanel", {0.17f, 0.09f, 0.31f, 1.0f}, UiLayout::kScreenCentre);
  // Hidden from the start, so that switching the canvas on at the end of Build does not show an
  // ad.
  panel.SetActive(false);
  auto& promo = panel.AddComponent<AdPromo>();
  promo.backdrop = panel.GetComponent<engine::Image>();
  promo.colours = {{0.85f, 0.36f, 0.15f, 1.0f},
                   {0.16f, 0.45f, 0.78f, 1.0f},
                   {0.55f, 0.2f, 0.62f, 1.0f},
                   {0.1f, 0.55f, 0.42f, 1.0f}};

  // The singer over a turning sunburst on the right, the song's card on the left.
  engine::Image& rays = Picture(panel, "Rays", art, "ads/rays", {470.0f, -10.0f, 0.0f},
                                {1500.0f, 1500.0f}, {1.0f, 1.0f, 1.0f, 0.14f});
  promo.rays = &rays.GetGameObject();
  promo.portrait =
      &Picture(panel, "Portrait", art, "portraits/dusty", {500.0f, -10.0f, 0.0f}, {640.0f, 640.0f});
  engine::Image& card = Picture(panel, "Card", art, "ads/card", {-400.0f, 40.0f, 0.0f},
                                {1000.0f, 600.0f}, {1.0f, 0.96f, 0.88f, 1.0f});
  engine::GameObject& cardObject = card.GetGameObject();
  Bold(cardObject, "New", "NEW SONG", {0.0f, 230.0f, 0.0f}, {600.0f, 70.0f}, 48,
       {0.95f, 0.3f, 0.45f, 1.0f});
  promo.banner = &Picture(cardObject, "Banner", art, "banners/5_2023_RoadTrip", {0.0f, 80.0f, 0.0f},
                          {700.0f, 210.0f});
  promo.headline = &Bold(cardObject, "Headline", "", {0.0f, -70.0f, 0.0f}, {940.0f, 110.0f}, 92);
  for (int lane = 0; lane < 4; ++lane) {
    // Gives -255, -85, 85 and 255: four arrows centred on the card, 170 apart, which leaves 40
    // between pictures 130 wide.
    const float x = -255.0f + 170.0f * static_cast<float>(lane);
    engine::Image& arrow = Picture(cardObject, "Arrow" + std::to_string(lane), art,
                                   "arrows/default/note_" + std::to_string(lane),
                                   {x, -210.0f, 0.0f}, {130.0f, 130.0f});
    promo.arrows.push_back(&arrow.GetGameObject());
  }
  promo.tagline = &Bold(panel, "Tagline", "", {-400.0f, -320.0f, 0.0f}, {1300.0f, 80.0f}, 46);

  // Top bar: the "AD" tag, the countdown, the close button.
  engine::Image& tag =
      Picture(panel, "AdTag", art, "ads/tag", {-840.0f, 470.0f, 0.0f}, {160.0f, 90.0f});
  Bold(tag.GetGameObject(), "Label", "AD", {}, {160.0f, 90.0f}, 52, kInk);
  engine::Image& pill =
      Picture(panel, "CountdownPill", art, "ads/pill", {0.0f, 470.0f, 0.0f}, {560.0f, 110.0f});
  // The view sits on the canvas and not on the panel, so hiding the panel does not switch the view
  // off with it. Build also looks for it there when the canvas already exists.
  auto& view = canvas.AddComponent<engine::AdOverlayView>();
  view.countdownPanel = &pill.GetGameObject();
  view.countdown = &Bold(pill.GetGameObject(), "Countdown", "", {}, {540.0f, 100.0f}, 52);
  engine::Image& closeFace =
      Picture(panel, "adCloseButton", art, "ads/close", {850.0f, 460.0f, 0.0f}, {130.0f, 130.0f});
  closeFace.raycastTarget = true;
  view.closeButton = &closeFace.GetGameObject().AddComponent<engine::Button>();

  // Bottom: how much of the video has played, and the consent note.
  engine::Image& track = Picture(panel, "ProgressTrack", art, "ui/slider_bg",
                                 {-120.0f, -455.0f, 0.0f}, {1500.0f, 44.0f});
  engine::Image& fill =
      Picture(track.GetGameObject(), "Fill", art, "ui/slider_fill", {}, {1500.0f, 44.0f});
  fill.type = engine::Image::Type::Filled;
  view.progress = &fill;
  view.progressBar = &track.GetGameObject();
  view.consent = &Bold(panel, "Consent", "", {760.0f, -455.0f, 0.0f}, {360.0f, 50.0f}, 30);

  // What an early close earns, said where the player looks next; it hands touches through.
  engine::Image& notice = Picture(canvas, "AdEarlyCloseNotice", art, "ui/panel",
                                  {960.0f, 300.0f, 0.0f}, {1150.0f, 190.0f});
  Bold(notice.GetGameObject(), "Message", "Video closed early: no reward", {}, {1100.0f, 120.0f},
       56);
  notice.GetGameObject().SetActive(false);

  view.mediation = engine.GetSystem<engine::HouseAdNetwork>();
  view.display = engine.GetSystem<engine::HouseDisplayAds>();
  view.panel = &panel;
  view.earlyCloseNotice = &notice.GetGameObject();
  // The references stay valid because view and promotion belong to the same canvas tree.
  view.onShown = [&promo](const engine::AdOverlay& ad) { promo.Play(ad); };
  view.onHidden = [&promo] { promo.Stop(); };

  auto* audio = engine.GetSystem<engine::AudioSystem>();
  auto* assets = art.assets;
  if (audio != nullptr && assets != nullptr) {
    // If the file is not found, the loop stays unset and the rest of the ad is built all the same.
    if (const auto file = assets->ResolveFile("sounds/promo.ogg"))
      promo.loop = audio->OpenTrack(*file);  // a long loop on one source: streamed
  }
  promo.sound = &panel.CreateChild("PromoSound").AddComponent<engine::AudioSource>();
  // The sources are looked up on each call and not stored now: this canvas outlives the scenes,
  // and the menu's and the song's audio objects may come and go in the meantime.
  promo.music = [] {
    std::vector<engine::AudioSource*> sources;
    if (const AudioManager* menu = AudioManager::Ins; menu != nullptr && !menu->audioSource.empty())
      sources.push_back(menu->audioSource[AudioManager::kMusic]);
    if (const AudioGamePlay* song = AudioGamePlay::Ins) {
      sources.push_back(song->audioBeast);
      sources.push_back(song->audioLyrics);
    }
    return sources;
  };
  // Follows the mute setting of the menu's music source, and counts as not muted when there is no
  // such source.
  promo.muted = [] {
    const AudioManager* menu = AudioManager::Ins;
    return menu != nullptr && !menu->audioSource.empty() &&
           menu->audioSource[AudioManager::kMusic] != nullptr &&
           menu->audioSource[AudioManager::kMusic]->Mute();
  };
  promo.songs = PromoSongs(assets);
  out.view = &view;
  out.promo = &promo;
}

// A strip at the bottom edge: our own little promotion with its "AD" tag.
engine::GameObject& Strip(engine::GameObject& parent, std::string name, const Art& art,
                          engine::Color colour, const std::string& text) {
  // Half the height as y puts the strip's lower edge at the bottom of the screen. Its children are
  // placed from its centre, so x runs from -960 to 960 and the tag at 870, 120 wide, ends at 930.
  constexpr float h = AdOverlayBuilder::kBannerHeight;
  engine::Image& strip =
      UiLayout::Box(parent, std::move(name), colour, {960.0f, h * 0.5f, 0.0f}, {1920.0f, h});
  strip.sprite = art("ads/strip");
  // A house banner leads nowhere: it hands its touches through, so the lane buttons just above
  // it keep their whole area.
  strip.raycastTarget = false;
  engine::GameObject& object = strip.GetGameObject();
  Picture(object, "Icon", art, "icons/dusty", {-860.0f, -4.0f, 0.0f}, {90.0f, 90.0f});
  Bold(object, "Text", text, {-40.0f, -4.0f, 0.0f}, {1400.0f, 80.0f}, 46);
  engine::Image& tag =
      Picture(object, "AdTag", art, "ads/tag", {870.0f, -4.0f, 0.0f}, {120.0f, 68.0f});
  Bold(tag.GetGameObject(), "Label", "AD", {}, {120.0f, 68.0f}, 38, kInk);
  object.SetActive(false);
  return object;
}

// Both strips lie in the same place and start hidden. The collapsible one also carries the larger
// card, which as its child disappears together with it.
void Banners(engine::Engine& engine, engine::GameObject& canvas, const Art& art, AdOverlays& out) {
  engine::GameObject& root = canvas.CreateChild("Banners");
  auto& banners = root.AddComponent<AdBannerView>();
  banners.mediation = engine.GetSystem<engine::HouseAdNetwork>();
  banners.standard = &Strip(root, "StandardBanner", art, {0.16f, 0.45f, 0.78f, 1.0f},
                            "Singback: new songs every week. Sing them free!");
  engine::GameObject& collapsible =
      Strip(root, "CollapsibleBanner", art, {0.85f, 0.36f, 0.15f, 1.0f},
            "Road Trip is here: battle Dusty Vance now!");
  // Expanded, the banner shows a larger card over its strip until it is folded down. The card
  // fills the band the home screen keeps free between its tiles (from 280 up) and the strip, so
  // every home button stays whole; over anything else it waits folded (AdBannerView).
  engine::Image& expanded = Picture(collapsible, "Expanded", art, "ads/card", {0.0f, 139.0f, 0.0f},
                                    {1100.0f, 156.0f}, {1.0f, 0.96f, 0.88f, 1.0f});
  // The card takes touches itself, so a tap on it does not reach what lies behind. Measured from
  // the strip's centre it spans 61 to 217, being 156 high around 139.
  expanded.raycastTarget = true;
  engine::GameObject& card = expanded.GetGameObject();
  Picture(card, "Banner", art, "banners/5_2023_RoadTrip", {-330.0f, 0.0f, 0.0f}, {400.0f, 120.0f});
  Bold(card, "Headline", "ROAD TRIP", {100.0f, 0.0f, 0.0f}, {400.0f, 80.0f}, 56);
  Picture(card, "Portrait", art, "portraits/dusty", {350.0f, 0.0f, 0.0f}, {130.0f, 130.0f});
  engine::Image& chevron = Picture(card, "bannerCollapseButton", art, "ads/chevron",
                                   {480.0f, 0.0f, 0.0f}, {120.0f, 120.0f});
  chevron.raycastTarget = true;
  banners.collapseButton = &chevron.GetGameObject().AddComponent<engine::Button>();
  // Evaluated when called, so it follows the screen then in front; with no UIControll there is no
  // room.
  banners.roomForExpanded = [] {
    return UIControll::Ins != nullptr && UIControll::Ins->HomeInFront();
  };
  banners.collapsible = &collapsible;
  banners.expanded = &card;
  out.banners = &banners;
}

}  // namespace

// Safe to repeat: a second call builds nothing and gathers the views from the existing canvas. The
// child names looked up here must match those given in FullScreenAd and Banners; a child that is
// not found leaves its field as AdOverlays set it.
AdOverlays AdOverlayBuilder::Build(engine::Engine& engine) {
  AdOverlays out;
  if (engine::GameObject* existing = engine.Find(kRootName)) {
    out.view = existing->GetComponent<engine::AdOverlayView>();
    if (engine::GameObject* panel = existing->Find("AdPanel"))
      out.promo = panel->GetComponent<AdPromo>();
    if (engine::GameObject* banners = existing->Find("Banners"))
      out.banners = banners->GetComponent<AdBannerView>();
    return out;
  }
  const Art art{engine.GetSystem<engine::AssetDatabase>()};
  engine::GameObject& canvas = engine.CreateObject(kRootName);
  // Inactive while it is being filled, so that its components are switched on only after their
  // pointers and callbacks are set.
  canvas.SetActive(false);
  canvas.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  // The banners lie under the full-screen ad, which covers everything.
  Banners(engine, canvas, art, out);
  FullScreenAd(engine, canvas, art, out);
  // Keeps the canvas through scene changes, which is why Build has to look for an existing one
  // first.
  engine.DontDestroyOnLoad(canvas);
  canvas.SetActive(true);
  return out;
}

}  // namespace game
