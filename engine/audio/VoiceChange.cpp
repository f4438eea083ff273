#include "audio/VoiceChange.h"

namespace engine {

void VoiceMove::Then(const VoiceMove& later) {
  switch (later.op) {
    case Op::Keep:
      break;
    case Op::Set:
      op = Op::Set;
      to = later.to;
      break;
    case Op::Switch:
      // The game only switches from the state it sees, which is this move's `to`.
      if (op == Op::Set) {
        to = later.to;
      } else if (op == Op::Keep) {
        *this = VoiceMove{later.op, later.from, later.to, frame, cue};
      } else if (from == later.to) {
        op = Op::Keep;  // there and back: whatever the voice did meanwhile stands
      } else {
        to = later.to;
      }
      break;
  }
  if (later.frame != kStay) frame = later.frame;
  if (later.cue != kStay) cue = later.cue;
}

}  // namespace engine
