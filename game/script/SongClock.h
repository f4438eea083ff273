#pragma once

#include <cstdint>

namespace engine {
class Engine;
}

namespace game {

// The match as input scripts and recordings see it, looked at once after every frame: whether
// a match runs, and its clock in seconds of chart time (negative in the lead-in).
//
// A match is starting while its screen shows the loading panel or its clock has not run yet; it
// runs from the first frame its clock runs until its screen closes, paused or lost included
// (the clock stands still then). A restart (the same screen opened again, or its clock set back
// to the lead-in) starts a new clock. The match stops its own clock once both sides' last notes
// have spawned, though the last notes still fall and are judged: from then on this clock goes on
// by the tick length on every physics tick, so the inputs that judge them keep times of their
// own.
class SongClock {
 public:
  enum class State { None, Starting, Running };

  void Update(engine::Engine& engine);

  State Now() const { return state_; }
  float Seconds() const { return seconds_; }
  // Whether a match screen has been open at any time of this run.
  bool SeenMatch() const { return seenMatch_; }

 private:
  State state_ = State::None;
  float seconds_ = 0.0f;
  bool seenMatch_ = false;
  bool started_ = false;
  int winStartsAtStart_ = 0;
  std::int64_t lastTick_ = 0;
};

}  // namespace game
