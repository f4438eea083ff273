#pragma once

namespace game {

// What the stage camera follows. Other values may arrive from integers and are ignored.
enum class CameraTarget { player = 0, opponent = 1, middle = 2 };

}  // namespace game
