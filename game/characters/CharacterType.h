#pragma once

namespace game {

// The three people on stage. Values are stored in song records and passed around as integers,
// so they are fixed.
enum class CharacterType { boy = 0, opponent = 1, girl = 2 };

}  // namespace game
