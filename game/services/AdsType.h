#pragma once

namespace game {

// Kind of advertisement, passed to AdManager::ShowAd as its integer id.
enum class AdsType { NO_AD = 0, INTERSTITIAL = 1, VIDEO_REWARD = 2, BANNER = 3 };

}  // namespace game
