#pragma once

#include <filesystem>

#include "AudioBuffer.h"

namespace songgen {

// Encodes a buffer as stereo OGG Vorbis; throws std::runtime_error with the path on failure.
void WriteOgg(const std::filesystem::path& path, const AudioBuffer& buffer);

}  // namespace songgen
