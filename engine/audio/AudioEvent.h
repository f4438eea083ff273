#pragma once

#include <string>

namespace engine {

enum class AudioEventKind { Play, Resume, Pause, Stop, End, Mute, Unmute, Seek, OneShot };

// One entry of the audio journal: what a source did, at which game time, with which clip.
// `position` is the source's time in its clip when it happened (the new time for Seek).
struct AudioEvent {
  double time = 0.0;
  AudioEventKind kind = AudioEventKind::Play;
  std::string source;  // the name of the source's object
  std::string clip;    // the main clip, or the one-shot's clip; empty when there is none
  float position = 0.0f;

  bool operator==(const AudioEvent&) const = default;
};

const char* ToString(AudioEventKind kind);
// "1.250 play music menu @0.000" (time, kind, source, clip, position).
std::string ToString(const AudioEvent& event);

}  // namespace engine
