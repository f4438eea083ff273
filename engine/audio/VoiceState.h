#pragma once

#include <cstdint>

namespace engine {

// Where a mixer voice is: silent at its frame, sounding from it, or held at it.
enum class VoiceState : std::uint8_t { Stopped, Playing, Paused };

}  // namespace engine
