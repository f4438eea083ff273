#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class PreferenceStore;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

// One mixed-character song in the mix list. A locked song's play button asks for a rewarded
// video; the video unlocks the song for good and starts it at once. An unlocked song plays at
// the difficulty its arrows show.
class UISongItemMixModeControl : public engine::Component {
 public:
  static constexpr const char* kTitleSuffix = " - But Everyone Sing It";

  engine::Image* PlaybtnImg = nullptr;
  // [0] a locked song's button (watch a video), [1] an unlocked song's.
  std::array<std::shared_ptr<const engine::Sprite>, 2> PlaybtnSprite;
  engine::Text* NameSong = nullptr;
  engine::Text* Score = nullptr;
  engine::Image* Banner = nullptr;
  engine::Image* Board = nullptr;
  engine::GameObject* firstObject = nullptr;   // shown while locked
  engine::GameObject* secondObject = nullptr;  // shown once unlocked
  engine::Button* PlayBtn = nullptr;
  engine::Button* LeftDifBtn = nullptr;
  engine::Button* RightDifBtn = nullptr;
  engine::Text* Diftext = nullptr;
  std::array<std::string, 3> DifString{"EASY", "NORMAL", "HARD"};
  engine::PreferenceStore* prefs = nullptr;

  bool isfirst = false;
  int difficult = 0;
  int index = 0;

  void SetUpItemMixMode(int i, const std::string& nameSong, int score,
                        std::shared_ptr<const engine::Sprite> banner,
                        std::shared_ptr<const engine::Sprite> board, bool isFirst);
  void LeftDifOnClick();
  void RightDifBtnOnClick();
  void PlayBtnOnClick();

 protected:
  void Start() override;

 private:
  void ShowDifficulty();
  // The router's choice for this song, then the match screen; the menu music falls silent.
  void StartMatch(bool withInterstitial);
};

}  // namespace game
