/*
 * Builds the playing field: four lane buttons, the note pools, the wall below the buttons, the
 * turn area above them and the score displays. Build creates the objects, records them in a
 * MatchStage and copies the same pointers into the driver, using the lane number as the index
 * throughout. Notes and popups are not made here; the pools keep functions that call BuildNote and
 * BuildPopup for each object later. The field is switched off at the end, while the displays hang
 * on the panel itself and do not follow it. Notes are laid out in their own small units, which
 * kNoteScale turns into world units and the NoteWorld scale into interface pixels.
 */
#include "scenes/MatchStageBuilder.h"

#include <memory>
#include <string>

#include "assets/Sprite.h"
#include "core/GameObject.h"
#include "match/ArrowAutoPlayControll.h"
#include "match/ArrowButtonControll.h"
#include "match/ButtonAnimator.h"
#include "match/CheckMixCharControll.h"
#include "match/GameplayArrowControll.h"
#include "match/GameplayTextControll.h"
#include "match/LaneKeysControll.h"
#include "match/LaneLayout.h"
#include "match/ObjectPooler.h"
#include "match/ParticleBurst.h"
#include "match/UIGameplayControll.h"
#include "physics2d/BoxCollider2D.h"
#include "profile/Constants.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace game {

namespace {

// A note's own units: at this scale a hold line's end collider (0.685 units per millisecond)
// reaches the button as its hold ends at chart speed 1.
constexpr float kNoteScale = 0.01f / 0.685f;
// In world units a head is 50 × 0.01 / 0.685, about 0.73 across.
constexpr float kHeadSize = 50.0f;   // note units, about 95 interface pixels
// For a 500 ms hold the line is 5 units long and 5 × 68.5 = 342.5 note units, which matches the
// end collider at 500 × 0.685. In world units that is 5, or 0.01 per millisecond.
constexpr float kLineScale = 68.5f;  // turns the drawn line's 0.01 per ms into 0.685

// Adds the RectTransform before the image, so callers can fetch it from the object afterwards, as
// BuildNote does for the line. Pass false for decoration, or it will take touches meant for what
// is under it.
engine::Image& AddImage(engine::GameObject& object, engine::Vec2 size, bool catchesTouches) {
  object.AddComponent<engine::RectTransform>().size = size;
  auto& image = object.AddComponent<engine::Image>();
  image.raycastTarget = catchesTouches;
  return image;
}

engine::Text& AddText(engine::GameObject& parent, const char* name, engine::Vec3 at,
                      engine::Vec2 size) {
  engine::GameObject& object = parent.CreateChild(name);
  object.localPosition = at;
  object.AddComponent<engine::RectTransform>().size = size;
  auto& text = object.AddComponent<engine::Text>();
  text.raycastTarget = false;
  // Read over bright skies and dark stages alike.
  text.outlineColor = {0.08f, 0.06f, 0.14f, 1.0f};
  text.outlineWidth = 3.0f;
  return text;
}

// A score line of the match's heads-up display, centred in its box.
engine::Text& AddHudText(engine::GameObject& parent, const char* name, engine::Vec3 at,
                         engine::Vec2 size) {
  engine::Text& text = AddText(parent, name, at, size);
  text.fontSize = 36;
  text.alignment = engine::TextAlignment::MiddleCenter;
  return text;
}

// A trigger reports contact without blocking. The field's areas are triggers, while the note's own
// boxes are not.
engine::BoxCollider2D& AddBox(engine::GameObject& object, engine::Vec2 size, bool trigger) {
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

// Both displays use this bar at the same place, 660 to 1260 across, and differ only in the
// maximum.
engine::Slider& AddBar(engine::GameObject& overlay, const char* name, float max) {
  constexpr engine::Vec2 kBarSize{600.0f, 30.0f};
  engine::GameObject& object = overlay.CreateChild(name);
  object.localPosition = {960.0f, 1000.0f, 0.0f};
  object.AddComponent<engine::RectTransform>().size = kBarSize;
  // The bar's value is the opponent's lead: the opponent's colour fills in from the left over the
  // player's as the opponent gains.
  AddImage(object.CreateChild("Player"), kBarSize, false).color = {0.25f, 0.85f, 0.45f, 1.0f};
  engine::Image& lead = AddImage(object.CreateChild("OpponentLead"), kBarSize, false);
  lead.color = {0.9f, 0.2f, 0.3f, 1.0f};
  lead.type = engine::Image::Type::Filled;
  lead.fillMethod = engine::FillMethod::Horizontal;
  auto& bar = object.AddComponent<engine::Slider>();
  // The bar only displays the score, so players cannot drag it.
  bar.interactable = false;
  bar.fillImage = &lead;
  bar.SetRange(0.0f, max);
  // Starts at the middle of the range, so neither side leads.
  bar.SetValue(max / 2.0f);
  return bar;
}

// Portraits are centred at x 630 and 1290, on the bar's ends: at 120 wide each covers the last 30
// units of the 600 wide bar.
engine::Image& AddIcon(engine::GameObject& overlay, const char* name, float x) {
  engine::GameObject& object = overlay.CreateChild(name);
  object.localPosition = {x, 1000.0f, 0.0f};
  return AddImage(object, {120.0f, 120.0f}, false);
}

}  // namespace

MatchStage MatchStageBuilder::Build(engine::GameObject& panel, UIGameplayControll& driver,
                                    engine::PreferenceStore* prefs, engine::GameObject* stageRoot) {
  MatchStage stage;
  engine::GameObject& field = panel.CreateChild("GamePlayParent");
  stage.playField = &field;

  // With no stage given, the talk position goes under the match panel, so stage.talkPos is set
  // either way.
  engine::GameObject& anchorParent = stageRoot != nullptr ? *stageRoot : panel;
  stage.talkPos = &anchorParent.CreateChild("TalkPos");

  // The notes' space: world units of the match, drawn over the interface.
  engine::GameObject& world = field.CreateChild("NoteWorld");
  world.localScale = {kPixelsPerWorldUnit, kPixelsPerWorldUnit, 1.0f};
  stage.noteWorld = &world;
  engine::GameObject& poolObject = world.CreateChild("ObjectPooler");
  // The pools are built when the match screen first activates the pooler.
  poolObject.SetActive(false);
  auto& pooler = poolObject.AddComponent<ObjectPooler>();
  // A copy for the popup pool's function, which runs after this call; capturing the local stage by
  // reference would leave it dangling.
  engine::GameObject* talkPos = stage.talkPos;
  // The function runs for each note when the pool is built, not here, so the driver must still
  // exist then. prefs is captured by value.
  pooler.pools.push_back({"arrow",
                          [&driver, prefs](engine::GameObject& o) { BuildNote(o, driver, prefs); },
                          kNotePoolSize});
  pooler.pools.push_back(
      {"talk", [talkPos](engine::GameObject& o) { BuildPopup(o, talkPos); }, kPopupPoolSize});
  stage.pooler = &pooler;

  engine::GameObject& row = field.CreateChild("Lanes");
  row.localPosition = {960.0f, kButtonRowY, 0.0f};
  for (int lane = 0; lane < 4; ++lane) BuildButton(row, lane, stage);

  engine::GameObject& wall = field.CreateChild("Wall");
  wall.SetTag(std::string(Constants::TAG_WALL_ARROW));
  // Notes come down from above, so a note that gets past the buttons reaches the wall, kWallDepth
  // below their row. At 2000 wide it spans every lane.
  wall.localPosition = {960.0f, kButtonRowY - kWallDepth, 0.0f};
  AddBox(wall, {2000.0f, 50.0f}, true);
  stage.wall = &wall;

  // A button's height above the buttons: the opponent changes just before its first note of a
  // turn is sung, and the area never overlaps a button's own.
  engine::GameObject& turns = field.CreateChild("CheckMixChar");
  turns.localPosition = {960.0f, kButtonRowY + kButtonSize, 0.0f};
  AddBox(turns, {kTurnAreaWidth, kTurnAreaDepth}, true);
  turns.AddComponent<CheckMixCharControll>().gameplay = &driver;
  // Off by default; the driver gets it in checkMixCharObj and can switch it on for mixed-character
  // matches.
  turns.SetActive(false);
  stage.checkMixChar = &turns;

  BuildOverlays(panel, driver, stage);

  auto& keys = panel.AddComponent<LaneKeysControll>();
  keys.gameplay = &driver;
  keys.prefs = prefs;

  driver.objectPooler = &pooler;
  driver.GamePlayParent = &field;
  driver.talkPos = stage.talkPos;
  driver.prefs = prefs;
  driver.checkMixCharObj = {&turns};
  // The arrays are indexed by lane, but autoObjects is appended to, so its order matches the lanes
  // only if the list was empty before. A second Build on the same driver would add four more
  // entries.
  for (std::size_t k = 0; k < 4; ++k) {
    driver.BtnArrow[k] = stage.buttons[k];
    driver.topArrow[k] = stage.markers[k];
    driver.topArrowSpace[k] = stage.markerSpaces[k];
    driver.autoObjects.push_back(&stage.autoPlay[k]->GetGameObject());
    keys.buttons[k] = stage.buttons[k];
    // BuildButton is not given prefs, so both bursts of each button receive it here.
    for (ParticleBurst* burst : {stage.buttons[k]->par, stage.buttons[k]->par2})
      burst->prefs = prefs;
  }
  // Hides the lanes, notes, wall and turn area together until the match starts. LaneKeysControll
  // sits on the panel and is not switched off by this.
  field.SetActive(false);
  return stage;
}

ArrowButtonControll& MatchStageBuilder::BuildButton(engine::GameObject& row, int lane,
                                                    MatchStage& stage) {
  const auto k = static_cast<std::size_t>(lane);
  engine::GameObject& object = row.CreateChild("BtnArrow" + std::to_string(lane));
  // Centres the four lanes on the row: offsets are -210, -70, 70 and 210, so with the row at 960
  // the buttons stand at 750, 890, 1030 and 1170.
  object.localPosition = {(static_cast<float>(lane) - 1.5f) * 140.0f, 0.0f, 0.0f};
  engine::Image& image = AddImage(object, {kButtonSize, kButtonSize}, true);
  engine::BoxCollider2D& area = AddBox(object, {kButtonSize, kButtonSize}, true);
  auto& animator = object.AddComponent<ButtonAnimator>();
  auto& button = object.AddComponent<ArrowButtonControll>();
  button.i = lane;
  button.image = &image;
  button.animator = &animator;
  button.area = &area;
  // The hit flash is a ring around the button in the lane's colour, so the arrow stays visible.
  static const std::shared_ptr<const engine::Sprite> ring = [] {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "hit ring";
    sprite->source = engine::Sprite::Source::Vector;
    sprite->nativeSize = {128.0f, 128.0f};
    engine::VectorShape circle;
    circle.kind = engine::VectorShape::Kind::Circle;
    circle.fill = engine::Color::Clear();
    circle.outline = engine::Color::White();
    circle.outlineWidth = 10.0f;
    circle.min = {6.0f, 6.0f};
    circle.max = {122.0f, 122.0f};
    sprite->shapes.push_back(circle);
    return sprite;
  }();
  // Indexed by lane. Alpha 0 keeps a flash invisible at first, so the ring is not seen before a
  // hit.
  static constexpr engine::Color kLaneColours[4] = {{0.75f, 0.35f, 0.95f, 0.0f},
                                                    {0.2f, 0.8f, 0.95f, 0.0f},
                                                    {0.3f, 0.9f, 0.45f, 0.0f},
                                                    {0.95f, 0.3f, 0.35f, 0.0f}};
  // Each button gets two separate flashes, stored in par and par2.
  for (ParticleBurst** burst : {&button.par, &button.par2}) {
    engine::GameObject& flashObject = object.CreateChild("Particles");
    // 1.4 times the button's size, so the ring lies around the arrow; it takes no touches, which
    // go on to the button's image.
    engine::Image& flash = AddImage(flashObject, {kButtonSize * 1.4f, kButtonSize * 1.4f}, false);
    flash.sprite = ring;
    flash.color = kLaneColours[k];
    *burst = &flashObject.AddComponent<ParticleBurst>();
    (*burst)->flash = &flash;
  }

  // Auto-play touches only once the head is well inside the button's area.
  engine::GameObject& autoObject = object.CreateChild("AutoPlay");
  // Only 10 high at the button's centre, against kButtonSize for the button's own area. A head
  // about 95 high first touches it when its centre is some 52 above the button's centre.
  AddBox(autoObject, {kButtonSize, 10.0f}, true);
  auto& autoPlay = autoObject.AddComponent<ArrowAutoPlayControll>();
  autoPlay.mainControll = &button;
  autoPlay.ButtonAnim = &animator;

  // The marker has a parent of its own, so either can be moved without the other's local position
  // changing. The driver receives both.
  engine::GameObject& space = object.CreateChild("TopArrowSpace" + std::to_string(lane));
  engine::GameObject& marker = space.CreateChild("TopArrow" + std::to_string(lane));
  stage.buttons[k] = &button;
  stage.markers[k] = &marker;
  stage.markerSpaces[k] = &space;
  stage.autoPlay[k] = &autoPlay;
  return button;
}

void MatchStageBuilder::BuildNote(engine::GameObject& note, UIGameplayControll& driver,
                                  engine::PreferenceStore* prefs) {
  note.localScale = {kNoteScale, kNoteScale, 1.0f};
  auto& head = AddBox(note, {kHeadSize, kHeadSize}, false);
  auto& arrow = note.AddComponent<GameplayArrowControll>();
  arrow.arrowCollider = &head;
  arrow.prefs = prefs;
  // Speed and lane layout are read from the driver's song on each call, so a pooled note follows
  // the current song. songobj must be set before a note asks.
  arrow.chartSpeed = [&driver] { return driver.songobj->speed; };
  arrow.laneLayout = [&driver] { return LaneLayout::For(driver.songobj->speed); };

  engine::GameObject& lineObject = note.CreateChild("Line");
  lineObject.localScale = {kLineScale, kLineScale, 1.0f};
  // Starts with no length; the height is for the note to set. At 0.5 × 68.5 the line is about 34
  // note units wide, narrower than the 50 of the head.
  engine::Image& line = AddImage(lineObject, {0.5f, 0.0f}, false);
  // The pivot at the bottom edge makes the line grow upwards from the head, instead of in both
  // directions from its middle.
  lineObject.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.0f};
  arrow.lineImage = &line;

