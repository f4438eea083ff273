#pragma once

namespace game {

// A free-list song's purchase state, as the last refresh found it.
enum class StateItem { EnoughtMoney = 0, NotEnoughtMoney = 1, Bought = 2 };

}  // namespace game
