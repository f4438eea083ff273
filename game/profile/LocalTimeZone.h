#pragma once

#include <cstdint>

namespace game {

// The device's zone as the C library sees it (TZ honoured, read again on every call so a changed
// zone takes effect at once). Offsets are in ticks, local minus UTC. Instants outside
// 0001-01-01 … 9999-12-31 use the offset at the near end of that range.
class LocalTimeZone {
 public:
  // The offset in force at a UTC instant.
  static std::int64_t OffsetAtUtc(std::int64_t utcTicks);
  // The offset in force at a local wall time (in a repeated or skipped hour, the C library's
  // choice).
  static std::int64_t OffsetAtLocal(std::int64_t localTicks);
};

}  // namespace game
