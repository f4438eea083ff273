#pragma once

namespace game {

// What a wheel segment pays: its own prize, or the fallback coins because its skin is owned.
enum class PrizeState { Default = 0, Fallback = 1 };

}  // namespace game
