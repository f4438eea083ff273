#pragma once

namespace game {

// How the current match is played. Values are fixed: they are stored and passed as integers.
enum class GameMode { Normal = 0, MixChar = 1, PvP = 2 };

}  // namespace game
