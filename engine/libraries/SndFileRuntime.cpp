#include "libraries/SndFileRuntime.h"

#include "libraries/SharedLibrary.h"

namespace engine {

namespace {

// One per process, like the dynamic loader's own table of what is open.
SharedLibrary& SndFile() {
  static SharedLibrary library("libsndfile.so.1");
  return library;
}

std::string& Reason() {
  static std::string reason;
  return reason;
}

}  // namespace

bool SndFileRuntime::Loaded() {
  return SndFile().IsOpen();
}

void* SndFileRuntime::Function(const char* name) {
  std::string error;
  void* address = SndFile().Symbol(name, error);
  if (address == nullptr && !SndFile().IsOpen()) {
    Reason() = "cannot load " + SndFile().Soname() + " (" + error + ")";
  }
  return address;
}

const std::string& SndFileRuntime::Failure() {
  return Reason();
}

}  // namespace engine
