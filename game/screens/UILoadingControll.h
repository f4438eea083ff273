#pragma once

#include <functional>
#include <string_view>

#include "core/Singleton.h"
#include "sequence/Sequence.h"

namespace engine {
class Button;
class GameObject;
class Image;
class PreferenceStore;
class Text;
}  // namespace engine

namespace game {

// The loading panel over the match screen. Every time it is shown it spreads the match driver's
// six set-up steps over a filling bar: 4.5 s to 0.2, then one step per 0.5 s tween (0.65, 0.7,
// 0.75, 0.8, 1.0) and the match start, which hides the panel. On the very first match the driver
// runs the set-up itself; the panel then only records that the first match has begun. The match
// start waits, behind the full bar, until the song's tracks (decoding since step 1) are ready.
//
// A step that fails stops the chain where it is: the bar keeps its value and the player gets
// `errorPanel` with a way back to the menus.
class UILoadingControll : public engine::Singleton<UILoadingControll> {
 public:
  static constexpr std::string_view kFirstTimeKey = "firsttime";
  static constexpr const char* kSongFailedMessage = "This song could not be loaded.";
  static constexpr float kFirstFillSeconds = 4.5f;
  static constexpr float kStepFillSeconds = 0.5f;

  engine::Image* fill = nullptr;
  engine::GameObject* fillBar = nullptr;
  engine::PreferenceStore* prefs = nullptr;
  // Shown when the song cannot be set up; its text and button are wired with it.
  engine::GameObject* errorPanel = nullptr;
  engine::Text* errorText = nullptr;
  engine::Button* errorBackButton = nullptr;

  // Back from a failed load: the panel closes and the home screen opens.
  void OnClickBackToMenu();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // One link: run `step` once, log `doneLine`, then fill to `target` and start `next`.
  engine::Sequence Link(std::function<bool()> step, const char* doneLine, float target,
                        std::function<engine::Sequence()> next);
  engine::Sequence LoadDataStep1();
  engine::Sequence LoadDataStep2();
  engine::Sequence LoadDataStep3();
  engine::Sequence PlayGameStep1();
  engine::Sequence PlayGameStep2();
  engine::Sequence PlayGameStep3();
  // Tweens the bar to `target`; on completion `then` runs (while the panel is still shown).
  void FillTo(float target, float seconds, std::function<void()> then);
  void Fail(const char* link);
  int SongIndex() const;
};

}  // namespace game
