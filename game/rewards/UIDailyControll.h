#pragma once

#include <functional>
#include <vector>

#include "core/Component.h"
#include "rewards/UIDailyItemControll.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class DataManager;

// The daily-reward calendar: eight tiles, one per day of a cycle of eight. Each showing fills
// every tile from the profile: the days claimed in this cycle, today's tile when the local
// calendar date is later than the last claim's, the rest locked. Missed days cost nothing; the
// cycle only moves on a claim.
class UIDailyControll : public engine::Component {
 public:
  engine::Button* closeButton = nullptr;
  std::vector<UIDailyItemControll*> dailyItems;  // in day order
  // Debug labels of the ad states; nothing writes them.
  engine::Text* txtInterstitialStatus = nullptr;
  engine::Text* txtRewardedStatus = nullptr;
  DataManager* profile = nullptr;
  // Runs after the panel has been hidden by its close button.
  std::function<void()> onClose;

  // The state of tile `index` with `claimed` days claimed in this cycle and a new day or not.
  static UIDailyItemControll::DailyItemState StateOf(int index, int claimed, bool newDay);

  void Setup();
  void XBtn();

 protected:
  void Start() override;
  void OnEnable() override;
};

}  // namespace game
