/*
 * Formats journal entries as single lines of text: each kind has a fixed lowercase word, and the
 * second ToString puts it between the time and the source, clip and position.
 */
#include "audio/AudioEvent.h"

#include <cstdio>

namespace engine {

const char* ToString(AudioEventKind kind) {
  switch (kind) {
    case AudioEventKind::Play:
      return "play";
    case AudioEventKind::Resume:
      return "resume";
    case AudioEventKind::Pause:
      return "pause";
    case AudioEventKind::Stop:
      return "stop";
    case AudioEventKind::End:
      return "end";
    case AudioEventKind::Mute:
      return "mute";
    case AudioEventKind::Unmute:
      return "unmute";
    case AudioEventKind::Seek:
      return "seek";
    case AudioEventKind::OneShot:
      return "oneshot";
  }
  // Reached only by a value outside the enumerators, as the switch handles each of them.
  return "?";
}

std::string ToString(const AudioEvent& event) {
  // snprintf cuts a number too long for the buffer instead of running past it.
  char head[32];
  std::snprintf(head, sizeof head, "%.3f ", event.time);
  char tail[32];
  std::snprintf(tail, sizeof tail, " @%.3f", static_cast<double>(event.position));
  return head + std::string(ToString(event.kind)) + " " + event.source + " " + event.clip + tail;
}

}  // namespace engine
