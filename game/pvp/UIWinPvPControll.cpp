/*
 * Runs the victory panel on top of the shared result panel. `Setup` works out the coins, pays them
 * into the profile and only then animates the label, so the balance never depends on the count
 * finishing. The video reward pays the same amount again and doubles `numCoinGet`, which is
 * therefore both the sum offered for this win so far and the end value of the count.
 */
#include "pvp/UIWinPvPControll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameObject.h"
#include "core/Logger.h"
#include "panels/RewardedVideo.h"
#include "profile/DataManager.h"
#include "skeleton/SkeletonAnimation.h"
#include "tween/TweenSystem.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace game {

namespace {

void Pay(int coins, engine::Logger& log) {
  if (DataManager* profile = DataManager::Ins) {
    profile->SetCoin(profile->Coin() + coins);
  } else {
    log.Error("UIWinPvPControll: no profile; " + std::to_string(coins) + " coins are not paid");
  }
}

}  // namespace

void UIWinPvPControll::Start() {
  UIPvPResultControll::Start();
  if (adsButton != nullptr) adsButton->onClick.AddListener([this] { OnAdsButtonClick(); });
}

// The coins come from an integer division that drops the remainder: a score of 100 gives 33 and a
// score of 2 gives 0.
void UIWinPvPControll::Setup(int playerScore, int enemyScore,
                             const std::shared_ptr<engine::SkeletonDataAsset>& playerAnimData,
                             const std::shared_ptr<engine::SkeletonDataAsset>& enemyAnimData) {
  GetGameObject().SetActive(true);
  // A win never costs coins, even when both sides ended below zero.
  numCoinGet = std::max(0, playerScore / 3);
  ShowResult(playerScore, enemyScore, playerAnimData, enemyAnimData);
  if (coinNumText != nullptr) coinNumText->text = "+0";
  Pay(numCoinGet, Log());
  ShowAdsButton(true);
  CountCoins(0, numCoinGet);
}

void UIWinPvPControll::OnAdsButtonClick() {
  RewardedVideo::ShowOrNotice(
      [this](int) {
        // The payment has to use the amount before it is doubled: after a first 33 coins another
        // 33 go in, `numCoinGet` becomes 66 and the label runs from 33 to 66.
        Pay(numCoinGet, Log());
        numCoinGet *= 2;
        CountCoins(numCoinGet / 2, numCoinGet);
        ShowAdsButton(false);
      },
      "pvp_x2", Log());
}

void UIWinPvPControll::OnHomeButtonClick() {
  if (enemyAnim != nullptr) {
    const engine::Vec3 scale = enemyAnim->GetGameObject().localScale;
    Log().Info("enemyAnim scaleX " + std::to_string(enemyAnim->ScaleX()) + " localScale " +
               std::to_string(scale.x) + " " + std::to_string(scale.y));
  }
  UIPvPResultControll::OnHomeButtonClick();
}

// Moves only the label, not the balance. Rounding down keeps the label from showing the final sum
// before the tween has reached it.
void UIWinPvPControll::CountCoins(int from, int to) {
  engine::TweenSystem::Of(GetEngine())
      .Value(static_cast<float>(from), static_cast<float>(to), 2.0f,
             [this](float value) {
               if (coinNumText != nullptr) {
                 coinNumText->text = "+" + std::to_string(static_cast<int>(std::floor(value)));
               }
             })
      .SetTarget(*this);
}

void UIWinPvPControll::ShowAdsButton(bool on) {
  if (adsButton != nullptr) adsButton->GetGameObject().SetActive(on);
}

}  // namespace game
