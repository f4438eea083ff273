#include "settings/UICoinBarControll.h"

#include <cmath>
#include <string>

#include "core/GameObject.h"
#include "core/Logger.h"
#include "profile/DataManager.h"
#include "tween/TweenSystem.h"
#include "ui/Text.h"

namespace game {

void UICoinBarControll::Start() {
  if (profile == nullptr) {
    Log().Error("UICoinBarControll: no profile is wired; the bar shows no coins");
    return;
  }
  UpdateCoint(0, profile->Coin());
  profileLife_ = profile->LifeToken();
  listener_ = profile->OnCoinChange.AddListener(
      [this](int oldVal, int newVal) { UpdateCoint(oldVal, newVal); });
}

void UICoinBarControll::OnDestroy() {
  // The profile may go first on a scene change; a live token means it still exists.
  if (listener_ != 0 && !profileLife_.expired()) profile->OnCoinChange.RemoveListener(listener_);
  listener_ = 0;
}

void UICoinBarControll::UpdateCoint(int oldVal, int newVal) {
  if (!GetGameObject().ActiveInHierarchy()) {
    ShowNumber(newVal);
    return;
  }
  ShowNumber(oldVal);
  engine::TweenSystem::Of(GetEngine())
      .Value(static_cast<float>(oldVal), static_cast<float>(newVal), kCountSeconds,
             [this](float value) { ShowNumber(static_cast<int>(std::floor(value))); })
      .SetTarget(*this)
      // Single precision cannot hold every balance; the count lands on the exact one.
      .OnComplete([this, newVal] { ShowNumber(newVal); });
}

void UICoinBarControll::ShowNumber(int value) const {
  if (coinText != nullptr) coinText->text = std::to_string(value);
}

}  // namespace game
