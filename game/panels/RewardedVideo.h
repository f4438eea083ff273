#pragma once

#include <functional>
#include <string>

namespace engine {
class Logger;
}

namespace game {

// The rewarded show every reward button makes: the video, or the no-ads notice when none is
// ready. `onRewarded` runs only when the reward is earned; `onClosed` once the video has gone,
// watched or not.
class RewardedVideo {
 public:
  static bool ShowOrNotice(std::function<void(int)> onRewarded, const std::string& placement,
                           engine::Logger& log, std::function<void()> onClosed = {});
};

}  // namespace game
