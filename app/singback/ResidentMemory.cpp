/*
 * Finds a field by name in the kernel's status text and sums the allocator's own counters, giving
 * nothing when the figure cannot be had.
 */
#include "ResidentMemory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace singback {

std::optional<long> ResidentMemory::Field(const char* name) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == name) {
      long kib = 0;
      if (status >> kib) return kib;
      return std::nullopt;
    }
    // Skips the rest of a line, so the next word read is a field name.
    status.ignore(1 << 16, '\n');
  }
  return std::nullopt;
}

std::optional<long> ResidentMemory::HeapKiB() {
#if defined(__GLIBC__)
  const struct mallinfo2 heap = mallinfo2();
  // In glibc, uordblks leaves out separately mapped blocks; hblkhd adds them.
  return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#else
  return std::nullopt;
#endif
}

}  // namespace singback
