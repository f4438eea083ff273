#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "charts/InUISongData.h"
#include "core/Singleton.h"

namespace engine {
class Button;
class GameObject;
class PreferenceStore;
class ScrollView;
}  // namespace engine

namespace game {

class DataManager;
class UISongItemControll;

// The free-play screen: every song of the catalog's list as a song item, in catalog order,
// refreshed from the store each time it is shown and after a purchase. It fades in from black
// (the items wait for it) and out to black before going home.
class UIFreeModeControll : public engine::Singleton<UIFreeModeControll> {
 public:
  static constexpr float kFadeSeconds = 2.0f;

  engine::GameObject* songListParent = nullptr;
  // Builds the item for list position `index` under `parent` (the scene's item layout).
  std::function<UISongItemControll&(engine::GameObject& parent, int index)> songItemPrefabs;
  std::vector<std::optional<InUISongData>> listSong;
  engine::GameObject* blackPanel = nullptr;
  bool isAnimRunning = false;
  engine::Button* backButton = nullptr;
  // The list's window, told how tall the list has grown; and the height of one row.
  engine::ScrollView* scrollView = nullptr;
  float rowHeight = 0.0f;

  // ---- Collaborators ----
  engine::PreferenceStore* prefs = nullptr;
  DataManager* profile = nullptr;

  void UpdateListSong();
  void Back();
  std::vector<UISongItemControll*> Items() const { return items_; }

 protected:
  void OnEnable() override;

 private:
  std::vector<UISongItemControll*> items_;
};

}  // namespace game
