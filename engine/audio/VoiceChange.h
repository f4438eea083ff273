#pragma once

#include <cstdint>

#include "audio/VoiceState.h"

namespace engine {

class AudioClip;

// How a command moves a voice, as the render side applies it to its own copy of the voice:
// a state change, a new frame, and where the voice's stream is to be cued.
struct VoiceMove {
  enum class Op : std::uint8_t {
    Keep,    // the state stays
    Switch,  // `from` becomes `to`; any other state stays (a voice that ended meanwhile stays so)
    Set,     // the state becomes `to`
  };
  static constexpr std::int64_t kStay = -1;

  Op op = Op::Keep;
  VoiceState from = VoiceState::Stopped;
  VoiceState to = VoiceState::Stopped;
  std::int64_t frame = kStay;  // the voice's new frame
  std::int64_t cue = kStay;    // its stream's consumer moves there

  bool Empty() const { return op == Op::Keep && frame == kStay && cue == kStay; }
  // `later` on top of this one: the one move that does what both did in turn.
  void Then(const VoiceMove& later);
};

// The game's latest word on one voice, carried to the render side by the command queue: its
// clip, settings and, when the game moved it, how. Plain data: the clip is kept alive by the game
// side until the render side has applied a later change of the slot.
struct VoiceChange {
  std::uint64_t seq = 0;  // the command's number; numbers rise
  const AudioClip* clip = nullptr;
  VoiceMove move;
  float volume = 1.0f;  // one-shots: their volume scale
  std::uint32_t slot = 0;
  std::uint32_t life = 0;   // which voice in the slot's line of voices (a freed slot is reused)
  std::uint32_t owner = 0;  // one-shots: the main voice's id
  bool inUse = false;       // false: the slot is let go
  bool loop = false;
  bool mute = false;
};

}  // namespace engine
