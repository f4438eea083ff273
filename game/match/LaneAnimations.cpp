/*
 * Looks up animation keys in tables of four, indexed by lane; the opponent's holds pick between
 * two tables by mode.
 */
#include "match/LaneAnimations.h"

#include <array>

#include "characters/AnimationKeys.h"

namespace game {

namespace {

using Keys = std::array<const char*, 4>;

// The range is checked before the cast, because -1 would turn into a huge index. Callers get null
// and must test for it.
const char* Pick(const Keys& keys, int lane) {
  return lane >= 0 && lane < 4 ? keys[static_cast<std::size_t>(lane)] : nullptr;
}

constexpr Keys kSing{AnimationKeys::N_Left, AnimationKeys::N_DOWN, AnimationKeys::N_UP,
                     AnimationKeys::N_Right};
constexpr Keys kMiss{AnimationKeys::M_LEFT, AnimationKeys::M_DOWN, AnimationKeys::M_UP,
                     AnimationKeys::M_RIGHT};
constexpr Keys kOpponentTap{AnimationKeys::LEFT, AnimationKeys::DOWN, AnimationKeys::UP,
                            AnimationKeys::RIGHT};
constexpr Keys kOpponentHold{AnimationKeys::RIGHT, AnimationKeys::DOWN, AnimationKeys::UP,
                             AnimationKeys::LEFT};
constexpr Keys kOpponentHoldPvP{AnimationKeys::N_Right, AnimationKeys::N_DOWN, AnimationKeys::N_UP,
                                AnimationKeys::N_Left};

}  // namespace

const char* LaneAnimations::Sing(int lane) {
  return Pick(kSing, lane);
}

const char* LaneAnimations::Miss(int lane) {
  return Pick(kMiss, lane);
}

const char* LaneAnimations::OpponentTap(int lane) {
  return Pick(kOpponentTap, lane);
}

// Lane 0 held gives RIGHT outside PvP and N_Right in PvP, while OpponentTap gives LEFT and Sing
// gives N_Left for that lane.
const char* LaneAnimations::OpponentHold(int lane, bool pvp) {
  return Pick(pvp ? kOpponentHoldPvP : kOpponentHold, lane);
}

}  // namespace game
