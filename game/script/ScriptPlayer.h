#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "script/ScriptEvent.h"

namespace engine {
class Engine;
}

namespace game {

class ScriptInput;
class SongClock;

// Runs an input script against the game. The loop asks it once before every frame; it fires,
// in file order, every event that is due by then, and its inputs reach the game at the start of
// that frame.
//
// An "at" event is due once the loop time has reached it; a "song" event once the running
// match's clock has. A "song" event waits while a match is starting (or the launch asked for a
// song the game has not opened yet), and looks at the match only on a frame after the events
// before it took effect — a click that opens a match counts — unless it follows another "song"
// event of the same clock (keys pressed together fire together). A click, too, looks for its
// button on a frame after the events before it took effect, so "Escape, then click resume" may
// share a time. A "song" event with no match on its way fails the script, as does a click on a
// button that is not there: the player logs the line and the reason and fires nothing more.
class ScriptPlayer {
 public:
  // What the loop is asked to do after the coming frame.
  struct Asks {
    std::vector<std::string> screenshots;  // PNG files of the frame
    bool quit = false;
  };

  // `file` names the script in messages.
  ScriptPlayer(std::vector<ScriptEvent> events, std::string file, engine::Engine& engine,
               ScriptInput& input);

  // `now` is the loop time at the start of the coming frame; `clock` was updated after the last
  // frame; `matchOnItsWay` is true while a match asked for at launch has not opened yet.
  Asks Advance(double now, const SongClock& clock, bool matchOnItsWay);

  std::size_t Executed() const { return next_; }
  bool Finished() const { return next_ == events_.size(); }
  bool Failed() const { return failed_; }

 private:
  enum class Due { Now, Later, Fails };
  Due Check(const ScriptEvent& event, double now, const SongClock& clock, bool matchOnItsWay,
            const ScriptEvent* firedBefore) const;
  // False when the event cannot be carried out (its failure is logged).
  bool Execute(const ScriptEvent& event, Asks& asks);
  void Fail(const ScriptEvent& event, const std::string& reason);

  std::vector<ScriptEvent> events_;
  std::string file_;
  engine::Engine& engine_;
  ScriptInput& input_;
  std::size_t next_ = 0;
  bool failed_ = false;
};

}  // namespace game
