#pragma once

namespace engine {
class AssetDatabase;
class GameObject;
class PreferenceStore;
}  // namespace engine

namespace game {

class UIMixModeControll;

// Lays out the mix mode screen: the stage backdrop, the title, the back button, a card per
// mixed-character song (board, banner, title, best score, lock or difficulty arrows, play
// button) and the black cover of its fades. Each card's buttons are named after their fields
// with the card's place in the list ("PlayBtn.0", "LeftDifBtn.1"), so scripts can tell them
// apart.
class MixModeScreenBuilder {
 public:
  // Hidden until the router shows it.
  static UIMixModeControll& Build(engine::GameObject& canvas, engine::PreferenceStore* prefs,
                                  engine::AssetDatabase* assets);
};

}  // namespace game
