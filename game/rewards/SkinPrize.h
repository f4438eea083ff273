#pragma once

#include "profile/PrizeType.h"

namespace game {

class DataManager;

// The rules the calendar and the wheel share for a prize of a given type and value.
class SkinPrize {
 public:
  // Whether a skin prize is one the player has already (a default skin always is). A skin id
  // that no record has counts as owned too, so such a prize pays its fallback coins rather than
  // grant nothing. Coin prizes are never "owned".
  static bool IsOwned(const DataManager& profile, PrizeType type, int value);
  // Pays it: coins added to the balance, or the skin marked owned (not equipped).
  static void Grant(DataManager& profile, PrizeType type, int value);
};

}  // namespace game
