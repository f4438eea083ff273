#pragma once

#include <functional>
#include <string>

namespace engine {
class Logger;
}

namespace game {

// The rewarded show every reward button makes: the video, or the no-ads notice when none is
// ready. `onRewarded` runs only when the reward is earned.
class RewardedVideo {
 public:
  static bool ShowOrNotice(std::function<void(int)> onRewarded, const std::string& placement,
                           engine::Logger& log);
};

}  // namespace game
