#pragma once

#include "core/EngineSystem.h"
#include "ui/Event.h"

namespace engine {

// The app's standing with the player, and the way out. The window reports losing focus or
// being minimised as going to the background, and coming back as the foreground; the game hooks
// `onFocusChanged` to pause a match or tell the ad service. Reports arrive on the main thread
// between frames, and only on a change.
//
// Anything may ask the app to quit; the loop that runs the frames ends after the current frame
// and exits with the status asked for (the first request wins).
class AppState : public EngineSystem {
 public:
  // true: in the foreground again; false: gone to the background.
  Event<bool> onFocusChanged;

  bool InForeground() const { return foreground_; }
  void ReportFocus(bool foreground);

  void RequestQuit(int exitCode = 0);
  bool QuitRequested() const { return quitRequested_; }
  int ExitCode() const { return exitCode_; }

 private:
  bool foreground_ = true;
  bool quitRequested_ = false;
  int exitCode_ = 0;
};

}  // namespace engine
