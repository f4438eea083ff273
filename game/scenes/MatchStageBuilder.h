#pragma once

#include "scenes/MatchStage.h"

namespace engine {
class GameObject;
class PreferenceStore;
}  // namespace engine

namespace game {

class UIGameplayControll;

// Lays out the play field of the match screen and wires it into the match driver: four lane
// buttons with their trigger areas and auto-play areas, the spawn markers, the wall below the
// buttons, the note and popup pools, both overlays with their health bars, texts and icons.
//
// Scale: the markers sit chart speed x 1300 interface pixels above the buttons and notes fall
// chart speed x 10 world units per second, so one world unit is 130 interface pixels and every
// note reaches its button one second after it spawns, whatever the chart speed.
class MatchStageBuilder {
 public:
  static constexpr float kPixelsPerWorldUnit = 130.0f;
  static constexpr float kButtonRowY = 150.0f;
  static constexpr float kButtonSize = 110.0f;
  // Far enough below the buttons that the longest hold line passes them before its head meets
  // the wall (a hold line is 1.3 pixels per millisecond).
  static constexpr float kWallDepth = 4000.0f;
  // Every song's health step is 6 and a loss needs a bar maximum below 70 + step: on 0-70 from
  // 35 a player loses after six net misses from the start and ten from the player's best, while
  // the opponent's notes mostly help. Played by auto-play with --hit-rate over the songs on
  // normal: two hits in three never lose; a player who hits nothing loses 9 to 37 s in.
  static constexpr float kBarMax = 70.0f;
  // The PvP bar is as wide as the normal one, so missing most notes loses on it; the bot's notes
  // push it by a third of a step only (UIGameplayControll::kPvPOpponentStepShare), so the longest
  // run of bot notes in our songs (16, with long-note ends) takes it from the start, 35, to 67 at
  // most: a player who hits everything is never pushed out.
  static constexpr float kPvPBarMax = 70.0f;
  // The mixed-character turn area spans all four lanes; with a head's own height (about 95
  // pixels) no head skips it in one tick below chart speed 5.
  static constexpr float kTurnAreaWidth = 600.0f;
  static constexpr float kTurnAreaDepth = 20.0f;
  static constexpr int kNotePoolSize = 160;
  static constexpr int kPopupPoolSize = 24;

  // `panel` is the match screen (under a canvas); `stage` receives the rating anchor (a world
  // object beside the characters), or the panel when null.
  static MatchStage Build(engine::GameObject& panel, UIGameplayControll& driver,
                          engine::PreferenceStore* prefs, engine::GameObject* stage = nullptr);

 private:
  static void BuildNote(engine::GameObject& note, UIGameplayControll& driver,
                        engine::PreferenceStore* prefs);
  static void BuildPopup(engine::GameObject& popup, engine::GameObject* talkPos);
  static ArrowButtonControll& BuildButton(engine::GameObject& row, int lane, MatchStage& stage);
  static void BuildOverlays(engine::GameObject& panel, UIGameplayControll& driver,
                            MatchStage& stage);
};

}  // namespace game
