#pragma once

#include <memory>

#include "pvp/UIPvPResultControll.h"

namespace game {

// The PvP defeat panel: names, scores and characters; nothing is paid.
class UILosePvPControll : public UIPvPResultControll {
 public:
  void Setup(int playerScore, int enemyScore,
             const std::shared_ptr<engine::SkeletonDataAsset>& playerAnimData,
             const std::shared_ptr<engine::SkeletonDataAsset>& enemyAnimData);
};

}  // namespace game
