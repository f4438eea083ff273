#pragma once

namespace engine {
class AppStore;
class PreferenceStore;
}  // namespace engine

namespace game {

// The rating link of the rating prompt and the home screen.
class StaticClass {
 public:
  // This app's page in the platform's store, the app-details page of its package identifier.
  static constexpr const char* kPackageId = "com.singback.game";
  static constexpr const char* kStorePage =
      "https://play.google.com/store/apps/details?id=com.singback.game";

  // Opens this app's store page and, once it has opened, records "IsRate" = 1. A page that
  // could not be opened (logged by the store) leaves the player unrated, so they are asked
  // again. True when the page opened.
  static bool RateApp(engine::AppStore& store, engine::PreferenceStore& prefs);
};

}  // namespace game
