#pragma once

#include <string>
#include <vector>

#include "AudioBuffer.h"

namespace songgen {

// The names of the interface sounds, miss sounds and music written to sounds/<name>.ogg:
// "confirm", "click", "win", "lose", "gameoverend", "miss1".."miss3", "gameover", "menu1", "menu2",
// "promo".
const std::vector<std::string>& InterfaceSoundNames();

// Synthesises one of the named sounds; throws std::invalid_argument for any other name.
AudioBuffer RenderInterfaceSound(const std::string& name, int rate);

}  // namespace songgen