  // Created after the line so that the head is drawn over its lower end.
  engine::GameObject& headObject = note.CreateChild("Head");
  arrow.arrowImage = &AddImage(headObject, {kHeadSize, kHeadSize}, false);

  engine::GameObject& lineEnd = note.CreateChild("LineEnd");
  // A thin box for the end of a hold, separate from the head's collider so that the two contacts
  // can be told apart.
  arrow.lineCollider = &AddBox(lineEnd, {kHeadSize, 4.0f}, false);

  engine::GameObject& mask = note.CreateChild("Mask");
  // 60 note units across, a little larger than the head, and fully transparent, so it draws
  // nothing even when switched on.
  AddImage(mask, {kHeadSize * 1.2f, kHeadSize * 1.2f}, false).color = engine::Color::Clear();
  mask.SetActive(false);
  arrow.maskParent = &mask;

  engine::Text& time = AddText(note, "TimeArrow", {kHeadSize, 0.0f, 0.0f}, {120.0f, 30.0f});
  time.fontSize = 18;
  arrow.timeArrow = &time;
  // The note's chart time is a charting aid: kept on the note, shown only when a developer
  // switches the object on.
  time.GetGameObject().SetActive(false);
}

void MatchStageBuilder::BuildPopup(engine::GameObject& popup, engine::GameObject* talkPos) {
  // The size is in world units, unlike the note's parts, because a popup gets no scale of its own
  // here.
  AddImage(popup, {3.0f, 1.2f}, false);
  popup.AddComponent<GameplayTextControll>().talkPos = talkPos;
}

