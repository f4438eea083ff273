#pragma once

#include "scenes/MenuLayout.h"

namespace engine {
class GameObject;
}

namespace game {

class UIStoryModeControll;

// The story screen's layout: the song's background over the whole screen, the singer's
// portrait in a ring with the name plate on the left, the song card on the right (title, best
// score, difficulty, the play button or the lock), the song arrows at both edges, the back
// button, and the black cover.
class StoryScreenBuilder {
 public:
  static UIStoryModeControll& Build(engine::GameObject& canvas, const MenuDeps& deps);
};

}  // namespace game
