#pragma once

#include <optional>

namespace singback {

// The process's resident memory as the kernel counts it (VmRSS), for the result lines of long
// runs that watch for growth. Nothing where /proc is not there to ask.
class ResidentMemory {
 public:
  static std::optional<long> KiB();
};

}  // namespace singback