void MatchStageBuilder::BuildOverlays(engine::GameObject& panel, UIGameplayControll& driver,
                                      MatchStage& stage) {
  // The normal and PvP displays use the same bar and portrait positions, so only one of them
  // should be on at a time. This one stays on and the PvP one is switched off at the end.
  engine::GameObject& normal = panel.CreateChild("NormalGameplayUI");
  stage.slider = &AddBar(normal, "Slider", MatchStageBuilder::kBarMax);
  driver.slider = stage.slider;
  driver.iconBoy = &AddIcon(normal, "IconBoy", 1290.0f);
  driver.iconOpponent = &AddIcon(normal, "IconOpponent", 630.0f);
  // Score and accuracy sit left of the bar and its portraits, clear of the lanes.
  driver.textScoreAndMisses = &AddHudText(normal, "ScoreAndMisses", {290, 1010, 0}, {540, 48});
  driver.textAccuracy = &AddHudText(normal, "Accuracy", {290, 962, 0}, {540, 48});
  // Uses AddText directly, so it keeps the default font size and alignment, unlike the score
  // lines. It sits at the bottom left.
  driver.nameRapperAndSong = &AddText(normal, "NameRapperAndSong", {300, 40, 0}, {560, 40});
  driver.NormalGameplayUI = &normal;

  engine::GameObject& pvp = panel.CreateChild("PvPGameplayUI");
  stage.pvpSlider = &AddBar(pvp, "PvPSlider", MatchStageBuilder::kPvPBarMax);
  driver.pvpSlider = stage.pvpSlider;
  driver.iconBoyPvP = &AddIcon(pvp, "IconBoyPvP", 1290.0f);
  driver.iconOpponentPvP = &AddIcon(pvp, "IconOpponentPvP", 630.0f);
  // Centred at 1520 and 340 wide, the player's column runs from 1350 to 1690 and begins where the
  // portrait ends. The opponent's runs from 230 to 570, up to the other portrait.
  driver.playerScorePvP = &AddHudText(pvp, "PlayerScore", {1520, 1010, 0}, {340, 48});
  driver.opponentScorePvP = &AddHudText(pvp, "OpponentScore", {400, 1010, 0}, {340, 48});
  driver.playerNameText = &AddHudText(pvp, "PlayerName", {1520, 962, 0}, {340, 48});
  driver.opponentNameText = &AddHudText(pvp, "OpponentName", {400, 962, 0}, {340, 48});
  driver.PvPGameplayUI = &pvp;
  pvp.SetActive(false);
}

}  // namespace game
