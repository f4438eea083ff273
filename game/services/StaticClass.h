#pragma once

namespace engine {
class AppStore;
class PreferenceStore;
}  // namespace engine

namespace game {

// The rating link of the rating prompt and the home screen.
class StaticClass {
 public:
  // Opens this app's store page and, once it has opened, records "IsRate" = 1. A page that
  // could not be opened (logged by the store) leaves the player unrated, so they are asked
  // again. True when the page opened.
  static bool RateApp(engine::AppStore& store, engine::PreferenceStore& prefs);
};

}  // namespace game
