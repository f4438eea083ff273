#pragma once

#include "Timbre.h"

namespace songgen {

// The fixed colours of our band. The player's voice is bright and close; each opponent of a
// mixed-character song sings with a colour of its own, all darker than the player's.
const Timbre& PlayerVoice();
const Timbre& OpponentVoice(int which);
const Timbre& Bass();
const Timbre& Pad();
const Timbre& Bell();
const Timbre& Buzz();

}  // namespace songgen
