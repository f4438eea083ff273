/*
 * Each pulse asks Controller for a usable device, which starts SDL's controller support on first
 * use, keeps the open controller while it is attached and searches again once it is gone.
 */
#include "audio/GamepadRumble.h"

#include <SDL.h>

#include <string>

#include "core/Logger.h"

namespace game {

namespace {

// About what a phone's default short vibration lasts.
constexpr Uint32 kPulseMs = 200;

}  // namespace

GamepadRumble::GamepadRumble(engine::Logger& log) : log_(log) {}

GamepadRumble::~GamepadRumble() {
  // The controller must be closed before the subsystem quits; left to the member's own destructor,
  // it would close afterwards.
  controller_.reset();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadRumble::Close::operator()(_SDL_GameController* controller) const {
  SDL_GameControllerClose(controller);
}

_SDL_GameController* GamepadRumble::Controller() {
  if (!tried_) {
    // Set before the attempt, so a failed start is logged once and not tried again.
    tried_ = true;
    subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!subsystem_) log_.Warning(std::string("no game controller support: ") + SDL_GetError());
  }
  if (!subsystem_) return nullptr;
  if (controller_ != nullptr && SDL_GameControllerGetAttached(controller_.get()) == SDL_TRUE) {
    return controller_.get();
  }
  controller_.reset();
  // Devices that are not game controllers or fail to open are passed over; with none left, the
  // result is null.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i) != SDL_TRUE) continue;
    controller_.reset(SDL_GameControllerOpen(i));
    if (controller_ != nullptr) break;
  }
  return controller_.get();
}

void GamepadRumble::Pulse() {
  _SDL_GameController* controller = Controller();
  if (controller == nullptr ||
      SDL_GameControllerRumble(controller, 0xFFFF, 0xFFFF, kPulseMs) != 0) {
    log_.Info("vibrate");
  }
}

}  // namespace game
