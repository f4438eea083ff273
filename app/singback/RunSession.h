#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LaunchOptions.h"
#include "MatchRepeat.h"
#include "MatchReport.h"
#include "script/SongClock.h"

namespace engine {
class Engine;
}

namespace game {
class InputRecorder;
class ScriptInput;
class ScriptPlayer;
}  // namespace game

namespace singback {

// What a run does around its frames, the same in a window and headless: the input script, the
// recording of the session's input, the match clock both go by, and the result line.
//
// The result line is kept by a headless run of a song and by every run of a script. Such a run
// ends when its match is over: the song asked for, or the first match the script plays to its
// end from the menus. A run of a script prints the line whenever it ends (a "quit" event,
// --quit-after, the match's end, a failed script); the plain headless runner prints it only
// for a match that is over.
//
// With --repeat the headless runner plays one match after another: each prints its line when
// it is over, and MatchRepeat takes the player's way into the next; the run ends with the last.
class RunSession {
 public:
  // Nothing when the recording cannot be opened (the reason is logged). `input` takes the
  // script's inputs; it may be null when there is no script.
  static std::unique_ptr<RunSession> Open(engine::Engine& engine, const LaunchOptions& options,
                                          std::unique_ptr<game::ScriptInput> input);
  ~RunSession();
  RunSession(const RunSession&) = delete;
  RunSession& operator=(const RunSession&) = delete;

  // What the script asks of the coming frame, once it has run.
  struct Asks {
    std::vector<std::string> screenshots;
    bool stop = false;  // a "quit" event, or the script failed
  };
  // Before every frame, with the loop time at its start.
  Asks BeforeFrame(double now);
  // After every frame; true when the run is over (its match ended, or could not be set up).
  bool AfterFrame(double now);
  // The exit status of the run, after the last frame. Prints the result line where one is kept.
  int Finish(bool picturesFailed);

 private:
  RunSession(engine::Engine& engine, const LaunchOptions& options,
             std::unique_ptr<game::ScriptInput> input);
  static std::string RecordingHeader(const LaunchOptions& options);
  int Coins() const;
  void PrintResult() const;
  // After a repeated match is over: sets out for the next one.
  void RepeatMatch();

  bool reportMemory_ = false;
  int matchesLeft_ = 0;   // after the one being played
  bool walking_ = false;  // on the way into the next match
  std::unique_ptr<MatchRepeat> repeat_;
  std::string failure_;

  engine::Engine& engine_;
  bool scripted_ = false;
  bool launchSong_ = false;
  game::SongClock clock_;
  std::unique_ptr<game::ScriptInput> input_;
  std::unique_ptr<game::ScriptPlayer> player_;
  std::unique_ptr<game::InputRecorder> recorder_;
  std::optional<MatchReport> report_;
  MatchReport::Status outcome_ = MatchReport::Status::Running;
};

}  // namespace singback
