#include "ResidentMemory.h"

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
    status.ignore(1 << 16, '\n');
  }
  return std::nullopt;
}

}  // namespace singback
