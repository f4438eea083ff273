#pragma once

namespace engine {
class AssetDatabase;
}

namespace game {

class UIGameplayControll;

// Wires what the match driver asks of the router, the song catalog and the profile to their
// scene instances. Every link looks its owner up through `Ins` when called, so it answers
// "nothing" (and the driver logs why) while that owner is missing or not loaded yet.
class MatchLinksBuilder {
 public:
  static void Wire(UIGameplayControll& driver, engine::AssetDatabase* assets);
};

}  // namespace game
