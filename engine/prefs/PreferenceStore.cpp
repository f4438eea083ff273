/*
 * Puts typed reads and writes on top of the virtual Load and Commit that a concrete store
 * supplies. Getters load the raw value, check its kind (and an integer's range) and fall back to
 * the default; setters wrap their value in a batch of one, so single and batched writes share one
 * commit path.
 */
#include "prefs/PreferenceStore.h"

#include <limits>

namespace engine {

namespace {

std::string Quoted(std::string_view key) {
  return "\"" + std::string(key) + "\"";
}

}  // namespace

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const std::optional<StoredPref> stored = Load(key);
  if (!stored) return defaultValue;
  // For a kind that is neither integer nor text, stored->text describes the value and goes into
  // the message as it stands.
  if (stored->kind != PrefKind::Integer) {
    log_.Error("Preference " + Quoted(key) + " holds " +
               (stored->kind == PrefKind::Text ? "text" : stored->text) +
               " where an integer belongs; reading the default " + std::to_string(defaultValue));
    return defaultValue;
  }
  // The stored integer can be wider than an int: 2147483648, one past the maximum, is refused
  // here, where the cast below would change it.
  if (stored->integer < std::numeric_limits<std::int32_t>::min() ||
      stored->integer > std::numeric_limits<std::int32_t>::max()) {
    log_.Error("Preference " + Quoted(key) + " holds " + std::to_string(stored->integer) +
               ", outside the 32-bit range; reading the default " + std::to_string(defaultValue));
    return defaultValue;
  }
  return static_cast<int>(stored->integer);
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
  const PrefWrite write{key, static_cast<std::int32_t>(value)};
  return Commit({&write, 1});
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::optional<StoredPref> stored = Load(key);
  if (!stored) return std::string(defaultValue);
  if (stored->kind != PrefKind::Text) {
    log_.Error("Preference " + Quoted(key) + " holds " +
               (stored->kind == PrefKind::Integer ? "an integer" : stored->text) +
               " where text belongs; reading the default");
    return std::string(defaultValue);
  }
  return std::move(stored->text);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  const PrefWrite write{key, value};
  return Commit({&write, 1});
}

}  // namespace engine
