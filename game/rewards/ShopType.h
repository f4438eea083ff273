#pragma once

namespace game {

// The shop's tabs: the player's character, the companion, the arrows.
enum class ShopType { Boy = 0, Girl = 1, Arrow = 2 };

}  // namespace game
