#pragma once

#include <optional>

namespace singback {

// The process's resident memory as the kernel counts it, for the result lines of long runs
// that watch for growth: now (VmRSS), and the most it has been (VmHWM) — the latter does not
// swing with the size of the song in play. Nothing where /proc is not there to ask.
// The heap in use (what malloc handed out and has not had back) is the leak's own measure: the
// resident set also moves with how the allocator's free pages happen to lie.
class ResidentMemory {
 public:
  static std::optional<long> KiB() { return Field("VmRSS:"); }
  static std::optional<long> PeakKiB() { return Field("VmHWM:"); }
  static std::optional<long> HeapKiB();

 private:
  static std::optional<long> Field(const char* name);
};

}  // namespace singback
