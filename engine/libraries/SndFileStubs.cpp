// The libsndfile functions the game and its tests call, each forwarding to the library's own
// on its first call (see SndFileRuntime): the executable links no libsndfile, so a headless run
// that reads its clips' lengths from their headers never loads it. The signatures are the
// header's own, and the compiler checks every one against it. Calling a function that is not
// here fails to link with its name: add it below, in name order, like the others.
#include <sndfile.h>

#include <cstdio>
#include <cstdlib>

#include "libraries/RuntimeFunction.h"
#include "libraries/SndFileRuntime.h"

namespace {

// nullptr when the library is missing.
template <auto Stub>
auto Optional(const char* name) {
  return engine::RuntimeFunction<Stub, &engine::SndFileRuntime::Function>(name);
}

// As Optional, for functions that are only called with a file the library opened.
template <auto Stub>
auto Required(const char* name) {
  const auto real = Optional<Stub>(name);
  if (real == nullptr) {
    std::fprintf(stderr, "Singback cannot call %s (%s); it needs libsndfile 1.0.31 or later\n",
                 name, engine::SndFileRuntime::Failure().c_str());
    // An older library than the game was built for: a plain stop with the reason, not a crash.
    std::_Exit(1);
  }
  return real;
}

}  // namespace

extern "C" {

int sf_close(SNDFILE* sndfile) {
  return Required<&sf_close>("sf_close")(sndfile);
}
int sf_command(SNDFILE* sndfile, int command, void* data, int datasize) {
  return Required<&sf_command>("sf_command")(sndfile, command, data, datasize);
}
SNDFILE* sf_open(const char* path, int mode, SF_INFO* sfinfo) {
  const auto real = Optional<&sf_open>("sf_open");
  return real != nullptr ? real(path, mode, sfinfo) : nullptr;
}
sf_count_t sf_readf_float(SNDFILE* sndfile, float* ptr, sf_count_t frames) {
  return Required<&sf_readf_float>("sf_readf_float")(sndfile, ptr, frames);
}
sf_count_t sf_seek(SNDFILE* sndfile, sf_count_t frames, int whence) {
  return Required<&sf_seek>("sf_seek")(sndfile, frames, whence);
}
const char* sf_strerror(SNDFILE* sndfile) {
  const auto real = Optional<&sf_strerror>("sf_strerror");
  return real != nullptr ? real(sndfile) : engine::SndFileRuntime::Failure().c_str();
}
sf_count_t sf_writef_float(SNDFILE* sndfile, const float* ptr, sf_count_t frames) {
  return Required<&sf_writef_float>("sf_writef_float")(sndfile, ptr, frames);
}

}  // extern "C"
