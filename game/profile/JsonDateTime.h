#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "profile/DateTime.h"

namespace game {

// A date-time as the store keeps it: one signed 64-bit number in packed form, written as the
// text {"value":N}. Bits 0-61 are ticks since 0001-01-01; bit 62 marks UTC, bit 63 local. A
// local time is kept as its UTC instant, so it reads back as the same instant in whatever zone
// the device is in then.
struct JsonDateTime {
  static constexpr std::int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
  static constexpr std::uint64_t kUtcBit = 1ULL << 62;
  static constexpr std::uint64_t kLocalBit = 1ULL << 63;
  static constexpr std::int64_t kTicksCeiling = 4'611'686'018'427'387'904;  // 2^62

  std::int64_t value = 0;

  JsonDateTime() = default;
  explicit JsonDateTime(std::int64_t packed) : value(packed) {}
  // Encodes; a local time uses the zone's offset in force at that local time.
  JsonDateTime(const DateTime& dateTime);  // NOLINT: converts implicitly by design
  // Decodes; data outside the date-time range reads as 0001-01-01 unspecified (Decode tells).
  operator DateTime() const;  // NOLINT: converts implicitly by design

  // Nothing when the packed value is outside the date-time range.
  std::optional<DateTime> Decode() const;

  // The stored text, byte for byte: {"value":N}.
  std::string ToJson() const;
  // Nothing, with the reason in `error`, for text that is not a JSON object whose "value" (if
  // any) is a 64-bit integer. {} reads as value 0.
  static std::optional<JsonDateTime> FromJson(std::string_view text, std::string& error);
};

void to_json(nlohmann::json& json, const JsonDateTime& dateTime);
// Throws nlohmann::json::type_error for anything FromJson refuses.
void from_json(const nlohmann::json& json, JsonDateTime& dateTime);

}  // namespace game
