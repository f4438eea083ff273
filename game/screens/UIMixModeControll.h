#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "charts/InUISongData.h"
#include "core/Singleton.h"

namespace engine {
class AssetDatabase;
class GameObject;
class PreferenceStore;
struct Sprite;
}  // namespace engine

namespace game {

class UISongItemMixModeControl;

// The mix mode screen: every mixed-character song of the catalog as an item, locked until one
// rewarded video unlocks it. The screen fades in from black over 2 s each time it is shown and
// out to black over 2 s on the way home; play buttons are ignored while a fade runs.
class UIMixModeControll : public engine::Singleton<UIMixModeControll> {
 public:
  static constexpr const char* kStatusKeyPrefix = "statusSongMixModeOf";
  static constexpr const char* kHighScoreKeyPrefix = "highscoreMixModeOf";
  static constexpr const char* kUnlocked = "unlock";
  static constexpr float kFadeSeconds = 2.0f;

  // Taken from the catalog at every refresh; an entry whose record is missing is skipped.
  std::vector<InUISongData> listSong;
  engine::GameObject* blackPanel = nullptr;
  bool isAnimRunning = false;
  engine::GameObject* SongListParent = nullptr;
  // Makes item `index` under SongListParent (the list's template).
  std::function<UISongItemMixModeControl&(engine::GameObject& parent, int index)>
      ItemMixModePrefabs;
  engine::PreferenceStore* prefs = nullptr;
  engine::AssetDatabase* assets = nullptr;

  void UpdateListSong();
  void Back();

 protected:
  void OnEnable() override;

 private:
  // The black cover from alpha `from` to `to` over kFadeSeconds; it catches touches only when
  // asked, so the fade-in lets the player browse while it clears.
  void Fade(bool catchTouches, float from, float to, std::function<void()> done);
  std::shared_ptr<const engine::Sprite> Picture(const std::string& path) const;
};

}  // namespace game
