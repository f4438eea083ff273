/*
 * Latches the focus state and the first quit request; the focus flag changes before the event
 * fires, so handlers that call InForeground() see the new state.
 */
#include "sdl_video/AppState.h"

namespace engine {

void AppState::ReportFocus(bool foreground) {
  if (foreground == foreground_) return;
  foreground_ = foreground;
  onFocusChanged.Invoke(foreground);
}

void AppState::RequestQuit(int exitCode) {
  if (quitRequested_) return;
  quitRequested_ = true;
  exitCode_ = exitCode;
}

}  // namespace engine
