/*
 * Renders the sung notes of a plan into one buffer. RenderVoice picks a timbre by side, takes a
 * hold's own length or asks TapLength for a tap's, and mixes the tones; it levels the buffer last,
 * once all notes are in.
 */
#include "VoiceTrack.h"

#include <algorithm>

#include "Instruments.h"
#include "Presets.h"

namespace songgen {
namespace {

constexpr double kTapSec = 0.2;

// A tap rings until just before the same side's next note so that fast runs stay distinct.
double TapLength(const std::vector<SungNote>& sung, std::size_t i) {
  for (std::size_t j = i + 1; j < sung.size(); ++j) {
    if (sung[j].player != sung[i].player) continue;
    const double gap = sung[j].timeSec - sung[i].timeSec;
    // Notes at the same moment leave no room to measure, so the search goes on.
    if (gap <= 0.0) continue;
    // A gap of 0.125 s gives a tap of 0.1 s; from 0.25 s upwards the 0.2 s limit applies.
    return std::min(kTapSec, gap * 0.8);
  }
  return kTapSec;
}

}  // namespace

AudioBuffer RenderVoice(const SongPlan& plan, int rate) {
  AudioBuffer out(rate, plan.lengthSec);
  for (std::size_t i = 0; i < plan.sung.size(); ++i) {
    const SungNote& n = plan.sung[i];
    const Timbre& timbre = n.player ? PlayerVoice() : OpponentVoice(n.timbre);
    const double length = n.holdSec > 0.0 ? n.holdSec : TapLength(plan.sung, i);
    PlayTone(
        out, timbre,
        {n.timeSec, length, static_cast<double>(n.midi), 0.5f * n.gain, n.player ? 0.3f : -0.3f});
  }
  out.Normalize(0.9f);
  return out;
}

}  // namespace songgen
