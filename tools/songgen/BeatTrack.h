#pragma once

#include "AudioBuffer.h"
#include "SongDescription.h"
#include "SongPlan.h"

namespace songgen {

// The instrumental track: drums on the beat grid, a bass and a soft pad on each section's chord.
// It runs from time 0 for the whole plan, so the count-in before the first note is audible.
AudioBuffer RenderBeat(const SongDescription& song, const SongPlan& plan, int rate);

}  // namespace songgen
