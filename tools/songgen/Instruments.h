#pragma once

#include "AudioBuffer.h"
#include "SeededRandom.h"
#include "Timbre.h"

namespace songgen {

double MidiToHz(double midi);

// A pitched note. pan runs from -1 (left) to 1 (right); glideSemitones bends the pitch over the
// note's length (the miss sounds fall).
struct ToneSpec {
  double startSec = 0.0;
  double lengthSec = 0.2;
  double midi = 60.0;
  float gain = 0.5f;
  float pan = 0.0f;
  double glideSemitones = 0.0;
};

void PlayTone(AudioBuffer& out, const Timbre& timbre, const ToneSpec& tone);
void PlayKick(AudioBuffer& out, double startSec, float gain);
void PlaySnare(AudioBuffer& out, double startSec, float gain, SeededRandom& rng);
void PlayHat(AudioBuffer& out, double startSec, float gain, SeededRandom& rng);

}  // namespace songgen
