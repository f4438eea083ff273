#pragma once

#include <memory>

struct _SDL_GameController;

namespace engine {
class Logger;
}

namespace game {

// The desktop's stand-in for a phone vibration: a short rumble on the first game controller that
// can rumble. Without one the vibration is only logged. Wire `Pulse` into AudioManager::vibrate.
// The controller subsystem starts at the first pulse, not at construction, so that making one
// costs a launch nothing (the window has usually started the subsystem by then).
class GamepadRumble {
 public:
  explicit GamepadRumble(engine::Logger& log);
  ~GamepadRumble();
  GamepadRumble(const GamepadRumble&) = delete;
  GamepadRumble& operator=(const GamepadRumble&) = delete;

  void Pulse();

 private:
  struct Close {
    void operator()(_SDL_GameController* controller) const;
  };

  // The open controller, opening the first one found when none is.
  _SDL_GameController* Controller();

  engine::Logger& log_;
  bool tried_ = false;  // the subsystem was asked for
  bool subsystem_ = false;
  std::unique_ptr<_SDL_GameController, Close> controller_;
};

}  // namespace game
