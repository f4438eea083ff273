#pragma once

#include <functional>

#include "match/MatchChoice.h"

namespace game {

// Where the match flow sends the player, and the router's choice it changes for the next match
// (the story chain and "next"). Wired by the scene builder to the router and the song catalog;
// a route that is not wired is logged and skipped.
struct MatchRoutes {
  std::function<void(bool isReloadBanner)> activeHomeUI;
  std::function<void()> activeStoryModeUI;
  std::function<void()> activeFreeModeUI;
  std::function<void()> activeMixModeUI;
  std::function<void()> activeGamePlayUI;
  std::function<void(const MatchChoice&)> setChoice;
  // Songs in the story and free list.
  std::function<int()> songCount;
};

}  // namespace game
