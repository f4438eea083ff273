/*
 * Fills the defeat panel by handing both scores and both characters unchanged to the ShowResult it
 * inherits.
 */
#include "pvp/UILosePvPControll.h"

namespace game {

void UILosePvPControll::Setup(int playerScore, int enemyScore,
                              const std::shared_ptr<engine::SkeletonDataAsset>& playerAnimData,
                              const std::shared_ptr<engine::SkeletonDataAsset>& enemyAnimData) {
  ShowResult(playerScore, enemyScore, playerAnimData, enemyAnimData);
}

}  // namespace game
