#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"

namespace engine {
class AssetDatabase;
class Button;
class GameObject;
class Image;
class PreferenceStore;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

// The story screen: one song of the catalog's list at a time, stepped through with two arrows,
// open or locked as its "isOpenOf" key says, with its best score, singer, portrait and
// background; three difficulties; Play starts a story match of an open song after the play
// title blinks and the screen fades to black. The screen fades in from black when shown (Back
// and Play wait for it) and out to black before going home.
class UIStoryModeControll : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 2.0f;

  int count = 0;
  std::vector<engine::Image*> imageText;  // [0] the play title that blinks
  std::vector<std::shared_ptr<const engine::Sprite>> spriteTextBlack;
  std::vector<std::shared_ptr<const engine::Sprite>> spriteTextWhite;
  engine::Text* highscore = nullptr;
  engine::Text* nameSong = nullptr;
  engine::Text* nameRapper = nullptr;
  std::array<std::string, 3> difString{"EASY", "NORMAL", "HARD"};
  engine::Text* difText = nullptr;
  engine::GameObject* btnStoryL = nullptr;
  engine::GameObject* btnStoryR = nullptr;
  int difficult = 1;
  int songIndex = 0;  // kept while the app runs
  engine::Image* rapperImage = nullptr;
  engine::Image* rapperBg = nullptr;
  engine::GameObject* startObj = nullptr;
  engine::GameObject* NoStartObj = nullptr;
  engine::GameObject* blackPanel = nullptr;
  bool isAnimRunning = false;

  // The buttons, wired to the handlers by the scene builder.
  engine::Button* backButton = nullptr;
  engine::Button* playButton = nullptr;
  engine::Button* btnDiffL = nullptr;
  engine::Button* btnDiffR = nullptr;

  // ---- Collaborators ----
  engine::PreferenceStore* prefs = nullptr;
  engine::AssetDatabase* assets = nullptr;  // portraits and backgrounds by their record paths

  void GetStory(int index);
  void ButtonStoryR();
  void ButtonStoryL();
  void ButtonR();
  void ButtonL();
  void Back();
  void Play();
  void TapStartChange();

 protected:
  void OnEnable() override;

 private:
  void SetDifficulty(int value);
  std::shared_ptr<const engine::Sprite> Picture(const std::string& path) const;
};

}  // namespace game
