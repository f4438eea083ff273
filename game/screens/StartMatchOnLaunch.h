#pragma once

#include <functional>
#include <optional>

#include "core/Component.h"
#include "match/GameMode.h"

namespace game {

// Opens the match asked for on the command line once the router has shown its first screen:
// the mode's song list opens, the router's choice is set and the match screen shown, as that
// list would.
class StartMatchOnLaunch : public engine::Component {
 public:
  // The song's index in the mode's list, asked when it starts: the catalog's lists are built by
  // then. Nothing: the song is not in this catalog, and `onNoSong` runs instead of the match.
  std::function<std::optional<int>()> songIndex;
  std::function<void()> onNoSong;
  int difficulty = 1;
  GameMode mode = GameMode::Normal;

 protected:
  void Start() override;
};

}  // namespace game
