#pragma once

#include <memory>
#include <vector>

#include "core/Component.h"

namespace engine {
class AnalyticsService;
class AppStore;
class Button;
class GameObject;
class Image;
class PreferenceStore;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

// The home screen. A mode button plays the mode's transition before the router opens its
// screen: its title blinks black and white, every other picture and label fades out, the
// background flashes red, green, yellow and blue (stays as it is with reduce motion on, taking
// the same time), then the black cover fades in (1.4 s in all for story, 1.8 s for the others). The
// cover is up from the tap on and catches touches, so nothing else can be pressed meanwhile. The
// side buttons open their overlays at once.
class UIHomeControll : public engine::Component {
 public:
  int count = 0;  // blink steps left
  // Title pictures: [0] free, [1] story, [2] mix, [3] PvP.
  std::vector<std::shared_ptr<const engine::Sprite>> spriteTextBlack;
  std::vector<std::shared_ptr<const engine::Sprite>> spriteTextWhite;
  // Picture labels: [0] free title, [1] story title, [4] mix title, [5] PvP title, others
  // further pictures that fade out with them.
  std::vector<engine::Image*> imageText;
  std::vector<engine::Text*> text;
  engine::GameObject* blackPanel = nullptr;
  engine::Image* Bg = nullptr;

  // The buttons, wired to the handlers by the scene builder.
  engine::Button* storyButton = nullptr;
  engine::Button* freeButton = nullptr;
  engine::Button* mixButton = nullptr;
  engine::Button* pvpButton = nullptr;
  engine::Button* spinButton = nullptr;
  engine::Button* dailyRewardButton = nullptr;
  engine::Button* shopButton = nullptr;
  engine::Button* settingButton = nullptr;
  engine::Button* rateButton = nullptr;

  // ---- Collaborators ----
  engine::AnalyticsService* analytics = nullptr;
  engine::AppStore* appStore = nullptr;  // the rate button's store page; unset, logged
  engine::PreferenceStore* prefs = nullptr;

  void StoryMode();
  void FreeMode();
  void MixMode();
  void PvPMode();
  void LuckySpin();
  void DailyGift();
  void SkinShop();
  void Setting();
  void Rate();
  void OnTestButtonClick();

 protected:
  // Every showing starts from the idle look, whatever an earlier transition left.
  void OnEnable() override;

 private:
  struct Mode {
    std::size_t title;   // imageText index kept
    std::size_t sprite;  // title picture index
    float step;          // colour step length
    void (*open)();
  };
  void Transition(const Mode& mode);
  void Event(const char* name) const;
};

}  // namespace game
