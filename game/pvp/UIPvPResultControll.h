#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Component.h"

namespace engine {
class AnalyticsService;
class Button;
class SkeletonAnimation;
class SkeletonDataAsset;
class Text;
}  // namespace engine

namespace game {

// What the two PvP result panels share: both names, both scores, both characters, and the two
// ways out (home, or back to the PvP lobby).
class UIPvPResultControll : public engine::Component {
 public:
  engine::Button* nextButton = nullptr;
  engine::Button* homeButton = nullptr;
  engine::Text* userNameText = nullptr;
  engine::Text* enemyNameText = nullptr;
  engine::Text* userScoreText = nullptr;
  engine::Text* enemyScoreText = nullptr;
  engine::SkeletonAnimation* playerAnim = nullptr;
  engine::SkeletonAnimation* enemyAnim = nullptr;
  engine::AnalyticsService* analytics = nullptr;
  // The router's screens; wired by the scene builder.
  std::function<void(bool isReloadBanner)> activeHomeUI;
  std::function<void()> activePvPUI;

  virtual void OnHomeButtonClick();
  void OnNextButtonClick();

 protected:
  void Start() override;
  // Activates the panel and fills the names, scores and previews.
  void ShowResult(int playerScore, int enemyScore,
                  const std::shared_ptr<engine::SkeletonDataAsset>& playerAnimData,
                  const std::shared_ptr<engine::SkeletonDataAsset>& enemyAnimData);
  void LogEvent(const std::string& name) const;
};

}  // namespace game
