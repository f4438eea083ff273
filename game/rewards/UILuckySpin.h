#pragma once

#include <optional>
#include <vector>

#include "core/Component.h"
#include "profile/SpinDatabase.h"
#include "rewards/PrizeState.h"

namespace engine {
class AnalyticsService;
class AssetDatabase;
class Button;
class GameObject;
}  // namespace engine

namespace game {

class DataManager;
class LuckySpinAnim;
class Timer;
class UILuckySpinItem;

// The lucky-spin wheel: a free spin once two hours have passed since the last spin, or a spin
// for a rewarded video at any time. The prize is drawn before the wheel turns, the wheel stops
// with that segment under the pointer, and the prize is paid when it has settled. A skin prize
// the player owns already shows and pays its fallback coins.
//
// The drawn segment is kept in the profile until it is paid, so a spin cut short by the app
// closing is paid the next time the wheel is shown.
class UILuckySpin : public engine::Component {
 public:
  std::vector<UILuckySpinItem*> items;  // the eight segment labels, in record order
  std::vector<PrizeState> curPrizeState;
  engine::Button* backButton = nullptr;
  engine::Button* freeSpinButton = nullptr;
  engine::Button* videoSpinButton = nullptr;
  engine::GameObject* freeImage = nullptr;  // the "free" mark on the free button
  Timer* freeSpinCountDown = nullptr;
  LuckySpinAnim* spinAnim = nullptr;
  std::optional<SpinDatabase> spinRewardData;  // taken from the profile on first use
  bool isSpinning = false;
  DataManager* profile = nullptr;
  engine::AssetDatabase* assets = nullptr;
  engine::AnalyticsService* analytics = nullptr;  // unset: events are not logged

  // The first segment whose cumulative threshold is at least `r`; 0 when none is.
  static int PrizeIndexFor(const std::vector<SpinData>& records, float r);

  void CheckFreeSpin();
  void StartTimerFreeSpin(int second);
  void SetupPrize();
  void OnSpinButtonClick();
  void OnAdSpinButtonClick();
  void StartSpin();
  int GetRandomPrize();
  void GetReward(int index);
  void GetDefaultReward(const SpinData& data);
  void GetFallbackReward(const SpinData& data);
  void OnBackButtonClick();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  bool TakeRecords();
  void SetFreeReady(bool ready);
  void LogEvent(const char* name) const;
  void PayPendingPrize();
};

}  // namespace game
