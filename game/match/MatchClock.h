#pragma once

namespace game {

// How the match clock follows the song the player hears.
//
// The clock still advances by the tick length on every tick; on top of that each tick, while
// the song plays on a sound card, it is pulled towards where the song is heard. Small errors
// (the card's position moves in buffer steps) are left alone; larger ones close by half per
// tick, the clock running at most twice as fast (a stall: the sound played on while the game
// stood still) and at least half as fast (the sound fell behind), so it never runs backwards
// and a note never moves more than two ticks' travel between two trigger checks.
class MatchClock {
 public:
  static constexpr float kDeadBand = 0.002f;  // seconds of error left alone
  static constexpr float kGain = 0.5f;        // part of the error closed per tick

  // The song time this tick should read: `heardNow` (seconds into the song the player hears at
  // the frame's moment), less the part of the frame this tick has not reached (`tickLag`), less
  // the player's audio offset (positive: the sound reaches the player later).
  static double Target(double heardNow, double tickLag, float offsetSeconds);
  // What to add to a clock that reads `timer` after its own tick step, towards `target`.
  static float Correction(float timer, double target, float tick);
};

}  // namespace game
