/*
 * Assembles the song selection panel: a hidden root that carries the controller, the fixed
 * decoration, an empty list object and a cover on top. No card is made up front; Build gives the
 * controller a factory that makes one from a parent and an index. The factory stores the address
 * of each changeable widget in the card's component, so pictures, texts and visibility can be
 * changed later without searching the hierarchy by name.
 */
#include "scenes/MixModeScreenBuilder.h"

#include <string>

#include "core/GameObject.h"
#include "scenes/RewardOverlay.h"
#include "scenes/UiLayout.h"
#include "screens/UIMixModeControll.h"
#include "screens/UISongItemMixModeControl.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

// With centres 880 apart, cards 820 wide leave a gap of 60 between neighbours.
constexpr engine::Vec2 kCardSize{820.0f, 742.0f};
constexpr float kCardGap = 880.0f;  // between card centres
constexpr float kCardY = -20.0f;    // clear of the title above and the banner strip below
// The x shared by the banner, title, score, arrows and play button, so they line up; the board and
// the lock sit left of centre at -215.
constexpr float kRightColumn = 165.0f;

// Makes a white image with no sprite yet. It ignores touches so that it cannot block the card's
// buttons.
engine::Image& SongPicture(engine::GameObject& card, const char* name, engine::Vec3 position,
                           engine::Vec2 size) {
  engine::Image& image = UiLayout::Box(card, name, engine::Color::White(), position, size);
  image.raycastTarget = false;
  return image;
}

UISongItemMixModeControl& Item(engine::GameObject& list, int index, engine::PreferenceStore* prefs,
                               engine::AssetDatabase* assets) {
  const std::string n = std::to_string(index);
  // Only the parity of the index picks the side: even cards get (0 - 0.5) * 880 = -440 and odd
  // ones 440, so index 2 gets the same x as index 0.
  const float x = (static_cast<float>(index % 2) - 0.5f) * kCardGap;
  engine::GameObject& card = RewardOverlay::Picture(list, "ItemMixMode." + n, assets, "mix_card",
                                                    {x, 0.0f, 0.0f}, kCardSize)
                                 .GetGameObject();
  auto& item = card.AddComponent<UISongItemMixModeControl>();
  item.prefs = prefs;
  // The order counts for code that picks a face by position: the video face is first, the plain
  // play face second. The button below starts with the second.
  item.PlaybtnSprite = {RewardOverlay::UiSprite(assets, "button_video"),
                        RewardOverlay::UiSprite(assets, "mix_play")};

  // The song's own pictures, set by the list at each refresh.
  item.Board = &SongPicture(card, "Board", {-215.0f, 20.0f, 0.0f}, {320.0f, 396.0f});
  item.Banner = &SongPicture(card, "Banner", {kRightColumn, 262.0f, 0.0f}, {440.0f, 132.0f});
  item.NameSong = &RewardOverlay::InkLabel(card, "NameSong", "", {kRightColumn, 140.0f, 0.0f},
                                           {450.0f, 100.0f}, 38);
  RewardOverlay::Picture(card, "ScoreBadge", assets, "mix_score", {kRightColumn, 50.0f, 0.0f},
                         {320.0f, 68.0f});
  item.Score = &RewardOverlay::InkLabel(card, "Score", "0", {kRightColumn + 24.0f, 50.0f, 0.0f},
                                        {240.0f, 60.0f}, 42);

  // The locked and unlocked groups use the same row at y -70, the hint in one and the difficulty
  // arrows in the other, so they are meant to be shown in turn.
  engine::GameObject& locked = card.CreateChild("firstObject");
  RewardOverlay::Picture(locked, "Lock", assets, "mix_lock", {-215.0f, 20.0f, 0.0f},
                         {170.0f, 196.0f});
  RewardOverlay::InkLabel(locked, "Hint", "Unlock it with a video!", {kRightColumn, -70.0f, 0.0f},
                          {450.0f, 80.0f}, 38);
  item.firstObject = &locked;

  engine::GameObject& unlocked = card.CreateChild("secondObject");
  item.LeftDifBtn =
      &RewardOverlay::PictureButton(unlocked, "LeftDifBtn." + n, assets, "mix_left", "",
                                    {kRightColumn - 160.0f, -70.0f, 0.0f}, {128.0f, 128.0f});
  item.Diftext = &RewardOverlay::InkLabel(unlocked, "Diftext", "", {kRightColumn, -70.0f, 0.0f},
                                          {200.0f, 80.0f}, 36);
  item.RightDifBtn =
      &RewardOverlay::PictureButton(unlocked, "RightDifBtn." + n, assets, "mix_right", "",
                                    {kRightColumn + 160.0f, -70.0f, 0.0f}, {128.0f, 128.0f});
  // A new card starts out locked; showing this group and hiding the other one is what presents it
  // as unlocked.
  unlocked.SetActive(false);
  item.secondObject = &unlocked;

  // Attached to the card and not to either group, so it stays visible in both states.
  item.PlayBtn = &RewardOverlay::PictureButton(card, "PlayBtn." + n, assets, "mix_play", "PLAY",
                                               {kRightColumn, -236.0f, 0.0f}, {400.0f, 134.0f});
  item.PlaybtnImg = item.PlayBtn->GetGameObject().GetComponent<engine::Image>();
  return item;
}

}  // namespace

UIMixModeControll& MixModeScreenBuilder::Build(engine::GameObject& canvas,
                                               engine::PreferenceStore* prefs,
                                               engine::AssetDatabase* assets) {
  engine::GameObject& panel =
      UiLayout::Panel(canvas, "MixModeUI", engine::Color::White(), UiLayout::kScreenCentre);
  // Hidden before the controller is attached, so its fields are filled before the screen can be
  // seen.
  panel.SetActive(false);
  panel.GetComponent<engine::Image>()->sprite = RewardOverlay::UiSprite(assets, "mix_background");
  auto& mix = panel.AddComponent<UIMixModeControll>();
  mix.prefs = prefs;
  mix.assets = assets;

  RewardOverlay::Picture(panel, "Title", assets, "mix_title", {0.0f, 448.0f, 0.0f},
                         {760.0f, 144.0f});
  RewardOverlay::InkLabel(panel, "TitleText", "MIX MODE", {0.0f, 452.0f, 0.0f}, {600.0f, 110.0f},
                          76);
  // The handler keeps a reference to the controller, which sits on the panel that also holds this
  // button.
  RewardOverlay::PictureButton(panel, "backButton", assets, "mix_back", "", {-840.0f, 448.0f, 0.0f},
                               {140.0f, 140.0f})
      .onClick.AddListener([&mix] { mix.Back(); });

  engine::GameObject& list = panel.CreateChild("SongListParent");
  list.localPosition = {0.0f, kCardY, 0.0f};
  mix.SongListParent = &list;
  // The factory outlives this call and captures both pointers as they are, so the preferences and
  // the database must stay alive as long as the controller can ask for cards.
  mix.ItemMixModePrefabs = [prefs, assets](engine::GameObject& parent,
                                           int index) -> UISongItemMixModeControl& {
    return Item(parent, index, prefs, assets);
  };

  // Last, so the cover lies over everything it fades.
  engine::GameObject& cover = UiLayout::Panel(panel, "blackPanel", engine::Color::Black());
  cover.SetActive(false);
  mix.blackPanel = &cover;
  return mix;
}

}  // namespace game
