#pragma once

#include "AudioBuffer.h"
#include "SongPlan.h"

namespace songgen {

// The sung track: one note per chart note of either side, at its chart time and lane pitch, holds
// sustained for their length and silence everywhere else — a note heard is a note to hit.
AudioBuffer RenderVoice(const SongPlan& plan, int rate);

}  // namespace songgen
