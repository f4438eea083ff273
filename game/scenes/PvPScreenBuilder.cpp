/*
 * Builds the two PvP panels: the lobby, whose three groups stand for waiting, searching and the
 * announced match, and the record page. In both, the controller component is added first, and the
 * helpers then store the address of each widget it needs in its fields. The lobby reaches the rest
 * of the program through callbacks that capture the router, which therefore has to outlive it.
 * Both panels get character skeletons from the same kind of loader, which gives null when there is
 * nothing to show.
 */
#include "scenes/PvPScreenBuilder.h"

#include <memory>
#include <string>

#include "assets/AssetDatabase.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "profile/AnimSkinData.h"
#include "profile/CountUpTimerControll.h"
#include "pvp/HorizontalSpinControll.h"
#include "pvp/HorizontalSpinItemControll.h"
#include "pvp/UIPvPModeControll.h"
#include "pvp/UIRecordPvPControll.h"
#include "scenes/ProfileSkins.h"
#include "scenes/RewardOverlay.h"
#include "scenes/UiLayout.h"
#include "screens/UIControll.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonDataAsset.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {

namespace {

// Skeleton units to canvas pixels for a preview: a character stands about 420 pixels tall.
constexpr float kPreviewScale = 120.0f;
// Portraits are 220 wide, so neighbouring slots leave 30 between them.
constexpr float kSlotSpacing = 250.0f;
// Shared by the wheel, the radar and the burst, which keeps the three concentric; change it here
// and not in one of them.
constexpr float kWheelY = 90.0f;
constexpr engine::Vec2 kPortraitSize{220.0f, 220.0f};
constexpr int kNameLimit = 16;

using SkinAnim = std::function<std::shared_ptr<engine::SkeletonDataAsset>(const AnimSkinData&)>;

// Makes the callback that turns a skin record into a skeleton. It holds the engine by reference
// and the database by pointer, so both must outlive the controller that keeps it. No result is
// cached here: each call goes through ProfileSkins again.
SkinAnim SkinLoader(engine::Engine& engine, engine::AssetDatabase* assets) {
  return
      [&engine, assets](const AnimSkinData& record) -> std::shared_ptr<engine::SkeletonDataAsset> {
        // Null stands for a missing database as well as a skeleton that was not found, so callers
        // have a single case to handle.
        if (assets == nullptr) return nullptr;
        auto skin = ProfileSkins::Character(record, *assets, engine.Log());
        return skin ? skin->SkinAnimAsset : nullptr;
      };
}

// A character standing on its disc; `mirror` turns it to face left.
engine::SkeletonAnimation& Preview(engine::GameObject& parent, const std::string& name,
                                   engine::AssetDatabase* assets, const std::string& disc,
                                   engine::Vec3 feet, bool mirror,
                                   const PvPScreenBuilder::DrawCharacter& draw) {
  // The disc is made before the character so that the character, as the later sibling, is drawn
  // over it.
  RewardOverlay::Picture(parent, name + "Disc", assets, disc, feet, {460.0f, 130.0f});
  engine::GameObject& object = parent.CreateChild(name);
  // The disc is centred on the given point, and the character's origin is raised 20 pixels above
  // that centre.
  object.localPosition = feet + engine::Vec3{0.0f, 20.0f, 0.0f};
  object.localScale = {kPreviewScale, kPreviewScale, 1.0f};
  auto& preview = object.AddComponent<engine::SkeletonAnimation>();
  // The flip is applied inside the skeleton, so the object's own scale stays positive and is the
  // same for both directions.
  if (mirror) preview.SetScaleX(-1.0f);
  // The callback is optional. It runs last, when the object already has its place, scale and
  // SkeletonAnimation, so it can rely on all three.
  if (draw) draw(object);
  return preview;
}

// Makes a name plate and returns its label, the part that changes. The label is a child of the
// plate and is placed relative to it, so both move together.
engine::Text& Plate(engine::GameObject& parent, const std::string& name,
                    engine::AssetDatabase* assets, const std::string& stem, engine::Vec3 at) {
  engine::Image& plate =
      RewardOverlay::Picture(parent, name + "Plate", assets, stem, at, {640.0f, 145.0f});
  return RewardOverlay::InkLabel(plate.GetGameObject(), name, "", {0.0f, 6.0f, 0.0f},
                                 {580.0f, 100.0f}, 60);
}

// Fills the group that is visible when the lobby opens. The buttons are only handed over through
// the lobby's fields; no click handlers are attached here.
void IdleLobby(engine::GameObject& group, UIPvPModeControll& lobby, engine::AssetDatabase* assets,
               const PvPScreenBuilder::DrawCharacter& draw) {
  RewardOverlay::InkLabel(group, "Title", "PVP BATTLE", {0.0f, 440.0f, 0.0f}, {900.0f, 130.0f}, 96);
  lobby.backButton =
      &RewardOverlay::PictureButton(group, "backButton", assets, "button_spin", "BACK",
                                    {-770.0f, 440.0f, 0.0f}, {300.0f, 130.0f});

  // The name the opponents see, typed into its plate; the pencil starts the typing too.
  engine::Image& plate = RewardOverlay::Picture(group, "userNameBox", assets, "pvp_plate_player",
                                                {-460.0f, 250.0f, 0.0f}, {640.0f, 145.0f});
  // The input field sits on the plate, so the plate itself has to receive touches; a tap beside
  // the letters then counts as well.
  plate.raycastTarget = true;
  engine::Text& typed = RewardOverlay::InkLabel(plate.GetGameObject(), "Text", "",
                                                {0.0f, 6.0f, 0.0f}, {560.0f, 100.0f}, 60);
  auto& box = plate.GetGameObject().AddComponent<engine::InputField>();
  // The typed name is displayed in the label made above, which is why that label has to exist
  // first.
  box.textComponent = &typed;
  box.characterLimit = kNameLimit;
  lobby.userNameBox = &box;
  lobby.editButton = &RewardOverlay::PictureButton(group, "editButton", assets, "pvp_edit", "",
                                                   {-60.0f, 250.0f, 0.0f}, {130.0f, 130.0f});
  RewardOverlay::InkLabel(group, "NameHint", "Your battle name", {-460.0f, 360.0f, 0.0f},
                          {640.0f, 60.0f}, 40);
  // Uses the x of the name plate, -460, so the character stands right below its name.
  lobby.startUserDemo = &Preview(group, "startUserDemo", assets, "pvp_disc_player",
                                 {-460.0f, -330.0f, 0.0f}, false, draw);

  lobby.recordButton =
      &RewardOverlay::PictureButton(group, "recordButton", assets, "pvp_plate_player", "RECORD",
                                    {500.0f, 230.0f, 0.0f}, {420.0f, 140.0f});
  lobby.skinButton =
      &RewardOverlay::PictureButton(group, "skinButton", assets, "button_claim", "SKINS",
                                    {500.0f, 60.0f, 0.0f}, {420.0f, 140.0f});
  // The built-in caption is left empty and a label is added separately, which gives the text its
  // own size and an offset of 40 to the right.
  engine::Button& battle =
      RewardOverlay::PictureButton(group, "battleButton", assets, "pvp_button_battle", "",
                                   {500.0f, -190.0f, 0.0f}, {520.0f, 170.0f});
  RewardOverlay::InkLabel(battle.GetGameObject(), "Label", "BATTLE!", {40.0f, 8.0f, 0.0f},
                          {400.0f, 120.0f}, 76);
  lobby.battleButton = &battle;
}

// Builds the row of portraits used while searching. The component receives two lists, the slots
// and the portraits, with one more slot than there are portraits.
HorizontalSpinControll& Wheel(engine::GameObject& group, engine::AssetDatabase* assets) {
  engine::GameObject& wheelObject = group.CreateChild("spinControll");
  wheelObject.localPosition = {0.0f, kWheelY, 0.0f};
  auto& wheel = wheelObject.AddComponent<HorizontalSpinControll>();
  wheel.assets = assets;
  const int n = PvPScreenBuilder::kWheelItems;
  // Slot n - 1 is the middle of the wheel's window, marked with the gold ring; slot n, the entry
  // on the right, sits past the window's edge.
  const float left = -kSlotSpacing * static_cast<float>(n - 1) / 2.0f;
  // The first n slots are centred on the wheel's origin and the extra one continues the row to the
  // right. With n = 5, left is -250 * 4 / 2 = -500, so the slots lie at -500, -250, 0, 250 and
  // 500, and the extra one at 750.
  for (int k = 0; k <= n; ++k) {
    engine::GameObject& slot = wheelObject.CreateChild("movePos." + std::to_string(k));
    slot.localPosition = {left + kSlotSpacing * static_cast<float>(k), 0.0f, 0.0f};
    wheel.movePos.push_back(&slot);
  }
  // All portraits are created at the wheel's origin, on top of one another; their places in the
  // row come from the slots.
  for (int i = 0; i < n; ++i) {
    engine::Image& frame = RewardOverlay::Picture(wheelObject, "spinItem." + std::to_string(i),
                                                  assets, "pvp_portrait_frame", {}, kPortraitSize);
    auto& item = frame.GetGameObject().AddComponent<HorizontalSpinItemControll>();
    // The icon begins with the frame's art. The item keeps the icon and the frame's rectangle
    // separately, so the picture can change while the whole tile moves.
    item.icon = &RewardOverlay::Picture(frame.GetGameObject(), "icon", assets, "pvp_portrait_frame",
                                        {0.0f, -4.0f, 0.0f}, {180.0f, 180.0f});
    item.rectTrans = frame.GetGameObject().GetComponent<engine::RectTransform>();
    wheel.spinItem.push_back(&item);
  }
  // Added after the portraits so that the ring is drawn over them. It stays at the wheel's origin
  // and does not travel with any portrait.
  RewardOverlay::Picture(wheelObject, "Focus", assets, "pvp_portrait_focus", {}, {280.0f, 280.0f});
  return wheel;
}

// Fills the searching group. The order of creation sets the layers, from the radar at the back to
// the timer and the cancel button in front.
void Search(engine::GameObject& group, UIPvPModeControll& lobby, engine::AssetDatabase* assets) {
  RewardOverlay::InkLabel(group, "Title", "FINDING AN OPPONENT", {0.0f, 420.0f, 0.0f},
                          {1400.0f, 120.0f}, 84);
  RewardOverlay::Picture(group, "Radar", assets, "pvp_search_ring", {0.0f, kWheelY, 0.0f},
                         {560.0f, 560.0f});
  // Created ahead of the wheel so that the burst lies behind the portraits. The message added to
  // this group later is also behind them, but at y -190 it is clear of the wheel, whose ring ends
  // at 90 - 140 = -50.
  engine::GameObject& effect = group.CreateChild("matchFoundEffect");
  RewardOverlay::Picture(effect, "Burst", assets, "pvp_found_burst", {0.0f, kWheelY, 0.0f},
                         {760.0f, 760.0f});
  lobby.matchFoundEffect = &effect;
  lobby.spinControll = &Wheel(group, assets);
  RewardOverlay::InkLabel(effect, "Found", "OPPONENT FOUND!", {0.0f, -190.0f, 0.0f},
                          {1200.0f, 110.0f}, 80)
      .color = {1.0f, 0.86f, 0.25f, 1.0f};
  // Burst and message share this parent, so activating it alone brings up both.
  effect.SetActive(false);

  engine::GameObject& counter = group.CreateChild("countUpTimer");
  // The same spot as the found message, so the two would overlap if they were shown together.
  counter.localPosition = {0.0f, -190.0f, 0.0f};
  auto& timer = counter.AddComponent<CountUpTimerControll>();
  timer.countText = &RewardOverlay::InkLabel(counter, "Count", "00:00", {}, {400.0f, 100.0f}, 72);
  lobby.countUpTimer = &timer;
  lobby.cancelButton =
      &RewardOverlay::PictureButton(group, "cancelButton", assets, "button_spin", "CANCEL",
                                    {0.0f, -330.0f, 0.0f}, {420.0f, 140.0f});
}

// Fills the group that presents the two sides, laid out symmetrically: the player at x -560, the
// opponent at 560, and the versus sign and song between them.
void Announcement(engine::GameObject& group, UIPvPModeControll& lobby,
                  engine::AssetDatabase* assets, const PvPScreenBuilder::DrawCharacter& draw) {
  lobby.userDemo =
      &Preview(group, "userDemo", assets, "pvp_disc_player", {-560.0f, -330.0f, 0.0f}, false, draw);
  // Mirrored, unlike the other previews, so that the opponent on the right faces the player on the
  // left.
  lobby.enemyDemo =
      &Preview(group, "enemyDemo", assets, "pvp_disc_enemy", {560.0f, -330.0f, 0.0f}, true, draw);
  lobby.userNameText =
      &Plate(group, "userNameText", assets, "pvp_plate_player", {-560.0f, 380.0f, 0.0f});
  lobby.enemyNameText =
      &Plate(group, "enemyNameText", assets, "pvp_plate_enemy", {560.0f, 380.0f, 0.0f});
  RewardOverlay::Picture(group, "Versus", assets, "pvp_versus", {0.0f, 160.0f, 0.0f},
                         {380.0f, 320.0f});
  // The song name and difficulty start empty, like the two name plates, and get their texts
  // through the lobby's fields.
  lobby.songNameText = &RewardOverlay::InkLabel(group, "songNameText", "", {0.0f, -80.0f, 0.0f},
                                                {700.0f, 100.0f}, 68);
  lobby.songDiffLevelText = &RewardOverlay::InkLabel(group, "songDiffLevelText", "",
                                                     {0.0f, -170.0f, 0.0f}, {500.0f, 80.0f}, 54);
  lobby.songDiffLevelText->color = {1.0f, 0.86f, 0.25f, 1.0f};
}

}  // namespace

