#pragma once

#include <string>

namespace engine {

// libsndfile, opened the first time a sound file is decoded or written, instead of by the
// loader at start-up: with its codecs (FLAC, Vorbis, Opus, MPEG) it is eight libraries, and a
// headless match reads its clips' lengths from their headers (AudioHeaderReader) without it.
//
// The game's calls go through forwarding functions of the same names (SndFileStubs.cpp). A
// missing library is a file that cannot be opened: sf_open gives nothing and sf_strerror the
// loader's reason, so every caller's own error path reports it.
class SndFileRuntime {
 public:
  static bool Loaded();
  // The address of a libsndfile function, or nullptr when the library is missing.
  static void* Function(const char* name);
  // Why the library could not be opened (empty while it could).
  static const std::string& Failure();
};

}  // namespace engine
