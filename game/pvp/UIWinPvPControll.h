#pragma once

#include <memory>

#include "pvp/UIPvPResultControll.h"

namespace game {

// The PvP victory panel: pays a third of the score at once and offers to pay it again for a
// rewarded video, once per win.
class UIWinPvPControll : public UIPvPResultControll {
 public:
  engine::Button* adsButton = nullptr;
  engine::Text* coinNumText = nullptr;
  int numCoinGet = 0;  // paid for this win so far

  void Setup(int playerScore, int enemyScore,
             const std::shared_ptr<engine::SkeletonDataAsset>& playerAnimData,
             const std::shared_ptr<engine::SkeletonDataAsset>& enemyAnimData);
  void OnAdsButtonClick();
  void OnHomeButtonClick() override;

 protected:
  void Start() override;

 private:
  void CountCoins(int from, int to);
  void ShowAdsButton(bool on);
};

}  // namespace game
