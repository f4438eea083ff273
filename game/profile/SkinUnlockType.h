#pragma once

namespace game {

// How a skin is obtained. Coin and Video skins are treated alike: locked until unlocked, and the
// shop offers both the price and the video count.
enum class SkinUnlockType { Default = 0, Coin = 1, Video = 2 };

}  // namespace game