UIPvPModeControll& PvPScreenBuilder::Lobby(engine::GameObject& canvas, UIControll& router,
                                           engine::AssetDatabase* assets,
                                           engine::AnalyticsService* analytics,
                                           const DrawCharacter& drawCharacter) {
  engine::GameObject& panel =
      UiLayout::Panel(canvas, "PvPModeUI", engine::Color::White(), UiLayout::kScreenCentre);
  // Hidden at once, so the fields and callbacks below are in place before the lobby can be seen.
  panel.SetActive(false);
  panel.GetComponent<engine::Image>()->sprite = RewardOverlay::UiSprite(assets, "pvp_backdrop");
  auto& lobby = panel.AddComponent<UIPvPModeControll>();
  lobby.analytics = analytics;
  lobby.skinAnim = SkinLoader(canvas.GetEngine(), assets);
  // All three groups must exist before the helpers run, since each helper is handed one by
  // dereferencing its pointer.
  lobby.startGroup = &panel.CreateChild("startGroup");
  lobby.matchingGroup = &panel.CreateChild("matchingGroup");
  lobby.endMatchingGroup = &panel.CreateChild("endMatchingGroup");
  IdleLobby(*lobby.startGroup, lobby, assets, drawCharacter);
  Search(*lobby.matchingGroup, lobby, assets);
  Announcement(*lobby.endMatchingGroup, lobby, assets, drawCharacter);
  // Leaves the start group as the only active one, so the lobby opens in its waiting state.
  lobby.matchingGroup->SetActive(false);
  lobby.endMatchingGroup->SetActive(false);

  lobby.activeHomeUI = [&router](bool reload) { router.ActiveHomeUI(reload); };
  lobby.activePvPRecordUI = [&router] { router.ActivePvPRecordUI(); };
  lobby.activeSkinShopUI = [&router] { router.ActiveSkinShopUI(); };
  // Only stores the choice in the router, with freeDiff fixed at 1 and story mode off. It neither
  // changes the game mode nor opens the match screen; the next two callbacks do that.
  lobby.chooseSong = [&router](int songIndex) {
    router.currentSongIndex = songIndex;
    router.freeDiff = 1;
    router.isStoryMode = false;
  };
  // Song and mode are state held by the router, so both should be set before activeGamePlayUI
  // opens the match screen.
  lobby.setPvPMode = [&router] { router.CurGameMode = GameMode::PvP; };
  lobby.activeGamePlayUI = [&router] { router.ActiveGamePlayUI(); };
  return lobby;
}

