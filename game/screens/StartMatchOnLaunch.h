#pragma once

#include "core/Component.h"
#include "match/GameMode.h"

namespace game {

// Opens the match asked for on the command line once the router has shown its first screen:
// the router's choice is set and the match screen shown, as a song list would.
class StartMatchOnLaunch : public engine::Component {
 public:
  int songIndex = 0;
  int difficulty = 1;
  GameMode mode = GameMode::Normal;

 protected:
  void Start() override;
};

}  // namespace game
