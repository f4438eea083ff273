#pragma once

#include <functional>
#include <string>

#include "match/GameMode.h"

namespace engine {
class AppStore;
class GameObject;
class WindowMode;
}  // namespace engine

namespace singback {

// What the command line asks of the game's scenes, and what the platform lends them.
struct GameOptions {
  std::string song;  // a song id or an index into the mode's list; empty opens the menus
  int difficulty = 1;
  game::GameMode mode = game::GameMode::Normal;
  bool autoplay = false;
  float hitRate = 1.0f;  // with autoplay: the share of the player's notes it plays
  std::string chart;     // a chart file played instead of the chosen difficulty's own
  bool headless = false;
  // Why the player's progress will not be kept this session, shown on screen; empty when it is.
  std::string storeNotice;

  // The device's short vibration; unset, the game only logs it.
  std::function<void()> vibrate;
  // Adds the platform's skeleton drawer to a character object; unset, characters animate unseen.
  std::function<void(engine::GameObject& character)> drawCharacter;
  // Opens this app's store page for rating; unset, rating only logs that there is no store.
  engine::AppStore* appStore = nullptr;
  // Switches between a window and fullscreen: the setting, at start-up and when changed.
  engine::WindowMode* windowMode = nullptr;
  // The command line chose window or fullscreen for this session: the stored setting is not
  // applied at start-up (the settings switch still works).
  bool windowModeChosen = false;
  // The asked-for song is not in the catalog the game built (a song of the other variant).
  std::function<void()> onNoSong;
  // The display's refresh rate, 0 when the platform cannot tell.
  std::function<int()> displayRefreshRate;
};

}  // namespace singback