UIRecordPvPControll& PvPScreenBuilder::Record(engine::GameObject& canvas,
                                              engine::AssetDatabase* assets,
                                              const DrawCharacter& drawCharacter) {
  // The shared frame supplies the panel and its title, so only the contents are added here.
  engine::GameObject& panel = RewardOverlay::Frame(canvas, "PvPRecordUI", "PVP RECORD", assets);
  auto& record = panel.AddComponent<UIRecordPvPControll>();
  record.skinAnim = SkinLoader(canvas.GetEngine(), assets);
  record.demoAnim = &Preview(panel, "demoAnim", assets, "pvp_disc_player", {-560.0f, -300.0f, 0.0f},
                             false, drawCharacter);
  record.userNameText =
      &Plate(panel, "userNameText", assets, "pvp_plate_player", {-560.0f, 280.0f, 0.0f});
  // Each row ties a tile's looks to the address of the field that will point at its number, which
  // lets one loop build all three. The x values are 360 apart and the tiles 340 wide, leaving 20
  // between them.
  const struct {
    const char* name;
    const char* caption;
    const char* tile;
    float x;
    engine::Text** field;
  } tiles[] = {
      {"totalNumText", "PLAYED", "pvp_tile_total", 40.0f, &record.totalNumText},
      {"winNumText", "WON", "pvp_tile_win", 400.0f, &record.winNumText},
      {"loseNumText", "LOST", "pvp_tile_lose", 760.0f, &record.loseNumText},
  };
  for (const auto& t : tiles) {
    engine::Image& tile = RewardOverlay::Picture(panel, std::string(t.name) + "Tile", assets,
                                                 t.tile, {t.x, 60.0f, 0.0f}, {340.0f, 260.0f});
    // Caption and number are placed relative to the tile's centre, 76 above and 38 below it, so
    // moving a tile needs only a new x in its row.
    RewardOverlay::InkLabel(tile.GetGameObject(), "Caption", t.caption, {0.0f, 76.0f, 0.0f},
                            {300.0f, 60.0f}, 46);
    *t.field = &RewardOverlay::InkLabel(tile.GetGameObject(), t.name, "0", {0.0f, -38.0f, 0.0f},
                                        {280.0f, 120.0f}, 96);
  }
  // Placed at x 400, the centre of the middle tile, so the hint is centred under the row.
  RewardOverlay::InkLabel(panel, "Hint", "Every battle you start counts as played",
                          {400.0f, -200.0f, 0.0f}, {1100.0f, 60.0f}, 40);
  // Handed over without a click handler, as with the lobby's buttons.
  record.closeButton = &RewardOverlay::PictureButton(panel, "closeButton", assets, "button_close",
                                                     "", {800.0f, 420.0f, 0.0f}, {130.0f, 130.0f});
  return record;
}

}  // namespace game
