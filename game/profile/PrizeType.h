#pragma once

namespace game {

// What a daily-reward day or a spin slot gives: coins, or a skin of one kind (its Value is then
// the skin id).
enum class PrizeType { Coin = 0, SkinBoy = 1, SkinGirl = 2, SkinArrow = 3 };

}  // namespace game
