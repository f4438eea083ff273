#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// What a key holds as the store found it, before any range check: tools list it as it is, the
// typed reads decide what it means.
enum class PrefKind { Integer, Text, Other };

struct StoredPref {
  PrefKind kind = PrefKind::Integer;
  std::int64_t integer = 0;
  // The string for Text; for Other, a short description of what is there (a real, a blob).
  std::string text;
};

struct PrefEntry {
  std::string key;
  StoredPref value;
};

// One write of a batch. Views only: the caller's strings must outlive the call.
struct PrefWrite {
  std::string_view key;
  std::variant<std::int32_t, std::string_view> value;
};

// What a key holds once `write` is stored.
inline StoredPref StoredValueOf(const PrefWrite& write) {
  StoredPref value;
  if (const auto* integer = std::get_if<std::int32_t>(&write.value)) {
    value.integer = *integer;
  } else {
    value.kind = PrefKind::Text;
    value.text = std::get<std::string_view>(write.value);
  }
  return value;
}

}  // namespace engine
